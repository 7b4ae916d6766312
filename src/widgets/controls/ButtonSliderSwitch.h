#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"
#include "platform/ui/PointerEvent.h"

namespace OZEL::Buttons {

class ButtonSliderSwitchThumb;

/// A switch with a left and a right state. The thumb's position is the state: right while its anchored x is above 0.
/// So the thumb is placed in the centre of the track, with its two borders on either side. It starts on the left.
class ButtonSliderSwitch : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Buttons::ButtonSliderSwitchThumb* thumbBehaviour MEMBER _thumbBehaviour)
    /// What moves: the thumb's own object, unless set.
    Q_PROPERTY(Platform::SceneObject* thumbImage MEMBER _thumbImage)

public:
    Q_INVOKABLE void OnClick() { SwitchState(); }
    Q_INVOKABLE void SwitchState();

    /// These two raise their signal at once, even when the state stays, and then slide.
    Q_INVOKABLE void SwitchToLeft();
    Q_INVOKABLE void SwitchToRight();

    /// These two neither slide nor raise a signal.
    Q_INVOKABLE void SetGFXStateToLeft() { Place(Side::Left); }
    Q_INVOKABLE void SetGFXStateToRight() { Place(Side::Right); }

    void PreviewSwitchToLeft() {}
    void PreviewSwitchToRight() {}

signals:
    void switchToLeftEvent();
    void switchToRightEvent();

private:
    friend class ButtonSliderSwitchThumb;

    enum class Side { Left, Right };

    void Awake() override;

    Platform::SceneObject* Thumb() const;
    QPointF Border(Side side) const;
    /// Logs a thumb that the scene has not linked.
    bool HasThumb() const;
    bool IsThumbRight() const;
    void Place(Side side);
    void Slide(Side side);
    void DragThumbBy(qreal distance);

    QPointer<ButtonSliderSwitchThumb> _thumbBehaviour;
    QPointer<Platform::SceneObject> _thumbImage;
    /// Where the thumb goes when the borders move.
    Side _lastSide = Side::Left;
    Platform::Tween _slide;
};

/// Lets the thumb of a ButtonSliderSwitch be dragged between its two anchored positions.
class ButtonSliderSwitchThumb : public Platform::Component, public Platform::IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Buttons::ButtonSliderSwitch* buttonSliderSwitch MEMBER _buttonSliderSwitch)
    Q_PROPERTY(QPointF moveBorderLeft MEMBER _moveBorderLeft NOTIFY bordersChanged)
    Q_PROPERTY(QPointF moveBorderRight MEMBER _moveBorderRight NOTIFY bordersChanged)

public:
    QPointF MoveBorderLeft() const { return _moveBorderLeft; }
    QPointF MoveBorderRight() const { return _moveBorderRight; }

    void OnBeginDrag(const Platform::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

signals:
    void bordersChanged();

private:
    QPointer<ButtonSliderSwitch> _buttonSliderSwitch;
    QPointF _moveBorderLeft;
    QPointF _moveBorderRight;
};

} // namespace OZEL::Buttons
