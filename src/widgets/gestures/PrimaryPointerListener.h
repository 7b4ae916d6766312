#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils {

/// Follows the first finger, or the mouse, wherever it is on the screen and whatever takes its events. A gesture whose
/// press it has not seen is ignored, so the tap that opens a pop-up does not close it too.
class PrimaryPointerListener : public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    struct Gesture {
        int touchId;
        QPointF downPosition;
        bool downInside;
        bool wasDragged = false;
    };

    virtual void OnPressed(const Gesture& /*gesture*/) {}
    virtual void OnDragBegan(const Gesture& /*gesture*/, QPointF /*way*/) {}
    /// In every later frame until the release.
    virtual void OnDragged(const Gesture& /*gesture*/) {}
    virtual void OnReleased(const Gesture& /*gesture*/, bool /*inside*/) {}

private:
    void Update() override;
    void OnDisable() override { _gesture.reset(); }

    std::optional<Gesture> _gesture;
};

} // namespace VONK::Library::Utils
