/*
 * Slides a thumb between two borders and reads the switch's state from where the thumb stands.
 * Clicks and released drags both end in SwitchToLeft() or SwitchToRight(), which start the slide
 * and raise the signal, while Place() sets the thumb silently. A new placement, slide or drag
 * first kills the running slide, so that only one of them moves the thumb.
 */
#include "widgets/controls/ButtonSliderSwitch.h"

#include "platform/Log.h"
#include "platform/ui/Tweens.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Platform;

namespace OZEL::Buttons {

namespace {

constexpr double SLIDE_SECONDS = 0.4;

} // namespace

void ButtonSliderSwitch::SwitchState()
{
    // Goes by the thumb's position, so a click during a slide depends on which side of the centre
    // it has reached.
    IsThumbRight() ? SwitchToLeft() : SwitchToRight();
}

void ButtonSliderSwitch::SwitchToLeft()
{
    Slide(Side::Left);
    emit switchToLeftEvent();
}

void ButtonSliderSwitch::SwitchToRight()
{
    Slide(Side::Right);
    emit switchToRightEvent();
}

void ButtonSliderSwitch::Awake()
{
    if (!HasThumb())
        return;
    // Borders may change after waking, so the thumb is then put back on its last chosen side, not
    // on the side its old position suggests.
    const auto settle = [this] { Place(_lastSide); };
    connect(_thumbBehaviour, &ButtonSliderSwitchThumb::bordersChanged, this, settle);
    settle();
}

bool ButtonSliderSwitch::HasThumb() const
{
    if (!_thumbBehaviour)
        Log::Error("The slide switch " + Name() + " has no thumb");
    return _thumbBehaviour;
}

bool ButtonSliderSwitch::IsThumbRight() const
{
    return _thumbBehaviour && Thumb()->AnchoredPosition().x() > 0;
}

SceneObject* ButtonSliderSwitch::Thumb() const
{
    // Without an image this dereferences the thumb behaviour, so callers check that it is linked
    // first.
    return _thumbImage ? _thumbImage.data() : _thumbBehaviour->Object();
}

QPointF ButtonSliderSwitch::Border(Side side) const
{
    return side == Side::Left ? _thumbBehaviour->MoveBorderLeft() : _thumbBehaviour->MoveBorderRight();
}

void ButtonSliderSwitch::Place(Side side)
{
    if (!HasThumb())
        return;
    _lastSide = side;
    _slide.Kill();
    Thumb()->SetAnchoredPosition(Border(side));
}

void ButtonSliderSwitch::Slide(Side side)
{
    if (!HasThumb())
        return;
    _lastSide = side;
    _slide.Kill();
    _slide = MoveTo(Thumb(), Border(side), SLIDE_SECONDS);
}

void ButtonSliderSwitch::DragThumbBy(qreal distance)
{
    if (!HasThumb())
        return;
    _slide.Kill();
    const qreal x = Thumb()->AnchoredPosition().x() + distance;
    // With borders at -20 and 20, a thumb at 15 dragged by 10 stops at 20. _lastSide does not
    // change until the release picks a side.
    Thumb()->SetAnchoredX(std::max(Border(Side::Left).x(), std::min(x, Border(Side::Right).x())));
}

void ButtonSliderSwitchThumb::OnDrag(const PointerEvent& event)
{
    if (_buttonSliderSwitch)
        _buttonSliderSwitch->DragThumbBy(event.delta.x() * VONK::Library::UI::ScreenValues::UIUnitsPerScreenPixel());
}

void ButtonSliderSwitchThumb::OnEndDrag(const PointerEvent& /*event*/)
{
    // The release settles on the side the thumb is on, with exactly 0 counting as left, and raises
    // the signal even if that side was already chosen.
    if (_buttonSliderSwitch)
        _buttonSliderSwitch->IsThumbRight() ? _buttonSliderSwitch->SwitchToRight()
                                            : _buttonSliderSwitch->SwitchToLeft();
}

} // namespace OZEL::Buttons
