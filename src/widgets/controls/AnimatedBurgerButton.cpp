/*
 * Remembers the resting heights of the outer stripes once, then plays each change of state as one
 * sequence towards the cross or back to those heights.
 */
#include "widgets/controls/AnimatedBurgerButton.h"

#include "platform/ui/Tweens.h"

using namespace Platform;

namespace VONK::Library::UI {

void AnimatedBurgerButton::RememberStripes()
{
    // Reading the heights again during an animation or in the cross would lose the resting ones.
    // Nothing is stored until all three stripes are linked.
    if (_stripe1OrgPosY || !_stripe1RectTransform || !_stripe2Image || !_stripe3RectTransform)
        return;
    _stripe1OrgPosY = _stripe1RectTransform->AnchoredPosition().y();
    _stripe3OrgPosY = _stripe3RectTransform->AnchoredPosition().y();
}

void AnimatedBurgerButton::Animate(bool toCross, double seconds)
{
    // A header may be told its state before it is first shown.
    RememberStripes();
    // Noted even when the stripes are not linked yet, so IsInCloseState() and Toggle() still go by
    // it.
    _isInCloseState = toCross;
    _animation.Kill();
    if (!_stripe1OrgPosY)
        return;

    // An item's rotation counts clockwise.
    const qreal tilt = toCross ? 45 : 0;
    // Everything starts at 0 and so runs together: the outer stripes meet at height 0, tilted by
    // -45 and 45 degrees, while the middle one fades out.
    _animation = Sequence(this)
                     .Insert(0, TweenProperty(_stripe1RectTransform, "rotation", -tilt, seconds))
                     .Insert(0, MoveYTo(_stripe1RectTransform, toCross ? 0 : *_stripe1OrgPosY, seconds))
                     .Insert(0, TweenProperty(_stripe2Image, "opacity", toCross ? 0 : 1, seconds))
                     .Insert(0, TweenProperty(_stripe3RectTransform, "rotation", tilt, seconds))
                     .Insert(0, MoveYTo(_stripe3RectTransform, toCross ? 0 : *_stripe3OrgPosY, seconds));
}

} // namespace VONK::Library::UI
