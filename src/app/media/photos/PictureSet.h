#pragma once

#include "app/content/model/Picture.h"

#include <vector>

namespace VONK::Library::Media::PictureViewer {

/// What the photo viewer is navigated to with, under "contentViewModel".
struct PictureSet {
    QString title;
    std::vector<Picture> pictures;
};

} // namespace VONK::Library::Media::PictureViewer
