#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

/// Turns the presses, moves and releases of one finger, or of the mouse, into events for the objects under it.
class PointerStream {
public:
    PointerStream(int pointerId, QQuickItem& root) : _root(root) { _event.pointerId = pointerId; }

    void Press(QPointF position, int clickCount);
    void Move(QPointF position, qreal dragThreshold);
    /// A cancelled pointer ends its press and its drag, but does not click.
    void Release(bool cancelled);
    void Leave() { Hover(nullptr); }

private:
    void Locate(QPointF position);
    void Hover(SceneObject* target);
    void BeginDrag();

    QQuickItem& _root;
    PointerEvent _event;
    std::vector<QPointer<SceneObject>> _hovered;
    QPointer<SceneObject> _pressed;
    QPointer<SceneObject> _clickable;
    QPointer<SceneObject> _draggable;
    bool _dragging = false;
};

} // namespace Platform
