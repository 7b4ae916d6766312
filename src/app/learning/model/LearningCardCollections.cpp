/*
 * Turns a choice of chapter, favorites, own terms or whole book into a new card collection, by
 * walking the chapter pool and gathering the matching terms. CollectionOf is the common entry: it
 * sends shared chapters and other choices to the functions that build them, and
 * GetChapterDefinitionsFromPool finds a single section for the by-mode path. The new collections
 * hold the pool's own term objects, so a known count changed through one shows in the other.
 * ShareKnownCount and the two resets work in the opposite direction, from given cards back to the
 * pool and the saved session.
 */
#include "app/learning/model/LearningCardCollections.h"

#include "app/content/state/AppValues.h"
#include "app/glossary/model/KnownDefinitions.h"
#include "app/learning/model/LearningSessionState.h"

#include <QRandomGenerator>

namespace OZEL::Meta {

using ViewModels::DefinitionList;
using ViewModels::DefinitionViewModelPtr;
using Views::DefinitionCollectionViewModel;

namespace {

using Section = Views::ChapterDefinitionsViewModel;

// The pool lists its collections by their base class. One that is no chapter section gives null
// here, so callers test the result before they read chapter data.
std::shared_ptr<Section> AsSection(const Views::DefinitionCollectionViewModelPtr& collection)
{
    return std::dynamic_pointer_cast<Section>(collection);
}

// The first occurrence wins and the order is kept. Terms are compared by address, so the same
// object listed in two sections is taken once, while two objects with one id both stay;
// LearningDefinitionsSet drops such repeats later by id. The caller passes the same held set for a
// whole walk, or repeats across sections would slip in.
void AddOnce(DefinitionList& terms, std::unordered_set<const void*>& held, const DefinitionList& more)
{
    for (const DefinitionViewModelPtr& term : more) {
        if (held.insert(term.get()).second)
            terms.push_back(term);
    }
}

} // namespace

DefinitionList LearningCardCollections::GetAllLearningCards(const DefinitionCollectionViewModel& collection)
{
    DefinitionList cards;
    std::ranges::copy_if(collection.DefinitionViewModels(), std::back_inserter(cards),
                         [](const auto& term) { return term->Definition()->isLearningCard; });
    return cards;
}

// Moves terms out of a working copy one by one, so the collection itself stays unchanged and no
// entry is drawn twice. After the early return count is below the list size, so the random bound
// never reaches zero: 5 terms and a count of 3 give the bounds 5, 4 and 3. A negative count draws
// nothing.
DefinitionList LearningCardCollections::GetRandomViewModels(const DefinitionCollectionViewModel& collection, int count)
{
    DefinitionList left = collection.DefinitionViewModels();
    if (count >= static_cast<int>(left.size()))
        return left;
    DefinitionList drawn;
    for (int i = 0; i < count; ++i) {
        const auto index = QRandomGenerator::global()->bounded(static_cast<qsizetype>(left.size()));
        drawn.push_back(std::move(left[index]));
        left.erase(left.begin() + index);
    }
    return drawn;
}

// The first matching section in pool order wins. A shared chapter is matched by kind and title
// across the series, with no look at the book; other choices must first match the book's
// directory.
std::shared_ptr<Section>
LearningCardCollections::GetChapterDefinitionsFromPool(const DefinitionCollectionViewModels& pool,
                                                       const LearningDefinitionsMetaHelper& choice)
{
    for (const auto& collection : pool.CollectionVMs()) {
        const auto section = AsSection(collection);
        if (!section || section->IsHeadline())
            continue;
        if (choice.IsSharedChapter()) {
            if (section->SpansSeries() && section->ChapterType == choice.chapterType
                && section->Title() == choice.chapterName)
                return section;
            // Ends the shared case here, so that a shared choice can't match a section of one book
            // by the rules below.
            continue;
        }
        if (!section->Publication() || section->Publication()->directory != choice.publicationId)
            continue;
        // Book chapters are identified by their index alone, so their title plays no part. Other
        // kinds need the same kind, series content type and title together.
        if (choice.chapterType == DefinitionChapterType::BookChapter
                ? section->ChapterType == DefinitionChapterType::BookChapter
                      && section->ChapterIndex() == choice.chapterIndex
                : section->ChapterType == choice.chapterType
                      && section->SeriesContentType() == choice.seriesCollectionType
                      && section->Title() == choice.chapterName)
            return section;
    }
    return nullptr;
}

LearningCardCollections::Collection
LearningCardCollections::CreateLearningCardsDefinitionCollectionByMode(const DefinitionCollectionViewModels& pool,
                                                                       const LearningDefinitionsMetaHelper& choice)
{
    const PublicationPtr book = AppValues::GetPublication(choice.publicationId);
    if (choice.contentSelectionMode == ContentSelectionMode::SelectedChapter) {
        const auto source = GetChapterDefinitionsFromPool(pool, choice);
        if (!source)
            return nullptr;
        // The section is built anew, so the title and book set here don't alter the one in the
        // pool. The index counts from zero: index 2 becomes "Kapitel 3", while a negative index
        // keeps the section's own title.
        auto chapter = std::make_shared<Section>(
            source->ChapterIndex() >= 0 ? "Kapitel " + QString::number(source->ChapterIndex() + 1) : source->Title(),
            GetAllLearningCards(*source));
        chapter->SetChapterIndex(choice.chapterIndex);
        chapter->SetChapterNumber(QString::number(choice.chapterIndex + 1));
        chapter->AddPublication(book);
        return chapter;
    }

    auto collection = std::make_shared<DefinitionCollectionViewModel>();
    collection->AddPublication(book);
    // A reference to the new collection's own list: what is pushed here lands in the collection
    // directly.
    DefinitionList& terms = collection->DefinitionViewModels();
    std::unordered_set<const void*> held;
    QSet<QString> ids;
    for (const auto& section : pool.CollectionVMs()) {
        switch (choice.contentSelectionMode) {
        case ContentSelectionMode::UserDefined:
            collection->SetTitle("Eigene Begriffe");
            collection->AddDefinitionViewModels(section->GetAll(DefinitionsFilterMode::UserDefined));
            break;
        case ContentSelectionMode::Favorites:
            collection->SetTitle("Favoriten");
            // Favorites are compared by id, not by address as in AddOnce, because sections can
            // hold separate objects for one term. Without this the same favorite could appear
            // several times.
            for (const DefinitionViewModelPtr& term : section->GetAll(DefinitionsFilterMode::Favorites)) {
                if (!ids.contains(term->Definition()->id)) {
                    ids.insert(term->Definition()->id);
                    terms.push_back(term);
                }
            }
            break;
        default:
            collection->SetTitle("Alle Kapitel");
            // An empty book id takes the learning cards of all sections; otherwise a section
            // counts when it belongs to the chosen book.
            if (choice.publicationId.isEmpty() || section->IsPublicationPartOfCollection(choice.publicationId))
                AddOnce(terms, held, GetAllLearningCards(*section));
        }
    }
    return collection;
}

LearningCardCollections::Collection LearningCardCollections::CreateLearningCardsDefinitionCollectionForSharedChapter(
    const DefinitionCollectionViewModels& pool, DefinitionChapterType chapterType, const QString& chapterTitle)
{
    if (chapterType == DefinitionChapterType::BookChapter)
        return nullptr;
    for (const auto& collection : pool.CollectionVMs()) {
        const auto section = AsSection(collection);
        if (section && section->ChapterType == chapterType && section->SpansSeries()
            && section->Title() == chapterTitle) {
            // Index and number come from the pool's section, not from a choice as in the by-mode
            // function, and no book is attached, since the chapter belongs to several.
            auto chapter = std::make_shared<Section>(section->Title(), GetAllLearningCards(*section));
            chapter->ChapterType = chapterType;
            chapter->SetChapterIndex(section->ChapterIndex());
            chapter->SetChapterNumber(section->ChapterNumber());
            return chapter;
        }
    }
    return nullptr;
}

// The title only names the new collection and filters nothing. When no section matches, the result
// is an empty collection, not null; null is returned just for book chapters.
LearningCardCollections::Collection
LearningCardCollections::CreateLearningCardsDefinitionCollectionForAllSharedChapters(
    const DefinitionCollectionViewModels& pool, DefinitionChapterType chapterType, const QString& chapterTitle)
{
    if (chapterType == DefinitionChapterType::BookChapter)
        return nullptr;
    auto chapters = std::make_shared<DefinitionCollectionViewModel>(chapterTitle);
    std::unordered_set<const void*> held;
    for (const auto& collection : pool.CollectionVMs()) {
        const auto section = AsSection(collection);
        if (section && section->ChapterType == chapterType && section->SpansSeries())
            AddOnce(chapters->DefinitionViewModels(), held, GetAllLearningCards(*section));
    }
    return chapters;
}

// For a shared choice, modes other than SelectedChapter lead to all shared chapters of that kind,
// Favorites and UserDefined included. LearningSetRestorer therefore clears the chapter data of
// those two modes before it calls this. IsSharedChapter already excludes book chapters, so the
// null return for them isn't reached from here.
LearningCardCollections::Collection LearningCardCollections::CollectionOf(const DefinitionCollectionViewModels& pool,
                                                                          const LearningDefinitionsMetaHelper& choice)
{
    if (!choice.IsSharedChapter())
        return CreateLearningCardsDefinitionCollectionByMode(pool, choice);
    return choice.contentSelectionMode == ContentSelectionMode::SelectedChapter
               ? CreateLearningCardsDefinitionCollectionForSharedChapter(pool, choice.chapterType, choice.chapterName)
               : CreateLearningCardsDefinitionCollectionForAllSharedChapters(pool, choice.chapterType,
                                                                             choice.chapterName);
}

// Learning sets sort cards by the count held in each term object. A twin left with the old count
// would be put into the wrong group when the next set is built from its section.
void LearningCardCollections::ShareKnownCount(const DefinitionCollectionViewModels& pool,
                                              const ViewModels::DefinitionViewModel& term)
{
    const Definition& answered = *term.Definition();
    for (const auto& section : pool.CollectionVMs()) {
        for (const DefinitionViewModelPtr& twin : section->DefinitionViewModels()) {
            if (twin->Definition()->id == answered.id)
                twin->Definition()->knownCount = answered.knownCount;
        }
    }
}

void LearningCardCollections::ResetKnownCount(const DefinitionCollectionViewModel& collection)
{
    KnownDefinitions::Remove(collection.DefinitionViewModels());
    // The saved session is compared by id, so it is dropped even if it was started from another
    // collection that holds one of these cards.
    LearningSessionState::DropIfItAsks(collection.DefinitionViewModels());
}

// Gathers the terms of all sections first, so that the saved session is read and compared once,
// not once per section.
void LearningCardCollections::ResetKnownCountAllCards(const DefinitionCollectionViewModels& pool)
{
    DefinitionList all;
    for (const auto& section : pool.CollectionVMs())
        all.insert(all.end(), section->DefinitionViewModels().begin(), section->DefinitionViewModels().end());
    KnownDefinitions::Remove(all);
    LearningSessionState::DropIfItAsks(all);
}

} // namespace OZEL::Meta
