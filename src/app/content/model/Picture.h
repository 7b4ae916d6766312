#pragma once

#include <QString>

namespace VONK::Library::Media::PictureViewer {

/// One picture of a gallery. The photo viewer reads the two paths.
struct Picture {
    QString imageFilename;
    QString imageFilepath;
    QString previewImageFilename;
    QString previewImageFilepath;
    QString title;
    QString subtitle;

    void MapJson(auto& map)
    {
        map("imageFilename", imageFilename);
        map("imageFilepath", imageFilepath);
        map("previewImageFilename", previewImageFilename);
        map("previewImageFilepath", previewImageFilepath);
        map("title", title);
        map("subtitle", subtitle);
    }
};

} // namespace VONK::Library::Media::PictureViewer
