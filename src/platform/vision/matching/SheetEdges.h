#pragma once

#include "platform/vision/matching/PageWarp.h"
#include "platform/vision/matching/Probe.h"

namespace Vision {

/// Edges of the page beyond which the sheet has already ended, while the sheet goes on past the opposite edge: along
/// nearly all of the one edge, where the page's outer tiles should be, the frame is much darker than the page, and
/// beyond the other lies paper. That is another page that shows the same table some lines further on. A hand or a
/// shadow can darken a whole edge of a small page too, but it does not push the sheet out past the other side.
/// `paper` is how much brighter or darker the frame shows the page than its own picture.
int EdgesOffSheet(const std::vector<Probe>& probes, float paper, const PageWarp& warp, const FramePyramid& frame);

/// Edges whose rows nearest them, as far as they are in view, lie on the desk: as light and as even as it is past the
/// sheet's sides, where the page's paper is seen to end. The page reaches past the end of the sheet in view, onto a
/// desk that may be as dark as an arm over the rest of it.
int EdgesOnDesk(const std::vector<Probe>& probes, float paper, const PageWarp& warp, const FramePyramid& frame);

} // namespace Vision
