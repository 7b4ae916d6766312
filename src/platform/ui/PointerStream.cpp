/*
 * Turns one pointer's positions into press, hover, drag and click callbacks. Press picks the
 * receiving objects once, by walking up from the object it hits, and Move and Release keep to
 * these even when the pointer has left them. Each new position goes through Locate, which
 * refreshes the shared event before a callback sees it.
 */
#include "platform/ui/PointerStream.h"

#include "platform/ui/PointerTargets.h"

#include <QLineF>

namespace Platform {

void PointerStream::Press(QPointF position, int clickCount)
{
    _event.pressPosition = position;
    _event.delta = {};
    _event.clickCount = clickCount;
    Locate(position);

    _pressed = NearestWith<IPressHandler>(_event.target);
    _clickable = NearestWith<IClickHandler>(_event.target);
    _draggable = NearestWith<IDragHandler>(_event.target);
    Send(_pressed, &IPressHandler::OnPointerDown, _event);
    Send(_draggable, &IDragHandler::OnInitializePotentialDrag, _event);
}

void PointerStream::Move(QPointF position, qreal dragThreshold)
{
    // Taken before Locate overwrites the old position.
    _event.delta = position - _event.position;
    if (_event.delta.isNull())
        return;
    Locate(position);

    if (_dragging)
        Send(_draggable, &IDragHandler::OnDrag, _event);
    else if (_draggable && QLineF(_event.pressPosition, position).length() >= dragThreshold)
        BeginDrag();
}

void PointerStream::Release(bool cancelled)
{
    _event.delta = {};
    Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);

    // Hit again here, as OnPointerUp may have changed the scene. A click needs the same object as
    // at the press; two nulls match too, but Send then reaches nobody.
    const SceneObject* underPointer = NearestWith<IClickHandler>(HitTest(_root, _event.position));
    if (std::exchange(_clickable, nullptr) == underPointer && !cancelled)
        Send(underPointer, &IClickHandler::OnPointerClick, _event);

    const SceneObject* dragged = std::exchange(_draggable, nullptr);
    if (std::exchange(_dragging, false))
        Send(dragged, &IDragHandler::OnEndDrag, _event);
}

void PointerStream::Locate(QPointF position)
{
    _event.position = position;
    _event.target = HitTest(_root, position);
    Hover(_event.target);
}

void PointerStream::Hover(SceneObject* target)
{
    std::vector<QPointer<SceneObject>> hovered;
    for (; target; target = NextTarget(*target))
        hovered.emplace_back(target);
    // Stored before the callbacks run. An object destroyed since then is a null pointer in the old
    // list, and Send does nothing for it.
    const auto before = std::exchange(_hovered, hovered);

    for (const auto& object : before) {
        if (std::ranges::count(hovered, object) == 0)
            Send(object, &IHoverHandler::OnPointerExit, _event);
    }
    for (const auto& object : hovered) {
        if (std::ranges::count(before, object) == 0)
            Send(object, &IHoverHandler::OnPointerEnter, _event);
    }
}

void PointerStream::BeginDrag()
{
    _dragging = true;
    // The whole way since the press: from (0, 0) to (6, 8) it is (6, 8), not just the last step.
    _event.delta = _event.position - _event.pressPosition;

    // A button in a list lets go when the list begins to scroll.
    if (_pressed != _draggable)
        Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    // Without this, a drag that ends over the same button would also click it.
    _clickable = nullptr;
    Send(_draggable, &IDragHandler::OnBeginDrag, _event);
}

} // namespace Platform
