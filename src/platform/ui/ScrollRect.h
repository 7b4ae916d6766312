#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

/// Moves a content rectangle inside a viewport by drag and wheel. Content smaller than the viewport rests where its
/// pivot says. The viewport is the component's own object unless set, and the scene gives it `clip: true`.
///
/// The drag handlers are public and virtual, so that a subclass can rewrite a drag and a child can hand one over.
class ScrollRect : public Component, public IDragHandler, public IWheelHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* content READ Content WRITE SetContent)
    Q_PROPERTY(Platform::SceneObject* viewport READ Viewport WRITE SetViewport)
    Q_PROPERTY(bool horizontal MEMBER _horizontal)
    Q_PROPERTY(bool vertical MEMBER _vertical)
    Q_PROPERTY(MovementType movementType READ Movement WRITE SetMovement)
    Q_PROPERTY(bool inertia READ Inertia WRITE SetInertia)
    /// The seconds in which an overshoot shrinks to about a third.
    Q_PROPERTY(double elasticity MEMBER _elasticity)
    /// The share of a fling's speed that is left after a second.
    Q_PROPERTY(double decelerationRate MEMBER _decelerationRate)
    /// Units for each notch of the wheel; 0 leaves the wheel to whatever lies around this view.
    Q_PROPERTY(double wheelStep MEMBER _wheelStep)

public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Q_ENUM(MovementType)

    SceneObject* Content() const { return _content; }
    void SetContent(SceneObject* content) { _content = content; }
    SceneObject* Viewport() const { return _viewport ? _viewport.data() : Object(); }
    void SetViewport(SceneObject* viewport) { _viewport = viewport; }

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType movement) { _movement = movement; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    /// In units per second.
    QPointF Velocity() const { return _velocity; }
    void SetVelocity(QPointF velocity) { _velocity = velocity; }
    virtual void StopMovement() { _velocity = {}; }

    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right.
    QPointF NormalizedPosition() const;
    void SetNormalizedPosition(QPointF position);
    void SetHorizontalNormalizedPosition(qreal position) { ScrollTo(position, Qt::Horizontal); }
    Q_INVOKABLE void SetVerticalNormalizedPosition(qreal position) { ScrollTo(position, Qt::Vertical); }
    /// Scrolls just so far that this rectangle of an item in the content, in the item's own coordinates, is in view:
    /// the caret of a field being typed in, for one.
    Q_INVOKABLE void Reveal(QQuickItem* item, QRectF rect);

    void OnInitializePotentialDrag(const PointerEvent&) override { _velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

signals:
    /// Once in each frame in which the content has moved.
    void scrolled();

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The content in the viewport's coordinates, padded to at least the viewport's size.
    QRectF ContentBounds() const;
    /// How far the content, moved by this much, would have to go back to cover the viewport.
    QPointF Overshoot(QPointF movement) const;
    QPointF AlongAxes(QPointF movement) const;
    void MoveBy(QPointF movement);
    void ScrollTo(qreal normalized, Qt::Orientation axis);
    void Coast(double seconds);

    QPointer<SceneObject> _content;
    QPointer<SceneObject> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    bool _inertia = true;
    double _elasticity = 0.1;
    double _decelerationRate = 0.135;
    double _wheelStep = 72;

    bool _dragging = false;
    bool _springing = false;
    QPointF _pointerStart;
    QPointF _contentStart;
    QPointF _velocity;
    QPointF _lastPosition;
};

} // namespace Platform
