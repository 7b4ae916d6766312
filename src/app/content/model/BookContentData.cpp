/*
 * Finds media items by id with a linear search and shares the found objects with the caller
 * instead of copying them.
 */
#include "app/content/model/BookContentData.h"

namespace OZEL::Meta {

ContentPtr BookContentData::GetContentById(const QString& id) const
{
    if (!contents)
        return nullptr;
    // The first match wins if an id occurs twice. The search reads the id through each pointer, so
    // the list must hold no null.
    const auto found = std::ranges::find(*contents, id, &Content::id);
    return found == contents->end() ? nullptr : *found;
}

std::vector<ContentPtr> BookContentData::GetContentsByIds(const QStringList& ids) const
{
    std::vector<ContentPtr> found;
    for (const QString& id : ids) {
        if (ContentPtr content = GetContentById(id))
            found.push_back(std::move(content));
    }
    return found;
}

} // namespace OZEL::Meta
