/*
 * Turns window events into touches that last a frame and into calls on pointer streams. The event
 * filter only queues reports; Dispatch ages the touches of the last frame, takes reports from the
 * front for as long as Take accepts them, and then delivers hover, touches, wheel turns and at
 * most one back press. A report that has to wait holds up all behind it, so order is kept across
 * frames. Each pointer id has a stream of its own, which outlives the frame.
 */
#include "platform/ui/Input.h"

#include "platform/scene/Time.h"
#include "platform/ui/PointerTargets.h"
#include "platform/ui/Window.h"

namespace Platform {

namespace {

constexpr double DOUBLE_CLICK_TIME = 0.35;

bool IsOver(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool IsBackKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back;
}

} // namespace

Input::Input(Window& window) : _root(*window.Screen())
{
    window.installEventFilter(this);
}

SceneObject* Input::ObjectAt(QPointF screenPoint) const
{
    return HitTest(_root, screenPoint);
}

bool Input::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        Collect(static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends this on top of the second click's normal press, so nothing is lost here;
        // CountClick finds double clicks itself.
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        Collect(static_cast<QTouchEvent&>(*event));
        break;
    case QEvent::TouchCancel:
        CancelPointers();
        break;
    case QEvent::Wheel:
        Collect(static_cast<QWheelEvent&>(*event));
        break;
    case QEvent::KeyPress:
        if (!IsBackKey(static_cast<QKeyEvent&>(*event)))
            return false;
        // Holding the key down counts as one back press; the repeats are swallowed.
        if (!static_cast<QKeyEvent&>(*event).isAutoRepeat())
            _reports.push_back({Action::Back});
        break;
    default:
        return false;
    }
    // Also reached while the mouse or touch is switched off, so Qt Quick does not get those events
    // either.
    event->accept();
    return true;
}

void Input::Collect(const QMouseEvent& event)
{
    if (!_mouseEnabled)
        return;
    const QPointF position = FlipScreenY(event.position());
    if (event.type() == QEvent::MouseMove)
        _reports.push_back({.action = Action::Move, .position = position});
    else if (event.button() == Qt::LeftButton)
        _reports.push_back({.action = event.isBeginEvent() ? Action::Press : Action::Release, .position = position});
}

void Input::Collect(const QTouchEvent& event)
{
    if (!_touchEnabled)
        return;
    for (const QEventPoint& point : event.points()) {
        // A finger that rests while another moves is reported as a move too, but by no distance,
        // which leaves its touch stationary.
        const Action action = point.state() == QEventPoint::Pressed    ? Action::Press
                              : point.state() == QEventPoint::Released ? Action::Release
                                                                       : Action::Move;
        _reports.push_back({action, point.id(), FlipScreenY(point.position())});
    }
}

void Input::Collect(const QWheelEvent& event)
{
    if (_mouseEnabled) {
        // Dividing by Qt's units per step makes one notch of a common wheel 1.
        _reports.push_back({.action = Action::Wheel,
                            .position = FlipScreenY(event.position()),
                            .wheelDelta = QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep,
                            .modifiers = event.modifiers()});
    }
}

void Input::CancelPointers()
{
    _reports.push_back({Action::Cancel});
}

void Input::Dispatch()
{
    // Touches that ended stayed in the list through the last frame for those who poll, and go only
    // now.
    std::erase_if(_touches, IsOver);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // The touches are complete before the first handler runs, so that a handler may poll them.
    while (!_reports.empty() && Take(_reports.front()))
        _reports.pop_front();

    // Only the latest hover position is kept, so many mouse moves between two frames reach the
    // stream as one.
    if (const auto position = std::exchange(_hoverPosition, std::nullopt))
        StreamOf(PointerEvent::MOUSE_ID).Move(*position, _dragThreshold);
    for (const Touch& touch : _touches)
        Deliver(touch);

    // Looks at the front only: a wheel turn behind a press that has to wait stays behind it.
    while (!_reports.empty() && _reports.front().action == Action::Wheel) {
        DeliverWheel(_reports.front());
        _reports.pop_front();
    }
    // A second back press stays queued for the next frame.
    if (!_reports.empty() && _reports.front().action == Action::Back) {
        _reports.pop_front();
        Guarded([this] { emit backPressed(); });
    }
}

// False leaves the report for later: a touch begins or ends in a frame of its own, so that polling misses nothing.
bool Input::Take(const Report& report)
{
    // These change no touch. Refusing them ends the loop in Dispatch, which handles them once the
    // touches are delivered.
    if (report.action == Action::Wheel || report.action == Action::Back)
        return false;

    if (report.action == Action::Cancel) {
        // A touch that began in this frame has to be seen as begun first, so the cancel waits a
        // frame.
        if (std::ranges::count(_touches, TouchPhase::Began, &Touch::phase) > 0)
            return false;
        for (Touch& touch : _touches)
            touch.phase = IsOver(touch) ? touch.phase : TouchPhase::Canceled;
        return true;
    }

    const auto touch = std::ranges::find(_touches, report.id, &Touch::id);
    if (touch == _touches.end()) {
        // With multi-touch off, a finger gets in only when no other touch is still going on.
        if (report.action == Action::Press && (_multiTouch || std::ranges::all_of(_touches, IsOver)))
            _touches.push_back({report.id, TouchPhase::Began, report.position});
        else if (report.id == PointerEvent::MOUSE_ID)
            _hoverPosition = report.position;
        // Moves and releases of a finger that was not let in, or whose touch was cancelled and
        // removed, end here without effect.
        return true;
    }
    // A quick tap may queue press and release together: the press gives Began in this frame, the
    // release waits and gives Ended in the next. A new press with the same id likewise waits until
    // the old touch is gone.
    if (touch->phase == TouchPhase::Began || IsOver(*touch))
        return false;

    // Adds up all moves of the frame: from x 10 to 13 and then 18 gives a delta of 8.
    touch->delta += report.position - std::exchange(touch->position, report.position);
    if (report.action == Action::Release)
        touch->phase = TouchPhase::Ended;
    else if (!touch->delta.isNull())
        touch->phase = TouchPhase::Moved;
    return true;
}

void Input::Deliver(const Touch& touch)
{
    PointerStream& stream = StreamOf(touch.id);
    if (touch.phase == TouchPhase::Began) {
        // Comes before the stream's press, so an input field elsewhere gives up its focus before
        // the new target reacts.
        Guarded([&] { emit pointerPressed(ObjectAt(touch.position)); });
        stream.Press(touch.position, CountClick(touch.position));
        return;
    }

    // Also done for a touch that is over, so the stream knows the last position before the
    // release.
    stream.Move(touch.position, _dragThreshold);
    if (!IsOver(touch))
        return;
    stream.Release(touch.phase == TouchPhase::Canceled);
    // A lifted finger hovers over nothing, so its stream is ended and dropped. The mouse keeps its
    // stream and goes on hovering.
    if (touch.id != PointerEvent::MOUSE_ID) {
        stream.Leave();
        _streams.erase(touch.id);
    }
}

void Input::DeliverWheel(const Report& report)
{
    const PointerEvent event{.position = report.position,
                             .wheelDelta = report.wheelDelta,
                             .modifiers = report.modifiers,
                             .target = ObjectAt(report.position)};
    bool handled = false;
    // Goes from target to target until one handles the event. All wheel handlers on the same
    // object are called, even after one of them has handled it.
    for (SceneObject* object = event.target; object && !handled; object = NextTarget(*object)) {
        for (const auto& component : HandlersOn<IWheelHandler>(object))
            Guarded([&] { handled |= dynamic_cast<IWheelHandler&>(*component).OnWheel(event); });
    }
}

int Input::CountClick(QPointF position)
{
    // Each press is compared with the one before, so three presses 0.3 seconds apart on one spot
    // count 1, 2, 3. At a drag threshold of 10 they may lie 20 pixels apart. The initial time of
    // -1 keeps the very first press from counting as a repeat.
    const bool repeats = Time::Unscaled() - _lastPress.time <= DOUBLE_CLICK_TIME
                         && QLineF(_lastPress.position, position).length() <= 2 * _dragThreshold;
    _lastPress = {Time::Unscaled(), position, repeats ? _lastPress.count + 1 : 1};
    return _lastPress.count;
}

PointerStream& Input::StreamOf(int id)
{
    // Makes a stream only for an id that has none. References into a std::map stay valid while
    // other entries come and go, so callers may hold on to the result.
    return _streams.try_emplace(id, id, _root).first->second;
}

} // namespace Platform
