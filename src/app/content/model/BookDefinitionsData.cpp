/*
 * Converts a glossary between JSON and its form in memory, and prepares it for use. Reading goes
 * through GlossaryFile, because the main chapter list needs a tolerant converter while the other
 * members map directly. Init, Add and Dispose walk CHAPTER_LISTS, so the three lists are treated
 * alike. Chapters are held by value and terms through shared pointers, so a term changed here
 * changes for its other holders too.
 */
#include "app/content/model/BookDefinitionsData.h"

#include "app/content/model/CustomJsonConverters.h"
#include "platform/storage/JsonMapping.h"

namespace OZEL::Meta {

using Platform::Json;
using ChaptersConverter = CustomJsonConverters::DefinitionChaptersJsonConverter;

namespace {

struct GlossaryFile {
    // Stays raw JSON until ChaptersConverter reads it, which also accepts bare titles. The two
    // lists below get no such treatment.
    Json chapters;
    std::optional<BookDefinitionsData::Chapters> prependedChapters;
    std::optional<BookDefinitionsData::Chapters> appendedChapters;
    // Optional, so that a missing list, which is an error, can be told from an empty one, which is
    // valid.
    std::optional<std::vector<DefinitionPtr>> definitions;

    void MapJson(auto& map)
    {
        map("chapters", chapters);
        map("prependedChapters", prependedChapters);
        map("appendedChapters", appendedChapters);
        map("definitions", definitions);
    }
};

Json TermToJson(const Definition& term)
{
    Json json = Platform::ToJson(term);
    for (Json& member : json) {
        // Empty arrays are written as null, while arrays with elements stay as they are.
        if (member.is_array() && member.empty())
            member = nullptr;
    }
    json["Publication"] = nullptr;
    return json;
}

} // namespace

BookDefinitionsData BookDefinitionsData::FromJson(const Json& json)
{
    auto file = Platform::FromJson<GlossaryFile>(json);
    if (!file.definitions)
        throw Platform::JsonError("There is no list of definitions");
    return {.chapters = ChaptersConverter::ReadJson(file.chapters),
            .prependedChapters = std::move(file.prependedChapters),
            .appendedChapters = std::move(file.appendedChapters),
            .definitions = std::move(*file.definitions)};
}

Json BookDefinitionsData::ToJson() const
{
    Json terms = Json::array();
    for (const DefinitionPtr& term : definitions)
        terms.push_back(TermToJson(*term));
    return {{"chapters", ChaptersConverter::WriteJson(chapters)},
            {"prependedChapters", ChaptersConverter::WriteJson(prependedChapters)},
            {"appendedChapters", ChaptersConverter::WriteJson(appendedChapters)},
            {"definitions", std::move(terms)}};
}

void BookDefinitionsData::Init(const PublicationPtr& publication)
{
    for (const auto list : CHAPTER_LISTS) {
        if (!(this->*list))
            continue;
        // The counter starts again for each list. The number is taken after the increment, so the
        // first chapter gets index 0 and number "1".
        for (int index = 0; BookDefinitionChapter & chapter : *(this->*list)) {
            chapter.publication = publication;
            chapter.index = index++;
            chapter.number = QString::number(index);
        }
    }
    for (const DefinitionPtr& term : definitions)
        term->publicationId = publication->directory;
}

void BookDefinitionsData::MigrateOldStyledJsonDefinitionsToChaptersArray()
{
    for (const DefinitionPtr& term : definitions) {
        // An old chapter 3 becomes index 2. Zero and the default of -1 mean no chapter, and a term
        // that already has indices keeps them, so a second run changes nothing.
        if (term->chapter > 0 && term->chapters.empty())
            term->chapters = {term->chapter - 1};
    }
}

void BookDefinitionsData::Add(const BookDefinitionsData& other)
{
    for (const auto list : CHAPTER_LISTS) {
        auto& own = this->*list;
        // A list without chapters in the other glossary adds nothing, and does not turn a missing
        // own list into an empty one. The loop runs over a copy, so the source does not change
        // while the own list grows.
        for (const BookDefinitionChapter& chapter : (other.*list).value_or(Chapters()))
            (own ? *own : own.emplace()).push_back(chapter);
    }
    // Copied first for the same reason: appending may reallocate the vector that is being read if
    // both are the same object.
    std::ranges::copy(std::vector(other.definitions), std::back_inserter(definitions));
}

void BookDefinitionsData::Dispose()
{
    for (const auto list : CHAPTER_LISTS) {
        // A list that was present stays present, only empty.
        if (auto& own = this->*list)
            own->clear();
    }
    definitions.clear();
}

void BookDefinitionsData::CreateChaptersFromOldData(const QStringList& chapterNames)
{
    // Replaces any earlier list. The new chapters have only a title; Init supplies their book,
    // number and index.
    chapters.emplace();
    for (const QString& name : chapterNames)
        chapters->push_back({.title = name});
}

} // namespace OZEL::Meta
