/*
 * Turns mouse, wheel, key and touch gestures into Qt events for the stage's window, and steps the
 * stage one frame after each so that the app can react before the next. Taps and drags are built
 * from Press, MoveTo and Release, which keep the pointer's state in _mouse and _buttons for
 * SendMouse. Touch compares its argument with the fingers of the call before.
 */
#include "support/Reader.h"

#include <QtTest/QtTest>

namespace Testing {

namespace {

QPointingDevice* TouchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

} // namespace

void Reader::TapAt(QPointF point)
{
    Press(point);
    Release();
}

void Reader::Drag(const Target& target, QPointF by, double seconds)
{
    DragFrom(Reach(target), by, seconds);
}

void Reader::DragFrom(QPointF from, QPointF by, double seconds)
{
    // The default 0.3 s makes 18 moves, the last one at from + by. Even a drag of no duration gets
    // two, so it passes a midpoint.
    const int frames = std::max(2, qRound(seconds / Stage::FRAME));
    Press(from);
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(from + by * frame / frames);
    Release();
}

void Reader::Wheel(QPointF point, double notches, Qt::KeyboardModifiers modifiers)
{
    // A notch is 120 units of angle: -2 notches give -240, half a notch 60.
    const QPoint angle(0, qRound(notches * int(QWheelEvent::DefaultDeltasPerStep)));
    QWheelEvent event(point, point, {}, angle, _buttons, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&_stage.Window(), &event);
    _stage.Step();
}

void Reader::Type(const QString& text)
{
    for (const QChar character : text) {
        // Only a newline carries a real key code. Other characters arrive as text alone.
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &_stage.Window(), key, QString(character), Qt::NoModifier);
        _stage.Step();
    }
}

void Reader::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&_stage.Window(), key, modifiers);
    _stage.Step();
}

void Reader::Press(QPointF point)
{
    _mouse = point;
    _buttons = Qt::LeftButton;
    SendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
}

void Reader::MoveTo(QPointF point)
{
    _mouse = point;
    SendMouse(QEvent::MouseMove, Qt::NoButton);
}

void Reader::Release()
{
    // Changed before sending, because a release event lists the buttons that are still down
    // afterwards.
    _buttons = {};
    SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton);
}

void Reader::SendMouse(QEvent::Type type, Qt::MouseButton button)
{
    QMouseEvent event(type, _mouse, _mouse, button, _buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&_stage.Window(), &event);
    _stage.Step();
}

void Reader::Touch(const std::map<int, QPointF>& fingers)
{
    auto sequence = QTest::touchEvent(&_stage.Window(), TouchScreen(), false);
    // With fingers 1 and 2 down, a call with 2 and 3 releases 1 at its last point, moves 2 and
    // presses 3.
    for (const auto& [id, point] : _fingers) {
        if (!fingers.contains(id))
            sequence.release(id, point.toPoint());
    }
    for (const auto& [id, point] : fingers)
        _fingers.contains(id) ? sequence.move(id, point.toPoint()) : sequence.press(id, point.toPoint());
    sequence.commit(false);
    _fingers = fingers;
    _stage.Step();
}

void Reader::CancelTouches()
{
    QTouchEvent event(QEvent::TouchCancel, TouchScreen());
    QCoreApplication::sendEvent(&_stage.Window(), &event);
    // Forgotten here, so the next Touch presses its fingers anew instead of moving them.
    _fingers.clear();
    _stage.Step();
}

} // namespace Testing
