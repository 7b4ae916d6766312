/*
 * Builds the fade, scale and slide tweens of a show or hide. Each method sets any starting values
 * at once and returns a tween, perhaps with a step for its end. After a hide, the steps of scale
 * and slide leave the panel transparent but back at full scale or in its resting position.
 */
#include "framework/transitions/ZLMTransitionTweens.h"

#include "framework/transitions/ZLMPanel.h"
#include "platform/device/Device.h"
#include "platform/ui/Tweens.h"

using namespace Platform;

namespace VONK::Library::Navigation {

namespace {

using Contribution = IZLMTransitionTween::Contribution;

Tween FadeAndScale(ZLMPanel& panel, qreal end, double duration)
{
    // end is 1 for a show and 0 for a hide, so the scale starts at the opposite value, 0 or 1. The
    // alpha is given no starting value.
    panel.Object()->SetLocalScale(1 - end);
    return Sequence(&panel)
        .Insert(0, FadeTo(panel.Group(), end, duration))
        .Insert(0, ScaleTo(panel.Object(), end, duration));
}

QPointF RestingPosition()
{
    return Device::Current().SafeArea().topLeft();
}

} // namespace

Tween ZLMDefineTween::Timed(bool wanted, bool animate, const std::function<Tween(double)>& make) const
{
    // make is not called in this case, so starting values set inside it are not applied either.
    if (!wanted)
        return {};
    // With a speed of 0.4 and a delay of 0.1, an animated call uses both values; one without
    // animation uses 0 and 0 and still takes the same path.
    return make(animate ? _parameters.speed : 0).SetDelay(animate ? _parameters.delay : 0);
}

Contribution ZLMAlphaFadeTween::Show(ZLMPanel& panel, bool animate, NavigationDirection /*direction*/) const
{
    return {
        Timed(_parameters.animateShow, animate, [&](double duration) { return FadeTo(panel.Group(), 1, duration); })};
}

Contribution ZLMAlphaFadeTween::Hide(ZLMPanel& panel, bool animate, NavigationDirection /*direction*/) const
{
    return {
        Timed(_parameters.animateHide, animate, [&](double duration) { return FadeTo(panel.Group(), 0, duration); })};
}

Contribution ZLMScaleTween::Show(ZLMPanel& panel, bool animate, NavigationDirection /*direction*/) const
{
    panel.Object()->SetLocalPosition({});
    // This value stands when the show tween is not wanted; otherwise FadeAndScale sets the scale
    // to 0 right after.
    panel.Object()->SetLocalScale(1);
    return {Timed(_parameters.animateShow, animate, [&](double duration) { return FadeAndScale(panel, 1, duration); })};
}

Contribution ZLMScaleTween::Hide(ZLMPanel& panel, bool animate, NavigationDirection /*direction*/) const
{
    // The step is returned even when the hide tween is not wanted, so the panel still ends up
    // transparent. It runs later than this call, so it captures the panel alone, which must still
    // exist then.
    return {Timed(_parameters.animateHide, animate, [&](double duration) { return FadeAndScale(panel, 0, duration); }),
            [&panel] {
                panel.Group()->SetAlpha(0);
                panel.Object()->SetLocalScale(1);
            }};
}

Contribution ZLMSlideToSideTween::Show(ZLMPanel& panel, bool animate, NavigationDirection direction) const
{
    // Needed because a finished slide-out leaves the alpha at 0.
    panel.Group()->SetAlpha(1);
    return {Timed(_parameters.animateShow, animate, [&](double duration) {
        // On a screen 1000 wide with a resting x of 20, the panel starts at -980 and moves to 20;
        // reversed, it starts at 1020.
        panel.Object()->SetAnchoredPosition(RestingPosition() - QPointF(Travel(direction), 0));
        return MoveXTo(panel.Object(), RestingPosition().x(), duration);
    })};
}

Contribution ZLMSlideToSideTween::Hide(ZLMPanel& panel, bool animate, NavigationDirection direction) const
{
    const auto slideOut = [&](double duration) {
        // Goes on in the same direction as a show: in the same example it ends at 1020, or at -980
        // when reversed.
        return MoveXTo(panel.Object(), RestingPosition().x() + Travel(direction), duration);
    };
    return {Timed(_parameters.animateHide, animate, slideOut), [&panel] {
                panel.Group()->SetAlpha(0);
                panel.Object()->SetAnchoredPosition(RestingPosition());
            }};
}

qreal ZLMSlideToSideTween::Travel(NavigationDirection direction) const
{
    // Without the flag, forward and back both move to the right; with it, only back does.
    const bool reversed = _parameters.reverseDirection && direction == NavigationDirection::Forward;
    return (reversed ? -1 : 1) * Device::Current().ScreenSize().width();
}

} // namespace VONK::Library::Navigation
