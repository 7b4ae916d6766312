#pragma once

#include "app/glossary/model/ChapterSections.h"
#include "app/glossary/model/TitleOrder.h"

namespace OZEL::Meta {

/// The terms of the opened series in every arrangement that a screen shows. Each list is sorted by title.
///
/// The pools are made once and refilled in place, so their holders see every change. The three letter pools have all 27
/// buckets, empty or not.
class GlossaryCollections {
public:
    using Pool = DefinitionCollectionViewModelsPtr;

    /// Favorites must have been set up for the series.
    void Build(const PublicationSeries& series);

    const ViewModels::DefinitionList& Terms() const { return _definitionViewModels; }
    /// The first in title order; null when there is none.
    ViewModels::DefinitionViewModelPtr FindById(const QString& id) const;

    /// Every section of this one is a ChapterDefinitionsViewModel.
    const Pool& Chapters() const { return _chapterCollections; }
    const Pool& Alphabetical() const { return _alphabeticalCollections; }
    const Pool& FavoriteDefinitions() const { return _favoriteDefinitionsCollection; }
    const Pool& UserDefinedDefinitions() const { return _userDefinedDefinitionsCollection; }

    /// Files a term in all the lists it belongs to, and takes it out of any others.
    void File(const ViewModels::DefinitionViewModelPtr& term);
    void Remove(const ViewModels::DefinitionViewModelPtr& term);
    /// After terms have been marked or unmarked.
    void RefileFavorites();

private:
    void CreateDefinitionViewModels(const PublicationSeries& series);
    void CreateCollectionVMsByChapter(const PublicationSeries& series);
    void CreateCollectionVMsByAlphabeticalSort();
    void InsertByLetter(const Pool& pool, const ViewModels::DefinitionViewModelPtr& term);

    TitleOrder _order;
    ChapterSections _chapterSections;
    ViewModels::DefinitionList _definitionViewModels;
    Pool _chapterCollections = std::make_shared<DefinitionCollectionViewModels>();
    Pool _alphabeticalCollections = std::make_shared<DefinitionCollectionViewModels>();
    Pool _favoriteDefinitionsCollection = std::make_shared<DefinitionCollectionViewModels>();
    Pool _userDefinedDefinitionsCollection = std::make_shared<DefinitionCollectionViewModels>();
};

} // namespace OZEL::Meta
