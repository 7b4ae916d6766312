#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/ScrollRect.h"

namespace VONK::UI {

/// Scrolls a vertical list to one of its rows. The content and the visible area need their pivots on their top edges.
class ScrollRectFocusSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FocusMode focusMode MEMBER _focusMode)
    Q_PROPERTY(Platform::ScrollRect* scrollRect MEMBER _scrollRect)
    /// The scroll view's viewport, unless set.
    Q_PROPERTY(Platform::SceneObject* visibleArea MEMBER _visibleArea)
    Q_PROPERTY(bool animated MEMBER _animated)
    /// Kept free below a row that is brought to the bottom.
    Q_PROPERTY(qreal bottomPadding MEMBER _bottomPadding)

public:
    /// All but TopToTop scroll no further than it takes to show the whole row.
    enum class FocusMode { Undefined, IntoViewport, TopToTop };
    Q_ENUM(FocusMode)

    /// Acts at the end of the frame, when its layouts are done. A pinned row that those have pushed upwards first
    /// returns to where it is now.
    void SetFocusToElementVertically(Platform::SceneObject* targetRT, bool pinAtElementPosition = false);
    /// 1 is the top.
    Q_INVOKABLE void SetScrollRectNormalizedVerticalPosition(qreal value);

    /// Where the row of the last pinned call was in the visible area.
    QRectF targetRectInViewport;

private:
    /// How far a rectangle's edges lie inside those of the visible area.
    struct RectangleBorders {
        qreal top;
        qreal bottom;
    };

    Platform::SceneObject& VisibleArea() const { return _visibleArea ? *_visibleArea : *_scrollRect->Viewport(); }
    RectangleBorders BordersOf(const QRectF& rect) const;
    Platform::Routine SetFocusToButtonContentDelayed(QPointer<Platform::SceneObject> target, bool pinned);
    void ReturnToPin(const Platform::SceneObject& target);
    void BringIntoViewport(const Platform::SceneObject& target);
    void BringToScreen(const Platform::SceneObject& target, bool toTop);

    FocusMode _focusMode = FocusMode::Undefined;
    QPointer<Platform::ScrollRect> _scrollRect;
    QPointer<Platform::SceneObject> _visibleArea;
    bool _animated = false;
    qreal _bottomPadding = 0;
    Platform::Tween _focusPositionTween;
    Platform::RoutineHandle _pendingFocus;
};

} // namespace VONK::UI
