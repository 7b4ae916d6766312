#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/CanvasGroup.h"

/// The usual tweens of the interface. Each has its first argument as its target.
namespace Platform {

Tween FadeTo(CanvasGroup* group, qreal alpha, double duration);

/// These move the anchored position.
Tween MoveTo(RectTransform* rect, QPointF position, double duration);
Tween MoveXTo(RectTransform* rect, qreal x, double duration);
Tween MoveYTo(RectTransform* rect, qreal y, double duration);

Tween ScaleTo(RectTransform* rect, qreal scale, double duration);

} // namespace Platform
