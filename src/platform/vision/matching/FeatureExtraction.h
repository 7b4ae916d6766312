#pragma once

#include "platform/vision/matching/Feature.h"

namespace Vision {

/// A blob in a line of text faces up about as much as down. It is enough for one side of a match to try both.
enum class Facing { Strongest, EveryLikely };

class ScaleSpace;

/// Describes up to `blobLimit` blobs of a grey picture, regardless of their rotation, size and lighting.
std::vector<Feature> ExtractFeatures(const cv::Mat& grey, size_t blobLimit, Facing facing);

/// Describes the blobs of a built scale space that are ranked from `skipped` up to `limit`.
std::vector<Feature> ExtractFeatures(const ScaleSpace& space, size_t skipped, size_t limit, Facing facing);

} // namespace Vision
