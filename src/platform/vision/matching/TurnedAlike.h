#pragma once

#include "platform/vision/matching/PageWarp.h"

#include <optional>
#include <span>

namespace Vision {

struct Vote;

/// Votes for a page that turn it alike, and how strongly they speak for it, in the terms in which a ballot weighs a
/// page: each vote's weight times the root of the weight of those that agree with it.
struct AlikeGroup {
    Anchors seeds;
    float strength = 0;
};

/// Seeds for a page tilted so steeply that its votes disagree on its size even where they are neighbours: seen at
/// 40 degrees or more, it is magnified unequally along its lines and across them, and a bulge bends that further.
/// They still agree on how the page is turned, and one affine map, which foreshortens the page as a sheet can be,
/// must take all of them to where the frame sees them.
std::optional<AlikeGroup> TurnedAlike(std::span<const Vote> votes);

/// At least the strength of any group that `TurnedAlike` can find among the votes, and cheap to work out; 0 where that
/// is no more than `least`.
float MostAlikeStrength(std::span<const Vote> votes, float least);

} // namespace Vision
