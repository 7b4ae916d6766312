/*
 * Lists the chapters of the pool under the headlines of their books and turns a click on a row or
 * a fixed button into a choice of cards. SetupScreen builds the internal rows, and Publish copies
 * them one to one into the values that QML shows, so a row number from QML indexes both lists.
 * Each selection runs through Select, which finds the matching collection in the pool, fills the
 * learning-mode screen with it and then signals that it is to open. SetupScreen must have been
 * called before any selection or reset, because these work on the set it keeps.
 */
#include "app/learning/screens/LearningCardsChapterSelectionController.h"

#include "app/content/language/Language.h"
#include "app/content/state/ColorBranding.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"

namespace OZEL::Controllers {

namespace LearningCardCollections = Meta::LearningCardCollections;
using UI::ColorBranding;

namespace {

// Some catalogues give the whole title, others only what follows "Alle Kapitel".
QString AllChaptersTitle(const Meta::PublicationPtr& book)
{
    const QString all = "Alle Kapitel";
    const QString title = book && book->seriesInfo ? book->seriesInfo->publicationLearningCardsAllChaptersTitle : "";
    // "Band 1" becomes "Alle Kapitel Band 1", "Alle Kapitel Band 1" stays as it is, and an empty
    // title gives just "Alle Kapitel", since the trailing space is trimmed.
    return title.startsWith(all) ? title : (all + ' ' + title).trimmed();
}

} // namespace

void LearningCardsChapterSelectionController::SetupScreen(const Meta::LearningDefinitionsSetPtr& set)
{
    _learningDefinitionsSet = set;
    _chapterRows.clear();
    // A headline offers all its chapters only when it has more than one.
    std::optional<std::size_t> headline;
    int chaptersAfterHeadline = 0;
    // How many chapters a headline has is known only when the next headline or the end of the pool
    // is reached, so this is called at both places. It finds the row by index, as a reference
    // would not survive the growth of the vector. With 0 or 1 chapters the headline loses its
    // button, with 2 it keeps it.
    const auto closeHeadline = [&] {
        if (headline && chaptersAfterHeadline <= 1)
            _chapterRows[*headline].type = ViewModelType::HeadlineOnly;
    };

    for (const auto& collection : set->CompleteDefinitionCollectionsPool()->CollectionVMs()) {
        auto section = std::dynamic_pointer_cast<Views::ChapterDefinitionsViewModel>(collection);
        // Collections that are not chapter sections get no row here.
        if (!section)
            continue;
        if (section->IsHeadline()) {
            closeHeadline();
            // The last chapter before a new headline is drawn without its bottom line. A headline
            // that directly precedes another keeps its own.
            if (!_chapterRows.empty() && _chapterRows.back().type == ViewModelType::ChapterSelection)
                _chapterRows.back().showsBottomLine = false;
            _chapterRows.push_back({section, ViewModelType::HeadlineWithSelectionButton, section->Title(),
                                    AllChaptersTitle(section->Publication())});
            headline = _chapterRows.size() - 1;
            chaptersAfterHeadline = 0;
            continue;
        }
        // Skipped before it is counted: a book with three chapters of which one has learning cards
        // ends up with a headline that offers no button.
        if (LearningCardCollections::GetAllLearningCards(*section).empty())
            continue;
        // A negative index marks a section without a chapter number. Its title then moves to the
        // first line and "---" fills the second.
        const bool numbered = section->ChapterIndex() >= 0;
        _chapterRows.push_back({section, ViewModelType::ChapterSelection,
                                numbered ? "Kapitel " + section->ChapterNumber() : section->Title(),
                                numbered ? section->Title() : QString("---")});
        ++chaptersAfterHeadline;
    }
    // The last headline has no successor that would close it.
    closeHeadline();
    Publish();
}

void LearningCardsChapterSelectionController::Publish()
{
    _rows.clear();
    for (const Row& row : _chapterRows) {
        const Meta::PublicationPtr book = row.section->Publication();
        // A section that spans the series belongs to no single book, and a fully transparent
        // colour counts as not set; both take the colour of the selected book or series.
        const bool ownColour = !row.section->SpansSeries() && book && book->ColorProcessed.alpha() > 0;
        _rows.append(QVariant::fromValue(CardPoolRow{
            .title = row.title,
            .subtitle = row.subtitle,
            .headline = row.type != ViewModelType::ChapterSelection,
            .offersAll = row.type == ViewModelType::HeadlineWithSelectionButton,
            .color = ownColour ? book->ColorProcessed : ColorBranding::SelectedBookOrSeriesColor(),
            .bottomLine = row.showsBottomLine,
        }));
    }
    emit rowsChanged();
}

void LearningCardsChapterSelectionController::SelectAllChapters()
{
    Platform::Guarded([this] { Select({.contentSelectionMode = ContentSelectionMode::AllChapters}, false); });
}

void LearningCardsChapterSelectionController::SelectFavorites()
{
    Platform::Guarded([this] { Select({.contentSelectionMode = ContentSelectionMode::Favorites}, false); });
}

void LearningCardsChapterSelectionController::SelectUserDefinedDefinitions()
{
    Platform::Guarded([this] { Select({.contentSelectionMode = ContentSelectionMode::UserDefined}, false); });
}

void LearningCardsChapterSelectionController::SelectDefinitionCollectionButton(int row)
{
    Platform::Guarded([this, row] {
        if (row < 0 || row >= static_cast<int>(_chapterRows.size())) {
            Platform::Log::Warning("something went wrong, no ChapterButtonController found");
            return;
        }
        const Row& chosen = _chapterRows[row];
        const auto& section = *chosen.section;
        const Meta::PublicationPtr book = section.Publication();
        const bool headline = chosen.type != ViewModelType::ChapterSelection;
        // Sets the colour here because Select leaves it alone when it is told to describe the
        // choice.
        if (section.SpansSeries() || !book)
            ColorBranding::SetSelectionColorLearningCards(ColorBranding::SelectedBookOrSeriesColor());
        else
            ColorBranding::SetSelectionColorLearningCards(book->ColorProcessed);

        // The choice has to carry enough to find the section again later. The book is left empty
        // for a section that spans the series, and a book chapter is named by its row title, such
        // as "Kapitel 3", while other kinds use the section's own title.
        LearningDefinitionsMetaHelper choice{
            .contentSelectionMode =
                headline ? ContentSelectionMode::AllChapters : ContentSelectionMode::SelectedChapter,
            .chapterIndex = section.ChapterIndex(),
            .publicationId = book && !section.SpansSeries() ? book->directory : QString(),
            .chapterName = section.ChapterType == DefinitionChapterType::BookChapter ? chosen.title : section.Title(),
            .chapterType = section.ChapterType,
            .seriesCollectionType = section.SeriesContentType(),
        };
        // An ordinary headline stands for its whole book, so index, name and kind of the headline
        // section are dropped and only the book remains. For a shared chapter they are kept, since
        // they tell which one is meant.
        if (headline && !choice.IsSharedChapter())
            choice = {.contentSelectionMode = ContentSelectionMode::AllChapters, .publicationId = choice.publicationId};
        Select(choice, true);
    });
}

void LearningCardsChapterSelectionController::Select(const LearningDefinitionsMetaHelper& choice, bool describe)
{
    // The three fixed buttons belong to no row and therefore take the general colour; a row has
    // already set its own.
    if (!describe)
        ColorBranding::SetSelectionColorLearningCards(ColorBranding::SelectedBookOrSeriesColor());
    auto collection =
        LearningCardCollections::CollectionOf(*_learningDefinitionsSet->CompleteDefinitionCollectionsPool(), choice);
    // When the pool has nothing for this choice, the reader stays on the card pool.
    if (!collection)
        return;
    // Attaches the choice to the collection, so that it travels with it to the learning-mode
    // screen. The fixed buttons attach nothing.
    if (describe)
        collection->metaHelper = std::make_shared<LearningDefinitionsMetaHelper>(choice);
    OpenLearningModeSelection(choice.contentSelectionMode, collection);
}

void LearningCardsChapterSelectionController::OpenLearningModeSelection(
    ContentSelectionMode contentSelectionMode, const Views::DefinitionCollectionViewModelPtr& collection)
{
    // Filled before the signal, so the screen has its content by the time the receiver navigates
    // to it.
    _learningModeSelection->OpenWith(_learningDefinitionsSet, contentSelectionMode, collection);
    emit learningModeSelectionOpened();
}

void LearningCardsChapterSelectionController::ResetAllCards()
{
    Platform::Guarded([this] {
        auto* popUps = VONK::Library::IoC::Container::Resolve<FeedbackPopUpsController>();
        if (!popUps) {
            Platform::Log::Error("No FeedbackPopUpsController to ask before a reset; nothing is reset");
            return;
        }
        auto* popUp = popUps->ShowPopUp(ViewModels::FeedbackPopUpViewModel::Question(
            VONK::Localization::Language::GetText("resetLearingCardsAll"), ColorBranding::SelectedBookOrSeriesColor()));
        // Runs only on confirmation and covers the whole pool, whatever rows are shown. The rows
        // need no refresh, because they display no known counts; receivers of the signal check
        // what else depends on them.
        connect(popUp, &FeedbackPopUpController::confirmClicked, this, [this] {
            LearningCardCollections::ResetKnownCountAllCards(
                *_learningDefinitionsSet->CompleteDefinitionCollectionsPool());
            emit cardsReset();
        });
    });
}

} // namespace OZEL::Controllers
