#pragma once

#include "support/Stage.h"

namespace Testing {

/// Something on the screen, named the way a test knows it.
struct Target {
    /// A path of objectNames: "Header/MenuButton".
    Target(const char* path) : path(QString::fromUtf8(path)) {}
    Target(QString path) : path(std::move(path)) {}

    QString path;
    QString text;
};

/// A label that says exactly this, or failing that one that contains it; anywhere, or inside an object.
Target Text(const QString& text, const QString& inside = {});

/// The person in front of the screen: looks, taps, drags and types through the window's real input. Points are window
/// pixels, with y pointing down.
///
/// An action on a target first waits until it can be seen, stands still and would really get the tap, and scrolls to it
/// if need be. When that never happens it throws, and leaves a screenshot named after the test.
class Reader {
public:
    explicit Reader(Stage& stage) : _stage(stage) {}

    /// Shown, not transparent, on the screen, and not under something that blocks pointers.
    bool Sees(const Target& target) const { return FindVisible(target) != nullptr; }
    QQuickItem* WaitFor(const Target& target, double timeoutSeconds = 30);
    void WaitUntilGone(const Target& target, double timeoutSeconds = 30);
    /// The texts of all labels that can be seen.
    QStringList VisibleTexts() const;

    /// The point at which a tap would land on the target.
    QPointF Reach(const Target& target);

    void Tap(const Target& target) { TapAt(Reach(target)); }
    void TapAt(QPointF point);
    void Drag(const Target& target, QPointF by, double seconds = 0.3);
    void DragFrom(QPointF from, QPointF by, double seconds = 0.3);
    /// Negative notches scroll down.
    void Wheel(QPointF point, double notches, Qt::KeyboardModifiers modifiers = {});

    void Type(const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void PressBack() { PressKey(Qt::Key_Escape); }

    // The mouse, step by step. Each takes one frame.
    void Press(QPointF point);
    void MoveTo(QPointF point);
    void Release();

    /// Says where all fingers are now, by their ids, and takes one frame: new ones come down, missing ones lift.
    void Touch(const std::map<int, QPointF>& fingers);
    void CancelTouches();

    /// A mouse button or a finger is down.
    bool IsHolding() const { return _buttons != Qt::NoButton || !_fingers.empty(); }

private:
    QList<QQuickItem*> Candidates(const Target& target) const;
    QQuickItem* FindVisible(const Target& target) const;
    void ScrollTowards(const Target& target);
    void SendMouse(QEvent::Type type, Qt::MouseButton button);
    [[noreturn]] void Fail(const QString& problem, const Target& target);

    Stage& _stage;
    QPointF _mouse;
    Qt::MouseButtons _buttons;
    std::map<int, QPointF> _fingers;
};

} // namespace Testing
