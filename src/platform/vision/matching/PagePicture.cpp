/*
 * Both getters keep only a weak pointer, so the caller's shared pointer is what keeps a set of
 * tiles alive.
 */
#include "platform/vision/matching/PagePicture.h"

#include "platform/vision/matching/Pictures.h"

namespace Vision {

std::shared_ptr<const PageTiles> PagePicture::Fine()
{
    std::shared_ptr tiles = _fine.lock();
    if (!tiles)
        _fine = tiles = std::make_shared<const PageTiles>(_grey);
    return tiles;
}

std::shared_ptr<const PageTiles> PagePicture::Coarse()
{
    std::shared_ptr tiles = _coarse.lock();
    if (!tiles) {
        cv::Mat coarse = _coarsePicture ? _coarsePicture() : cv::Mat();
        // Without a maker, or when it returns nothing, the picture is scaled down here.
        if (coarse.empty())
            coarse = Resized(_grey, COARSE_SCALE);
        _coarse = tiles = std::make_shared<const PageTiles>(std::move(coarse), COARSE_SCALE);
    }
    return tiles;
}

} // namespace Vision
