#pragma once

#include "platform/ui/RectTransform.h"

/// The world of a screen-space canvas is the screen itself: pixels, with y pointing up.
namespace VONK::Library::Utils::RectTransformUtils {

/// Bottom left, top left, top right, bottom right.
inline std::array<QPointF, 4> GetWorldCorners(const Platform::RectTransform* rect)
{
    return rect->ScreenCorners();
}

inline QPointF GetScreenPoint(QPointF worldPoint)
{
    return worldPoint;
}

inline bool RectTransformCointainsWorldPoint(const Platform::RectTransform* rect, QPointF worldPoint)
{
    return rect->ContainsScreenPoint(GetScreenPoint(worldPoint));
}

} // namespace VONK::Library::Utils::RectTransformUtils
