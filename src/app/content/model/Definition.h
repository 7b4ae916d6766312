#pragma once

#include "app/content/model/Publication.h"

#include <QStringList>

namespace OZEL::Meta {

/// One glossary term, the publisher's or the reader's own.
struct Definition {
    QString id;
    QString title;
    /// Rich text, which may hold <link="id">cross-links</link>.
    QString description;
    /// The single 1-based chapter of older files. Reading converts it into `chapters`.
    int chapter = -1;
    /// Indices into the book's three chapter lists.
    std::vector<int> chapters;
    std::vector<int> prependedChapters;
    std::vector<int> appendedChapters;
    /// Related terms.
    QStringList links;
    bool isLearningCard = true;
    bool isInGlossar = true;
    int knownCount = 0;
    QString chapterId = "";
    /// The directory of its book, set on loading.
    QString publicationId = "";

    void MapJson(auto& map)
    {
        map("id", id);
        map("title", title);
        map("description", description);
        map("chapter", chapter);
        map("chapters", chapters);
        map("prependedChapters", prependedChapters);
        map("appendedChapters", appendedChapters);
        map("links", links);
        map("isLearningCard", isLearningCard);
        map("isInGlossar", isInGlossar);
        map("knownCount", knownCount);
        map("chapterId", chapterId);
        map("publicationId", publicationId);
    }
};

using DefinitionPtr = std::shared_ptr<Definition>;

/// A chapter of a glossary. Only the title counts in the file; the rest is set on loading.
struct BookDefinitionChapter {
    PublicationPtr publication;
    QString title = "";
    /// Its position in its list, from 1.
    QString number = "";
    /// Its position in its list, from 0.
    int index = -1;

    QString ChapterId() const { return publication ? publication->directory + "___" + title : title; }

    void MapJson(auto& map)
    {
        map("title", title);
        map("number", number);
        map("index", index);
    }
};

} // namespace OZEL::Meta
