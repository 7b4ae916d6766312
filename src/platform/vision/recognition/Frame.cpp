#include "platform/vision/recognition/Frame.h"

#include "platform/vision/matching/FramePyramid.h"

namespace Vision {

Frame::Frame(const QImage& picture) : pyramid(std::make_shared<FramePyramid>(picture)) {}

} // namespace Vision
