#pragma once

#include "app/content/model/BookContentData.h"
#include "app/content/model/BookDefinitionsData.h"

namespace OZEL::Meta {

/// One loaded book. A file that is missing or unreadable leaves its member empty.
struct PublicationData {
    PublicationPtr publication;
    std::optional<BookContentData> bookContentData;
    std::optional<BookDefinitionsData> selectedBookDefinitions;
    std::optional<BookDefinitionsData> userDefinedBookDefinitions;
    /// The chapters that the glossary shows. In a loaded book, all three lists are there.
    BookDefinitionsData availableDefinitionsChapters;

    /// Takes the glossary's chapter lists, and for one that is there but empty, that of the own terms.
    void CreateAvailableDefinitionsChapters();
};

/// The opened book, or all books of its series in the catalogue's order, whether downloaded or not.
struct PublicationSeries {
    QString seriesId = "";
    QString seriesTitle = "";
    QString seriesSubtitle = "";
    QString color = "";
    std::vector<PublicationData> Publications;

    ContentPtr GetContentById(const QString& id) const;
    /// Book by book, or from the given book alone.
    std::vector<ContentPtr> GetContentsByIds(const QStringList& ids, const PublicationPtr& publication = nullptr) const;
    /// Without the prepended and appended ones.
    std::vector<BookDefinitionChapter> GetPublicationChapters() const;
    /// One per book; null for a book without a media list.
    std::vector<const BookContentData*> GetPubliationsContentData() const;

    bool HasContent() const;
    bool HasDefinitions() const;
};

using PublicationSeriesPtr = std::shared_ptr<PublicationSeries>;

struct PublicationDefinitionViewModels {
    PublicationPtr publication;
};

struct PublicationSeriesDefinitionViewModels {
    QString seriesTitle = "";
    QString seriesSubtitle = "";
    QString color = "";
};

} // namespace OZEL::Meta
