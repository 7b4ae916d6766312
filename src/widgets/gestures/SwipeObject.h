#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"
#include "widgets/carousel/SwipeTracker.h"

namespace VONK::UI {

/// Recognises swipes on its object: a fast horizontal one while the finger is still down, any other by the way between
/// the beginning and the end of the drag. A drag raises at most one signal for each axis.
class SwipeObject : public Platform::Component, public Platform::IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    /// Both enums have an `All`, so a scene must name the enum too.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(SwipeDirection swipeDirection MEMBER _swipeDirection)
    Q_PROPERTY(SwipeMode swipeMode MEMBER _swipeMode)
    /// How far a fast swipe must go, in UI pixels; only x counts.
    Q_PROPERTY(QPointF dragSpeedForPageSwitch MEMBER _dragSpeedForPageSwitch)
    Q_PROPERTY(double maxTimeForFastSwipePageSwitch MEMBER _maxTimeForFastSwipePageSwitch)
    /// In UI pixels.
    Q_PROPERTY(qreal minSwipeDistance MEMBER _minSwipeDistance)

public:
    enum class SwipeDirection { None, Horizontal, Vertical, All };
    Q_ENUM(SwipeDirection)
    enum class SwipeMode { SpeedWhileDragging, DistanceBetweenUpAndDown, All };
    Q_ENUM(SwipeMode)

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

signals:
    void swipeLeft();
    void swipeRight();
    void swipeUp();
    void swipeDown();

protected:
    void Start() override;
    virtual void SwipeDetected();
    virtual bool SwipeHorizontalOnDragSpeedTest(const Library::UI::SwipeTracker& drag);

private:
    bool Recognises(SwipeDirection axis) const
    {
        return _swipeDirection == axis || _swipeDirection == SwipeDirection::All;
    }
    bool Uses(SwipeMode mode) const { return _swipeMode == mode || _swipeMode == SwipeMode::All; }
    bool PassesSpeedTest(QPointF movement);
    bool PassesDistanceTest(QPointF way);

    SwipeDirection _swipeDirection = SwipeDirection::All;
    SwipeMode _swipeMode = SwipeMode::All;
    QPointF _dragSpeedForPageSwitch{40, 40};
    double _maxTimeForFastSwipePageSwitch = 0.2;
    qreal _minSwipeDistance = 40;

    QPointF _pressDownPosition;
    Library::UI::SwipeTracker _drag;
    bool _swipeDetected = false;
    /// -1, 0 or 1 for each axis.
    QPoint _direction;
};

} // namespace VONK::UI
