/*
 * Builds tweens for a canvas group's alpha and a rect's position and scale by handing TweenValue a
 * target, a getter, a setter, the end value and a duration. The getters and setters hold the
 * target as a raw pointer and do not keep it alive themselves.
 */
#include "platform/ui/Tweens.h"

namespace Platform {

Tween FadeTo(CanvasGroup* group, qreal alpha, double duration)
{
    return TweenValue(group, std::bind_front(&CanvasGroup::Alpha, group),
                      std::bind_front(&CanvasGroup::SetAlpha, group), alpha, duration);
}

Tween MoveTo(RectTransform* rect, QPointF position, double duration)
{
    return TweenValue(rect, std::bind_front(&RectTransform::AnchoredPosition, rect),
                      std::bind_front(&RectTransform::SetAnchoredPosition, rect), position, duration);
}

Tween MoveXTo(RectTransform* rect, qreal x, double duration)
{
    // The getter has to pick x out of the whole point, while the setter is given x alone.
    const auto current = [rect] { return rect->AnchoredPosition().x(); };
    return TweenValue(rect, current, std::bind_front(&RectTransform::SetAnchoredX, rect), x, duration);
}

Tween MoveYTo(RectTransform* rect, qreal y, double duration)
{
    const auto current = [rect] { return rect->AnchoredPosition().y(); };
    return TweenValue(rect, current, std::bind_front(&RectTransform::SetAnchoredY, rect), y, duration);
}

Tween ScaleTo(RectTransform* rect, qreal scale, double duration)
{
    // One factor serves both axes: 1.5 ends at (1.5, 1.5), even if the rect starts with unequal x
    // and y scales.
    const auto apply = [rect](QPointF value) { rect->SetLocalScale(value); };
    return TweenValue(rect, std::bind_front(&RectTransform::LocalScale, rect), apply, QPointF(scale, scale), duration);
}

} // namespace Platform
