#pragma once

#include "platform/vision/recognition/Frame.h"

#include <QPolygonF>

#include <optional>

namespace Vision {

struct Alignment;

using PageId = int;

/// An open book.
constexpr size_t MOST_PAGES_AT_ONCE = 2;

/// A page as it lies in one frame. Cheap to copy and safe to share between threads.
class Sighting {
public:
    Sighting(PageId page, Alignment alignment);

    PageId Page() const { return _page; }

    /// Top left, top right, bottom right and bottom left, in pixels of the camera's picture. They may lie outside it.
    QPolygonF Corners() const;
    QSize PictureSize() const;

    /// Whether both claim the same sheet of paper.
    bool Overlaps(const Sighting& other) const;

    /// Of two sightings that overlap, the one with the higher score explains more of the frame.
    float Score() const;
    int MatchingTiles() const;

    /// Whether enough of the page matches to announce it. Never of a followed one, which needs only support.
    bool IsProven() const;

    /// Whether so much of the page matches that no other could do better.
    bool IsCertain() const;

    /// Whether some of the print in view is unlike the page's, or missing from it.
    bool IsContradicted() const;

    /// How the page's tiles lie in the frame.
    const Alignment& Aligned() const { return *_alignment; }

    /// The page in a later frame, if it is still there. Far quicker than a search, and free of drift: the motion
    /// between the frames only says where to compare with the page's own picture.
    std::optional<Sighting> FollowInto(const Frame& frame) const;

private:
    PageId _page;
    std::shared_ptr<const Alignment> _alignment;
};

} // namespace Vision
