/*
 * Reads and writes a glossary's chapter lists, and accepts elements that are not chapter objects.
 * A missing list stays distinct from an empty one: anything but an array reads as no list, and no
 * list is written as null.
 */
#include "app/content/model/CustomJsonConverters.h"

#include "platform/storage/JsonMapping.h"

namespace OZEL::Meta::CustomJsonConverters {

using Platform::Json;

namespace {

BookDefinitionChapter ReadChapter(const Json& element)
{
    if (element.is_string())
        return {.title = Platform::FromJson<QString>(element)};
    try {
        return Platform::FromJson<BookDefinitionChapter>(element);
    } catch (const Platform::JsonError&) {
        // The element's own JSON text becomes the title. Dropping the element would shift the
        // indices of all that follow.
        return {.title = QString::fromUtf8(Platform::PrintJson(element))};
    }
}

} // namespace

std::optional<BookDefinitionsData::Chapters> DefinitionChaptersJsonConverter::ReadJson(const Json& json)
{
    if (!json.is_array())
        return std::nullopt;
    BookDefinitionsData::Chapters chapters;
    std::ranges::transform(json, std::back_inserter(chapters), ReadChapter);
    return chapters;
}

Json DefinitionChaptersJsonConverter::WriteJson(const std::optional<BookDefinitionsData::Chapters>& chapters)
{
    if (!chapters)
        return nullptr;
    Json list = Json::array();
    for (const BookDefinitionChapter& chapter : *chapters) {
        Json object{{"publication", Platform::ToJson(chapter.publication)}};
        // Adds title, number and index to the object; the publication put in before stays, as the
        // chapter's own mapping has no such key.
        object.update(Platform::ToJson(chapter));
        // Only written: the mapping does not read it back, and the id is computed anew from book
        // and title.
        object["ChapterId"] = chapter.ChapterId().toStdString();
        list.push_back(std::move(object));
    }
    return list;
}

} // namespace OZEL::Meta::CustomJsonConverters
