/*
 * Finds a chapter section by book and index with a linear search over the pool.
 */
#include "app/glossary/model/DefinitionCollectionViewModels.h"

#include "platform/Log.h"

namespace OZEL::Meta {

Views::ChapterDefinitionsViewModelPtr
DefinitionCollectionViewModels::GetChapterCollectionFromIndex(int index, const QString& publicationId) const
{
    Platform::Log::Info("GetChapterCollectionFromIndex : " + QString::number(index));
    Platform::Log::Info("GetChapterCollectionFromIndex for publicationId : " + publicationId);
    if (publicationId.isEmpty())
        return nullptr;

    for (const auto& section : CollectionVMs()) {
        // Letter sections are not chapters; the cast gives null for them and the search moves on.
        auto chapter = std::dynamic_pointer_cast<Views::ChapterDefinitionsViewModel>(section);
        // Only the section's first book is compared, and a section without one is passed over.
        if (chapter && chapter->ChapterIndex() == index && chapter->Publication()
            && chapter->Publication()->directory == publicationId)
            return chapter;
    }
    return nullptr;
}

} // namespace OZEL::Meta
