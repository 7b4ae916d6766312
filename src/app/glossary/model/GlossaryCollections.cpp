/*
 * Sorts the terms of a series once and files them by chapter, by letter, as favourites and as the
 * reader's own. Build creates the view models in title order first; the two steps after it only
 * append, which keeps each section sorted. Later on, File and Remove move single terms, and
 * RefileFavorites derives the favourites from the letter lists. All lists share the term
 * instances, so removal goes by pointer.
 */
#include "app/glossary/model/GlossaryCollections.h"

#include "app/glossary/model/Favorites.h"

namespace OZEL::Meta {

using ViewModels::DefinitionList;
using ViewModels::DefinitionViewModel;
using ViewModels::DefinitionViewModelPtr;

namespace {

// The position is a letter's place in ALPHABETICAL_SORT_COLLECTIONS, the order in which the letter
// sections were added.
DefinitionList& Bucket(DefinitionCollectionViewModels& pool, int position)
{
    return pool.CollectionVMs().at(position)->DefinitionViewModels();
}

} // namespace

void GlossaryCollections::Build(const PublicationSeries& series)
{
    CreateDefinitionViewModels(series);
    CreateCollectionVMsByChapter(series);
    CreateCollectionVMsByAlphabeticalSort();
}

void GlossaryCollections::CreateDefinitionViewModels(const PublicationSeries& series)
{
    const auto add = [this](const std::optional<BookDefinitionsData>& data, bool isUserDefined) {
        if (!data)
            return;
        for (const DefinitionPtr& term : data->definitions) {
            _definitionViewModels.push_back(
                DefinitionViewModel::Create(term, Favorites::ContainsDefinition(term->id), isUserDefined));
        }
    };

    _definitionViewModels.clear();
    for (const PublicationData& book : series.Publications) {
        add(book.selectedBookDefinitions, false);
        add(book.userDefinedBookDefinitions, true);
    }
    _order.Sort(_definitionViewModels);
}

void GlossaryCollections::CreateCollectionVMsByChapter(const PublicationSeries& series)
{
    _chapterSections.Arrange(series, *_chapterCollections);
    for (const DefinitionViewModelPtr& term : _definitionViewModels) {
        for (auto* section : _chapterSections.SectionsOf(*term->Definition()))
            section->DefinitionViewModels().push_back(term);
    }
}

void GlossaryCollections::CreateCollectionVMsByAlphabeticalSort()
{
    for (const Pool& pool :
         {_alphabeticalCollections, _favoriteDefinitionsCollection, _userDefinedDefinitionsCollection}) {
        pool->Clear();
        for (const char letter : TitleOrder::ALPHABETICAL_SORT_COLLECTIONS)
            pool->AddCollection(std::make_shared<Views::DefinitionCollectionViewModel>(QString(QLatin1Char(letter))));
    }

    // The books of a series repeat terms under one id, which a letter lists once.
    std::vector<std::unordered_set<QString>> listedIds(TitleOrder::ALPHABETICAL_SORT_COLLECTIONS.size());
    for (const DefinitionViewModelPtr& term : _definitionViewModels) {
        const int bucket = _order.BucketOf(term->Definition()->title);
        const QString& id = term->Definition()->id;
        // If two books have the id "a1", the insert succeeds for the first in title order and
        // fails for the second, so the letter shows one. Terms with an empty id are not compared,
        // and all of them are listed.
        if (id.isEmpty() || listedIds[bucket].insert(id).second)
            Bucket(*_alphabeticalCollections, bucket).push_back(term);
        // The reader's own terms are listed here even when the id check above left them out.
        if (term->IsUserDefined())
            Bucket(*_userDefinedDefinitionsCollection, bucket).push_back(term);
    }
    // Comes last because the favourites are copied out of the finished letter lists.
    RefileFavorites();
}

DefinitionViewModelPtr GlossaryCollections::FindById(const QString& id) const
{
    const auto found =
        std::ranges::find_if(_definitionViewModels, [&](const auto& term) { return term->Definition()->id == id; });
    return found == _definitionViewModels.end() ? nullptr : *found;
}

void GlossaryCollections::File(const DefinitionViewModelPtr& term)
{
    // Title or chapters may have changed since the term was filed, so its old places are searched
    // for in every pool, not worked out from its present data.
    Remove(term);
    _order.Insert(_definitionViewModels, term);
    InsertByLetter(_alphabeticalCollections, term);
    // Reads the letter lists, so the term has to be in its letter already.
    RefileFavorites();
    if (term->IsUserDefined())
        InsertByLetter(_userDefinedDefinitionsCollection, term);
    for (auto* section : _chapterSections.SectionsOf(*term->Definition()))
        _order.Insert(section->DefinitionViewModels(), term);
}

void GlossaryCollections::RefileFavorites()
{
    for (int bucket = 0; const auto& letter : _alphabeticalCollections->CollectionVMs()) {
        // The counter pairs each letter with the same letter of the favourites, which works
        // because both pools were filled from the same sequence.
        DefinitionList& favorites = Bucket(*_favoriteDefinitionsCollection, bucket++);
        favorites.clear();
        std::ranges::copy_if(letter->DefinitionViewModels(), std::back_inserter(favorites),
                             &DefinitionViewModel::IsFavorite);
    }
}

void GlossaryCollections::Remove(const DefinitionViewModelPtr& term)
{
    std::erase(_definitionViewModels, term);
    // Sections that become empty stay, which keeps the bucket positions valid.
    for (const Pool& pool : {_alphabeticalCollections, _chapterCollections, _favoriteDefinitionsCollection,
                             _userDefinedDefinitionsCollection}) {
        for (const auto& section : pool->CollectionVMs())
            std::erase(section->DefinitionViewModels(), term);
    }
}

void GlossaryCollections::InsertByLetter(const Pool& pool, const DefinitionViewModelPtr& term)
{
    _order.Insert(Bucket(*pool, _order.BucketOf(term->Definition()->title)), term);
}

} // namespace OZEL::Meta
