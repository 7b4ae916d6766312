#pragma once

#include "platform/ui/RectTransform.h"

namespace VONK::Library::UI {

/// Which edges of a rectangle lie inside or on those of another: beyond these there is nothing more to scroll to.
class InBoundsInfo {
public:
    static InBoundsInfo GetInBoundsInfo(const Platform::RectTransform& boundsRT,
                                        const Platform::RectTransform& targetRT)
    {
        InBoundsInfo info;
        info.GetInfo(boundsRT, targetRT);
        return info;
    }

    void GetInfo(const Platform::RectTransform& boundsRT, const Platform::RectTransform& targetRT)
    {
        // An elastic view comes to rest only close to its edge.
        constexpr qreal SLACK = 0.5;
        const QRectF bounds = boundsRT.Rect().adjusted(-SLACK, -SLACK, SLACK, SLACK);
        const QRectF target = targetRT.RectIn(boundsRT);
        _left = target.x() >= bounds.x();
        _bottom = target.y() >= bounds.y();
        _top = target.y() + target.height() <= bounds.y() + bounds.height();
        _right = target.x() + target.width() <= bounds.x() + bounds.width();
    }

    bool LeftIsInBounds() const { return _left; }
    bool BottomIsInBounds() const { return _bottom; }
    bool TopIsInBounds() const { return _top; }
    bool RightIsInBounds() const { return _right; }

private:
    bool _left = false;
    bool _bottom = false;
    bool _top = false;
    bool _right = false;
};

} // namespace VONK::Library::UI
