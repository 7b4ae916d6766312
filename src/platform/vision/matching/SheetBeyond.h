#pragma once

#include "platform/vision/matching/PageWarp.h"
#include "platform/vision/matching/Probe.h"

namespace Vision {

/// How the frame shows the page's paper and how deep its darkest print, as its matching tiles see them.
struct SheetLook {
    float paper;
    float ink;
};

/// Edges of the page past which its own sheet goes on, unbroken and printed as the page is, while the desk or
/// nothing lies beyond the others: the page is laid over part of a larger one, which shows the same table or
/// paragraphs some lines further on.
int EdgesWithinSheet(const std::vector<Probe>& probes, const SheetLook& sheet, const PageWarp& warp,
                     const FramePyramid& frame);

} // namespace Vision
