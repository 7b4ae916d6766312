#pragma once

#include "platform/ui/ScrollRect.h"

namespace VONK::Library::UI {

/// A scroll view that a tap stops while it glides, that turns a short quick swipe into a strong fling, and that a swipe
/// along its glide speeds up. Reports the four stages of each touch.
class VKScrollRect : public Platform::ScrollRect {
    Q_OBJECT
    QML_ELEMENT
    /// A drag of fewer steps is a fast swipe.
    Q_PROPERTY(int maxDragFrames MEMBER _maxDragFrames)
    /// The same while the list still moved when the finger came down.
    Q_PROPERTY(int maxDragFramesAccelarationSwipe MEMBER _maxDragFramesAccelarationSwipe)

public:
    /// Real seconds after the finger came down at which a tap stops the list.
    static constexpr double TAP_STOP_SECONDS = 0.034;

    void OnInitializePotentialDrag(const Platform::PointerEvent& event) override;
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

signals:
    void dragInitialized(const QPointF& position);
    void dragStarted(const QPointF& position);
    void dragged(const QPointF& position);
    void dragEnded(const QPointF& position);

private:
    void Update() override;

    /// Adds a swipe of so many screen pixels to the velocity, after stopping what moves against it.
    QPointF Fling(QPointF swipe);
    Platform::Routine StopOnTap();

    Platform::RoutineHandle _tapAndHoldCR;
    QPointF _pointerDownPos;
    int _dragEventFrames = 0;
    int _maxDragFrames = 5;
    int _maxDragFramesAccelarationSwipe = 10;
    bool _isAccellerationSwipe = false;
    bool _waitForStopScrolling = false;
    bool _dragBegan = false;
    bool _dragEnded = false;
    QPointF _velocityFrom0FramesFastSwipe;
};

} // namespace VONK::Library::UI
