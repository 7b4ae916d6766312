#pragma once

#include "platform/vision/matching/Alignment.h"
#include "platform/vision/matching/PagePicture.h"

namespace Vision {

/// Lays a page's picture over a frame in tiles of the size that suits the view. Where the page is seen small or
/// blurred, tiles of its fine print match poorly, and the same tiles cut from the picture at half its size do better.
std::optional<Alignment> AlignPicture(PagePicture& page, std::shared_ptr<const FramePyramid> frame,
                                      const std::vector<Anchors>& seeds);

} // namespace Vision
