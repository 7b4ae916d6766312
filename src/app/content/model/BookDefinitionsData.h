#pragma once

#include "app/content/model/Definition.h"
#include "platform/storage/Json.h"

namespace OZEL::Meta {

/// A book's glossary, "definitions.json", or the reader's own terms for it. Each of the three chapter lists is numbered
/// by itself. A list that the file lacks is not the same as an empty one: see PublicationData.
struct BookDefinitionsData {
    using Chapters = std::vector<BookDefinitionChapter>;

    std::optional<Chapters> chapters;
    std::optional<Chapters> prependedChapters;
    std::optional<Chapters> appendedChapters;
    std::vector<DefinitionPtr> definitions;

    /// Throws JsonError, also when there is no list of terms.
    static BookDefinitionsData FromJson(const Platform::Json& json);
    Platform::Json ToJson() const;

    /// Numbers the chapters, and tells them and the terms which book they belong to.
    void Init(const PublicationPtr& publication);
    void MigrateOldStyledJsonDefinitionsToChaptersArray();

    void Add(const BookDefinitionsData& other);
    void Dispose();
    void CreateChaptersFromOldData(const QStringList& chapterNames);
};

inline constexpr std::array CHAPTER_LISTS{&BookDefinitionsData::prependedChapters, &BookDefinitionsData::chapters,
                                          &BookDefinitionsData::appendedChapters};

} // namespace OZEL::Meta
