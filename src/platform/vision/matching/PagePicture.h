#pragma once

#include "platform/vision/matching/PageTiles.h"

#include <functional>
#include <memory>

namespace Vision {

/// A page's picture and the tiles cut from it at the two sizes that alignment uses. One search may check a page more
/// than once, and decoding its picture and cutting it into tiles is a good part of that. Tiles are made again only
/// when no alignment holds on to them any more: each set is far larger than the picture.
class PagePicture {
public:
    static constexpr float COARSE_SCALE = 0.5f;

    /// `coarse`, where given, makes the picture at `COARSE_SCALE` as Resized() does, or has it at hand.
    explicit PagePicture(cv::Mat grey, std::function<cv::Mat()> coarse = {})
        : _grey(std::move(grey)), _coarsePicture(std::move(coarse))
    {}

    cv::Size Size() const { return _grey.size(); }
    std::shared_ptr<const PageTiles> Fine();
    /// Cut from the picture at `COARSE_SCALE` of its size.
    std::shared_ptr<const PageTiles> Coarse();

private:
    cv::Mat _grey;
    std::function<cv::Mat()> _coarsePicture;
    std::weak_ptr<const PageTiles> _fine, _coarse;
};

} // namespace Vision
