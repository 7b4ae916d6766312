#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace VONK::Library::UI {

/// Turns the three stripes of a menu button into a cross and back. The outer stripes are placed in the centre, with
/// anchored positions above and below it.
class AnimatedBurgerButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* stripe1RectTransform MEMBER _stripe1RectTransform)
    Q_PROPERTY(QQuickItem* stripe2Image MEMBER _stripe2Image)
    Q_PROPERTY(Platform::SceneObject* stripe3RectTransform MEMBER _stripe3RectTransform)
    /// The seconds that Toggle() takes.
    Q_PROPERTY(double animationSpeed MEMBER _animationSpeed)

public:
    /// Changes when an animation starts.
    bool IsInCloseState() const { return _isInCloseState; }

    Q_INVOKABLE void Toggle() { Animate(!_isInCloseState, _animationSpeed); }
    Q_INVOKABLE void AnimateToCloseState(double speed = 0.4) { Animate(true, speed); }
    Q_INVOKABLE void AnimateToBurgerState(double speed = 0.4) { Animate(false, speed); }
    Q_INVOKABLE void SetToCloseState() { Animate(true, 0); }
    Q_INVOKABLE void SetToBurgerState() { Animate(false, 0); }

private:
    void Awake() override { RememberStripes(); }
    void RememberStripes();
    void Animate(bool toCross, double seconds);

    QPointer<Platform::SceneObject> _stripe1RectTransform;
    QPointer<QQuickItem> _stripe2Image;
    QPointer<Platform::SceneObject> _stripe3RectTransform;
    double _animationSpeed = 0.4;
    std::optional<qreal> _stripe1OrgPosY;
    std::optional<qreal> _stripe3OrgPosY;
    bool _isInCloseState = false;
    Platform::Tween _animation;
};

} // namespace VONK::Library::UI
