/*
 * Polls the button's state: each update works out the colour of the present state, and only a
 * change of it starts a new fade. The fade moves one shared tint, and each step multiplies that
 * tint into the own colour of every collected item. Items are collected again at the start of a
 * fade, so children that appear in between join at the next one.
 */
#include "widgets/controls/MultiTargetButton.h"

#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "widgets/Graphic.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

QVector4D Channels(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QColor Tinted(const QColor& color, QVector4D tint)
{
    const QVector4D channels = Channels(color) * tint;
    // A multiplier above 1 can push a channel past its range: white at 2 gives 2.0, which is held
    // to 255.
    const auto at = [&](int i) { return qRound(std::clamp(channels[i], 0.0f, 1.0f) * 255); };
    return {at(0), at(1), at(2), at(3)};
}

} // namespace

void MultiTargetButton::Awake()
{
    connect(&Input::Current(), &Input::pointerPressed, this, [this](const SceneObject* target) {
        _isSelected = target && target->IsInside(Object()) && AcceptsInput();
    });
}

void MultiTargetButton::OnEnable()
{
    _isSelected = false;
    // An invalid colour equals no valid state colour, so the instant fade below is not skipped as
    // already shown.
    _stateColor = {};
    FadeToState(0);
}

QColor MultiTargetButton::StateColor() const
{
    if (!AcceptsInput())
        return _disabledColor;
    if (IsPressed())
        return _pressedColor;
    if (_isSelected)
        return _selectedColor;
    return IsHovered() ? _highlightedColor : _normalColor;
}

void MultiTargetButton::FadeToState(double seconds)
{
    const QColor color = StateColor();
    // The exchange stands last, so a colour is remembered only when tinting is possible.
    if (_transition != Transition::ColorTint || !_targetGraphic || std::exchange(_stateColor, color) == color)
        return;

    std::erase_if(_graphics, [](const TintedGraphic& graphic) { return !graphic.item; });
    CollectGraphics(*Object());
    _fade.Kill();
    _fade = TweenValue(
        this, [this] { return _tint; }, std::bind_front(&MultiTargetButton::ApplyTint, this),
        Channels(color) * _colorMultiplier, seconds);
    _fade.SetUnscaled().SetEase(QEasingCurve::Linear);
}

void MultiTargetButton::CollectGraphics(const QQuickItem& item)
{
    for (QQuickItem* child : item.childItems()) {
        if (!child->isVisible())
            continue;
        // A label's colour is that of the text item inside it.
        if (!qobject_cast<Label*>(child))
            CollectGraphics(*child);
        const auto isChild = [child](const TintedGraphic& graphic) { return graphic.item == child; };
        if (child->property("color").isValid() && std::ranges::none_of(_graphics, isChild))
            _graphics.push_back({child});
    }
}

void MultiTargetButton::ApplyTint(QVector4D tint)
{
    _tint = tint;
    for (auto& [item, own, shown] : _graphics) {
        if (!item)
            continue;
        // A colour other than the last one shown was set from elsewhere, or the item is new;
        // without this check tints would pile up.
        if (const auto current = item->property("color").value<QColor>(); current != shown)
            own = current;
        shown = Tinted(own, tint);
        Graphic::SetColor(item, shown);
    }
}

} // namespace VONK::Library::UI
