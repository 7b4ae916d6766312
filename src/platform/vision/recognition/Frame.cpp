/*
 * Builds the pyramid here, where its type is complete; copied frames share it.
 */
#include "platform/vision/recognition/Frame.h"

#include "platform/vision/matching/FramePyramid.h"

namespace Vision {

Frame::Frame(const QImage& picture, const QImage& colours) : pyramid(std::make_shared<FramePyramid>(picture, colours))
{}

} // namespace Vision
