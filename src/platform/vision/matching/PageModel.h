#pragma once

#include "platform/vision/matching/Feature.h"

#include <QByteArray>

namespace Vision {

/// What the engine keeps of a page's picture.
struct PageModel {
    std::vector<Feature> features;
    /// The grey picture that the features refer to. As a JPEG, a thousand of them fit into a phone's memory.
    QByteArray picture;
};

} // namespace Vision
