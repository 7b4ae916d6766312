#pragma once

#include "app/content/model/ContentType.h"
#include "app/content/model/Picture.h"
#include "app/content/model/Publication.h"

#include <QStringList>

namespace OZEL::Meta {

/// One media item. Its file names come from the server: resolve them with IOConfig::FindMediaFile.
struct Content {
    /// The name of a ContentType, or anything else that the file says.
    QString type = "";
    QString id;
    QString title;
    QString description;
    /// A file in the book's media folder, or the address of a web link or web video.
    QString filename;
    QString previewImage;
    QString subtitlesFilename;
    std::vector<VONK::Library::Media::PictureViewer::Picture> pictures;

    /// The book that it belongs to, set on loading.
    PublicationPtr publication;

    void MapJson(auto& map)
    {
        map("type", type);
        map("id", id);
        map("title", title);
        map("description", description);
        map("filename", filename);
        map("previewImage", previewImage);
        map("subtitlesFilename", subtitlesFilename);
        map("pictures", pictures);
    }
};

using ContentPtr = std::shared_ptr<Content>;

struct ChapterContent {
    QString chaptername = "";
    QStringList contentIds;

    void MapJson(auto& map)
    {
        map("chaptername", chaptername);
        map("contentIds", contentIds);
    }
};

/// A book's media list, "content.json".
struct BookContentData {
    std::vector<ChapterContent> chapters;
    std::optional<std::vector<ContentPtr>> contents;

    ContentPtr GetContentById(const QString& id) const;
    /// In the order of the ids; one without a content adds nothing.
    std::vector<ContentPtr> GetContentsByIds(const QStringList& ids) const;

    void MapJson(auto& map)
    {
        map("chapters", chapters);
        map("contents", contents);
    }
};

} // namespace OZEL::Meta
