/*
 * Turns presses and drags along the object's width into a value between the minimum and maximum.
 * Pointer input runs through OnDrag into SetValue, which adds valueChanged to what
 * SetValueWithoutNotify does: clamp, store and emit positionChanged.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace Platform {

void Slider::SetValue(double value)
{
    const double before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        emit valueChanged(_value);
}

void Slider::SetValueWithoutNotify(double value)
{
    // NaN becomes the minimum. If the bounds are reversed the outer max wins and gives the
    // minimum, a case in which std::clamp would be undefined.
    value = std::isnan(value) ? _minValue : std::max(_minValue, std::min(value, _maxValue));
    if (std::exchange(_value, value) != value)
        emit positionChanged();
}

double Slider::NormalizedValue() const
{
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    if (IsPressed())
        emit grabbed();
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event)
{
    const bool wasHeld = IsPressed();
    Control::OnPointerUp(event);
    if (wasHeld)
        emit released();
}

void Slider::OnDrag(const PointerEvent& event)
{
    const QRectF track = Object()->Rect();
    if (IsPressed() && track.width() > 0)
        SetValue(
            std::lerp(_minValue, _maxValue, (Object()->ScreenToLocal(event.position).x() - track.x()) / track.width()));
}

void Slider::OnDisable()
{
    // Lets go of a held slider, so that `released` still follows `grabbed` when it is disabled in
    // mid-drag.
    OnPointerUp({});
    Control::OnDisable();
}

} // namespace Platform
