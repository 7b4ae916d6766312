#pragma once

#include "platform/Service.h"
#include "platform/ui/PointerStream.h"

#include <deque>
#include <map>

namespace Platform {

class Window;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. The mouse counts as one while its left button is down.
struct Touch {
    int id;
    TouchPhase phase;
    /// In screen pixels, y pointing up.
    QPointF position;
    QPointF delta;
};

/// Collects the window's pointer events and the back key, and hands them out at the start of each frame.
///
/// Qt Quick never sees a pointer event, so MouseArea, Flickable and pointer handlers do not work: components implement
/// the interfaces of PointerEvent.h. Keys go to the focused item as usual.
class Input : public QObject, public Service<Input> {
    Q_OBJECT

public:
    explicit Input(Window& window);

    /// This frame's touches, oldest first. One that has ended is still among them for the frame.
    const std::vector<Touch>& Touches() const { return _touches; }

    /// While off, only the first finger counts.
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    /// How many screen pixels a pointer moves before it drags.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

    void SetMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    void SetTouchEnabled(bool enabled) { _touchEnabled = enabled; }

    /// The topmost object at a screen point that handles pointers or blocks them.
    SceneObject* ObjectAt(QPointF screenPoint) const;

signals:
    /// The back key of a phone; Escape on a desktop.
    void backPressed();
    /// Before the object, which may be null, is told.
    void pointerPressed(Platform::SceneObject* target);

private:
    friend class Runtime;

    enum class Action { Press, Move, Release, Cancel, Wheel, Back };

    struct Report {
        Action action;
        int id = PointerEvent::MOUSE_ID;
        QPointF position;
        QPointF wheelDelta;
        Qt::KeyboardModifiers modifiers;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Collect(const QMouseEvent& event);
    void Collect(const QTouchEvent& event);
    void Collect(const QWheelEvent& event);
    void CancelPointers();

    void Dispatch();
    bool Take(const Report& report);
    void Deliver(const Touch& touch);
    void DeliverWheel(const Report& report);
    int CountClick(QPointF position);
    PointerStream& StreamOf(int id);

    QQuickItem& _root;
    std::deque<Report> _reports;
    std::vector<Touch> _touches;
    std::map<int, PointerStream> _streams;
    std::optional<QPointF> _hoverPosition;
    bool _multiTouch = true;
    bool _mouseEnabled = true;
    bool _touchEnabled = true;
    int _dragThreshold = 10;
    struct {
        double time = -1;
        QPointF position;
        int count = 0;
    } _lastPress;
};

} // namespace Platform
