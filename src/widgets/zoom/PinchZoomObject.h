#pragma once

#include "platform/ui/ScrollRect.h"
#include "widgets/zoom/InBoundsInfo.h"
#include "widgets/zoom/TouchMarkers.h"

namespace VONK::Library::UI {

/// A scroll view whose content two fingers, or Ctrl and the wheel, can zoom. A drag that starts towards an edge which
/// is already in view goes to the scroll view around it. The screen has to switch multitouch on.
///
/// Each finger is a drag stream of its own, but a scroll view must see one pointer. So the streams, and the shift that
/// zooming gives the content, are summed up into a virtual one.
class PinchZoomObject : public Platform::ScrollRect {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PinchZoomMode zoomMode READ ZoomMode WRITE SetZoomMode)
    /// Coloured squares where the fingers are taken to be, for developers.
    Q_PROPERTY(bool visualizeTouches READ VisualizeTouches WRITE SetVisualizeTouches)
    /// The first child, unless set.
    Q_PROPERTY(Platform::SceneObject* pinchZoomTarget READ PinchZoomTarget WRITE SetPinchZoomTarget)
    /// What the content's edges are tested against: the view's own object, unless set.
    Q_PROPERTY(Platform::SceneObject* bordersRectTransform MEMBER _bordersRectTransform)
    Q_PROPERTY(qreal scaleMax MEMBER _scaleMax)
    Q_PROPERTY(qreal scaleMin MEMBER _scaleMin)
    Q_PROPERTY(qreal scaleInit MEMBER ScaleInit)
    /// The nearest one above, unless set.
    Q_PROPERTY(Platform::ScrollRect* parentScrollRect MEMBER _parentScrollRect)
    Q_PROPERTY(bool resetPositionOnWake READ ResetPositionOnWake WRITE SetResetPositionOnWake)
    Q_PROPERTY(double defaultMovePointToViewportCenterTime READ DefaultMovePointToViewportCenterTime WRITE
                   SetDefaultMovePointToViewportCenterTime)

public:
    enum class PinchZoomMode { PinchCenter, ScreenCenter };
    Q_ENUM(PinchZoomMode)

    PinchZoomMode ZoomMode() const { return _zoomMode; }
    void SetZoomMode(PinchZoomMode mode) { _zoomMode = mode; }
    bool VisualizeTouches() const { return _visualizeTouches; }
    void SetVisualizeTouches(bool visualize);
    Platform::SceneObject* PinchZoomTarget() const { return Content(); }
    void SetPinchZoomTarget(Platform::SceneObject* target) { SetContent(target); }
    bool ResetPositionOnWake() const { return _resetPositionOnWake; }
    void SetResetPositionOnWake(bool reset) { _resetPositionOnWake = reset; }
    double DefaultMovePointToViewportCenterTime() const { return _defaultMoveTime; }
    void SetDefaultMovePointToViewportCenterTime(double seconds) { _defaultMoveTime = seconds; }

    qreal Scale() const { return Content() ? Content()->LocalScale().x() : 1; }
    void SetScale(qreal scale);
    qreal ScaleMin() const { return _scaleMin; }
    void SetScaleMin(qreal scale);
    qreal ScaleMax() const { return _scaleMax; }
    void SetScaleMax(qreal scale);

    /// 0 at the smallest scale, 1 at the largest.
    qreal Zoom() const { return (Scale() - _scaleMin) / (_scaleMax - _scaleMin); }
    void SetZoom(qreal zoom) { SetScale(std::lerp(_scaleMin, _scaleMax, zoom)); }
    bool CanZoomIn() const { return Zoom() < 1; }
    bool CanZoomOut() const { return Zoom() > 0; }
    bool CanZoom() const { return CanZoomIn() || CanZoomOut(); }

    Q_INVOKABLE void ResetScale();
    /// Shows the content's centre.
    Q_INVOKABLE void ResetPosition();

    /// The point is in the content's own coordinates. A touch or a fling ends the move where it is.
    void MoveContentPointToViewportCenter(QPointF localPoint, bool autoCalculateScale = true);
    void MoveContentPointToViewportCenter(QPointF localPoint, double time, bool autoCalculateScale = true);
    void StopMovement() override;

    /// For each touch that begins or ends, anywhere on the screen.
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();

    void OnInitializePotentialDrag(const Platform::PointerEvent&) override {}
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;
    bool OnWheel(const Platform::PointerEvent& event) override;

    /// What ResetScale() returns to.
    qreal ScaleInit = 1;

signals:
    void pointerDownEvent();
    void dragBegan();
    void drag();
    void dragEnded();
    void zoomed();

private:
    /// The two oldest fingers on the screen.
    struct Pinch {
        std::pair<int, int> ids;
        QLineF span;

        static std::optional<Pinch> Now();
    };

    struct Move {
        QPointF from;
        QPointF to;
        double duration;
        double elapsed = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    Platform::SceneObject& Target();
    void CenterPivot();
    /// Both answer how far the virtual pointer has to move, in screen pixels.
    QPointF ZoomAbout(QPointF screenPoint, qreal ratio);
    QPointF StepPinch(const Pinch& pinch);
    QPointF ZoomCenter(QPointF pointerCenter) const;
    void AdvanceMove();

    Platform::PointerEvent AsVirtualPointer(Platform::PointerEvent event, QPointF movement);
    bool BelongsToParent(QPointF movement) const;
    bool IsForwarding() const { return _sendEventsToParent && _parentScrollRect; }

    PinchZoomMode _zoomMode = PinchZoomMode::PinchCenter;
    bool _visualizeTouches = true;
    bool _started = false;
    QPointer<Platform::SceneObject> _bordersRectTransform;
    qreal _scaleMax = 2;
    qreal _scaleMin = 1;
    QPointer<ScrollRect> _parentScrollRect;
    bool _resetPositionOnWake = true;
    double _defaultMoveTime = 0.2;

    std::optional<TouchMarkers> _markers;
    std::optional<Pinch> _pinch;
    std::optional<Move> _move;
    bool _sendEventsToParent = false;
    QPointF _dragPosition;
    int _dragEventCounts = 0;
};

} // namespace VONK::Library::UI
