#pragma once

#include "app/content/model/CollectionViewModels.h"
#include "app/glossary/model/ChapterDefinitionsViewModel.h"

namespace OZEL::Meta {

/// The sections of one glossary list, in the order of display.
class DefinitionCollectionViewModels : public CollectionViewModels<Views::DefinitionCollectionViewModel> {
public:
    /// The first chapter section of that book with that index; null when there is none.
    Views::ChapterDefinitionsViewModelPtr GetChapterCollectionFromIndex(int index, const QString& publicationId) const;
};

using DefinitionCollectionViewModelsPtr = std::shared_ptr<DefinitionCollectionViewModels>;

} // namespace OZEL::Meta
