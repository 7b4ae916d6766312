#pragma once

#include <QImage>

#include <memory>

namespace Vision {

struct FramePyramid;

/// A camera picture, made ready for searching and tracking. Cheap to copy and safe to share between threads.
struct Frame {
    /// `colours` may be a smaller copy of a grey `picture` in colour.
    explicit Frame(const QImage& picture, const QImage& colours = {});

    std::shared_ptr<const FramePyramid> pyramid;
};

} // namespace Vision
