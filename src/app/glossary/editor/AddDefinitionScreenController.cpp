/*
 * Edits one of the reader's own terms through copies of its title, description and chapter.
 * SetAvailableChapters has to run before OnNavigatedTo, which picks a starting chapter from that
 * list, and OnNavigatedTo has to run before saving or going back, since both read the current view
 * model's term. Typing and chapter choices change the copies, Edited() merges them into a term,
 * and GlossaryController is asked to store it. Success hands the view model to the screen
 * navigated back to; a failure shows a pop-up and keeps the editor open.
 */
#include "app/glossary/editor/AddDefinitionScreenController.h"

#include "app/content/language/Language.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/glossary/GlossaryController.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/navigation/NavigationHelper.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"

namespace OZEL::Controllers {

using namespace VONK::Library::Navigation;
using ViewModels::DefinitionViewModel;
using ViewModels::DefinitionViewModelPtr;
using ViewModels::FeedbackPopUpViewModel;
using VONK::Localization::Language;
namespace Log = Platform::Log;

namespace {

// A term without chapters gives -1, which matches none of the available chapters because
// SetAvailableChapters drops negative indexes.
int FirstChapterIndex(const Meta::Definition& term)
{
    return term.chapters.empty() ? -1 : term.chapters.front();
}

// Gives null when the container yields no pop-up controller, so callers check the result before
// connecting to it.
FeedbackPopUpController* ShowPopUp(FeedbackPopUpViewModel::Ptr viewModel)
{
    auto* popUps = VONK::Library::IoC::Container::Resolve<FeedbackPopUpsController>();
    return popUps ? popUps->ShowPopUp(std::move(viewModel)) : nullptr;
}

} // namespace

void AddDefinitionScreenController::Awake()
{
    connect(_titleInputField, &Platform::InputField::valueChanged, this, [this](const QString& text) {
        _definitionTitleChanged = text;
        emit changed();
    });
    // No changed() here, because none of the properties bound to that signal depends on the
    // description.
    connect(_descriptionInputField, &Platform::InputField::valueChanged, this,
            [this](const QString& text) { _definitionDescriptionChanged = text; });
    connect(_chapterSelectionController, &ChapterSelectionController::chapterSelected, this,
            &AddDefinitionScreenController::OnChapterChanged);
}

void AddDefinitionScreenController::SetAvailableChapters(const Meta::PublicationSeries& publicationSeries)
{
    _availableChapters = publicationSeries.GetPublicationChapters();
    // After this each chapter has a publication and an index of at least 0. SetupView and
    // OnChapterChanged dereference the publication without a check and rely on it.
    std::erase_if(_availableChapters, [](const auto& chapter) { return !chapter.publication || chapter.index < 0; });
    // The opened book comes first; without one the first publication of the series is taken, and
    // an empty series leaves the id empty.
    const auto opened = Meta::AppValues::CURRENT_SELECTED_PUBLICATION();
    _openedBookId = opened ? opened->Publication()->directory
                    : publicationSeries.Publications.empty()
                        ? QString()
                        : publicationSeries.Publications.front().publication->directory;
    emit changed();
}

void AddDefinitionScreenController::OnNavigatedTo(NavigationParameters& parameters)
{
    // Only a forward navigation loads a term, so text already typed survives a return to this
    // screen.
    if (!parameters.NavigatesForward())
        return;
    Log::Info("AddDefinitionScreenController OnNavigatedTo");
    _currentDefinitionVM = parameters.GetValue<DefinitionViewModelPtr>("DEFINITION_VM");
    // A view model without a definition counts as new too, so that Definition() can be
    // dereferenced below in either case.
    _isNewDefinition = !_currentDefinitionVM || !_currentDefinitionVM->Definition();
    if (_isNewDefinition) {
        auto definition = std::make_shared<Meta::Definition>();
        definition->id = "";
        // Without chapters to file it under, a new term belongs to the opened book.
        definition->publicationId = _availableChapters.empty() ? _openedBookId : QString();
        _currentDefinitionVM = DefinitionViewModel::Create(definition, false, true);
    }
    const Meta::Definition& term = *_currentDefinitionVM->Definition();
    // Editing works on these copies, which leaves the term itself unchanged for
    // DefinitionHasChanged() to compare with.
    _definitionTitleChanged = term.title;
    _definitionDescriptionChanged = term.description;
    _currentSelectedChapterIndex = FirstChapterIndex(term);
    _currentSelectedPublicationId = term.publicationId;
    SetupView();
}

void AddDefinitionScreenController::SetupView()
{
    _titleInputField->SetTextWithoutNotify(_definitionTitleChanged);
    _descriptionInputField->SetTextWithoutNotify(_definitionDescriptionChanged);

    // Book and index must both match, since two books can each have a chapter 2. If the term's
    // chapter is not found, the first available one is chosen; with no chapters at all, the loaded
    // ids stay.
    const auto own = std::ranges::find_if(_availableChapters, [&](const auto& chapter) {
        return chapter.publication->directory == _currentSelectedPublicationId
               && chapter.index == _currentSelectedChapterIndex;
    });
    if (own != _availableChapters.end())
        OnChapterChanged(int(own - _availableChapters.begin()));
    else if (!_availableChapters.empty())
        OnChapterChanged(0);
    else
        _chapterText.clear();
    // Taken after OnChapterChanged, which may have moved a new term from index -1 to the first
    // chapter. Taken earlier, that automatic choice would count as a change, and leaving an
    // untouched editor would ask about saving.
    _initialChapterIndex = _currentSelectedChapterIndex;
    _initialPublicationId = _currentSelectedPublicationId;
    emit changed();
}

// The position counts in _availableChapters, the same list that OnClickSelectChapters hands to the
// selection overlay. A position outside it is ignored and the earlier choice stays.
void AddDefinitionScreenController::OnChapterChanged(int position)
{
    Log::Info("OnChapterChanged : " + QString::number(position));
    if (position < 0 || position >= int(_availableChapters.size()))
        return;
    const Meta::BookDefinitionChapter& chapter = _availableChapters[position];
    _currentSelectedChapterIndex = chapter.index;
    _currentSelectedPublicationId = chapter.publication->directory;
    // Number "3" and title "Light" give "3. Light"; without a number the title stands alone.
    _chapterText = chapter.number.isEmpty() ? chapter.title : chapter.number + ". " + chapter.title;
    emit changed();
}

// Texts are compared with the term itself, but book and chapter with the values noted at the end
// of SetupView.
bool AddDefinitionScreenController::DefinitionHasChanged() const
{
    const Meta::Definition& term = *_currentDefinitionVM->Definition();
    return _definitionTitleChanged != term.title || _definitionDescriptionChanged != term.description
           || _currentSelectedPublicationId != _initialPublicationId
           || _currentSelectedChapterIndex != _initialChapterIndex;
}

// Starts from a full copy of the term, so that values without a field in the editor, such as the
// id, are kept.
Meta::Definition AddDefinitionScreenController::Edited() const
{
    Meta::Definition edited = *_currentDefinitionVM->Definition();
    edited.title = _definitionTitleChanged;
    edited.description = _definitionDescriptionChanged;
    // An empty id means that no book is known here, so the term keeps the one it has.
    if (!_currentSelectedPublicationId.isEmpty())
        edited.publicationId = _currentSelectedPublicationId;
    // Only the first chapter is replaced: a term in chapters 2 and 5 with 3 chosen ends up in 3
    // and 5. Index -1 leaves the list alone.
    if (_currentSelectedChapterIndex >= 0) {
        if (edited.chapters.empty())
            edited.chapters.push_back(_currentSelectedChapterIndex);
        else
            edited.chapters.front() = _currentSelectedChapterIndex;
    }
    return edited;
}

void AddDefinitionScreenController::OnClickSave()
{
    Platform::Guarded([this] { Save(); });
}

void AddDefinitionScreenController::Save()
{
    Log::Info("OnClickSave()");
    // A title of nothing but spaces is turned down as well; the title field is activated and the
    // editor stays open.
    if (_definitionTitleChanged.trimmed().isEmpty()) {
        _titleInputField->Activate();
        return;
    }
    auto* glossary = GlossaryController::Instance();
    bool saved = false;
    if (glossary && _isNewDefinition) {
        // A term that could not be written stays as it was, so that its changes still count as unsaved.
        Meta::Definition& term = *_currentDefinitionVM->Definition();
        // Edited() is evaluated before the exchange, so it still reads the old term. The new
        // values have to be in place before the next call, which passes only the view model.
        const Meta::Definition before = std::exchange(term, Edited());
        saved = glossary->AddNewUserdefinedDefinitionViewModel(_currentDefinitionVM);
        if (!saved)
            term = before;
    } else if (glossary) {
        saved = glossary->ChangeUserdefinedDefinitionViewModel(_currentDefinitionVM, Edited());
    }
    // Without a glossary controller saved is still false, so that case is reported like a failed
    // write.
    if (!saved) {
        Tell("definitionNotSaved");
        return;
    }
    NavigationHelper::NavigateBack(MakeParameters("DEFINITION_VM_ADDED_OR_UPDATED", _currentDefinitionVM));
}

void AddDefinitionScreenController::OnBackPressed()
{
    if (DefinitionHasChanged())
        ShowFeedbackPopUpSaveChanges();
    else
        NavigationHelper::NavigateBack(true);
}

void AddDefinitionScreenController::ShowFeedbackPopUpSaveChanges()
{
    auto* popUp = ShowPopUp(FeedbackPopUpViewModel::Question(
        Language::GetText("saveChanges"), UI::ColorBranding::SelectedBookOrSeriesColor(), "Speichern", "Verwerfen"));
    // Without a pop-up nothing is saved or discarded, and the editor stays open.
    if (!popUp)
        return;
    // Back on the question is a second thought, not a choice to throw the term away.
    popUp->SetBackKeyCloses(true);
    // Confirming takes the same path as the save action, so a blank title or a failed write still
    // keeps the editor open.
    connect(popUp, &FeedbackPopUpController::confirmClicked, this, &AddDefinitionScreenController::OnClickSave);
    connect(popUp, &FeedbackPopUpController::cancelClicked, this, &AddDefinitionScreenController::OnClickCancel);
}

void AddDefinitionScreenController::OnClickCancel()
{
    Log::Info("OnClickCancel()");
    NavigationHelper::NavigateBack(true);
}

void AddDefinitionScreenController::OnClickDelete()
{
    Log::Info("OnClickDelete()");
    auto* popUp = ShowPopUp(FeedbackPopUpViewModel::Question(Language::GetText("feedbackAskDelete"),
                                                             UI::ColorBranding::SelectedBookOrSeriesColor()));
    if (popUp)
        connect(popUp, &FeedbackPopUpController::confirmClicked, this,
                [this] { Platform::Guarded([this] { Delete(); }); });
}

void AddDefinitionScreenController::Delete()
{
    Log::Info("OnConfirmDelete");
    auto* glossary = GlossaryController::Instance();
    // A missing glossary and a refused deletion end alike, with a message and the editor still
    // open.
    if (!glossary || !glossary->DeleteUserdefinedDefinitionViewModel(_currentDefinitionVM)) {
        Tell("definitionNotDeleted");
        return;
    }
    NavigationHelper::NavigateBack(MakeParameters("DEFINITION_VM_DELETED", _currentDefinitionVM));
}

void AddDefinitionScreenController::OnClickSelectChapters()
{
    _chapterSelectionController->Open(_availableChapters, _currentSelectedChapterIndex, _currentSelectedPublicationId);
}

void AddDefinitionScreenController::Tell(const QString& textId)
{
    ShowPopUp(FeedbackPopUpViewModel::Failure(Language::GetText(textId), UI::ColorBranding::SelectedBookOrSeriesColor(),
                                              "OK"));
}

} // namespace OZEL::Controllers
