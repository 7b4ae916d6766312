#pragma once

#include <QPointF>
#include <QPointer>

namespace Platform {

class SceneObject;

/// One finger, or the mouse. Points are screen pixels with y pointing up.
struct PointerEvent {
    static constexpr int MOUSE_ID = -1;

    int pointerId = MOUSE_ID;
    QPointF position;
    /// The movement since the last drag event. At the beginning of a drag that is the way since the press; at its end
    /// it is zero.
    QPointF delta;
    QPointF pressPosition;
    /// In notches of the wheel; y is positive away from the user.
    QPointF wheelDelta;
    Qt::KeyboardModifiers modifiers;
    /// 2 for the second click of a double click.
    int clickCount = 0;
    /// The topmost object under the pointer.
    QPointer<SceneObject> target;
};

// A component takes part in pointer input by implementing some of these. An event goes to the nearest object, from the
// one under the pointer upwards, that has enabled components with the interface, and there to each of them.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Also when another object takes the pointer over for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told for the object under the pointer and for all above it. A finger enters when it comes down or slides in.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

/// Each finger is a stream of its own.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// False passes the event on upwards.
    virtual bool OnWheel(const PointerEvent& event) = 0;
};

} // namespace Platform
