#pragma once

#include "platform/ui/RectTransform.h"

/// Each moves one edge to that distance inside its anchor, and leaves the others.
namespace VONK::Library::Extensions::RectTransformExtensions {

inline void SetLeft(Platform::RectTransform& rect, qreal distance)
{
    rect.SetOffsets({distance, rect.OffsetMin().y()}, rect.OffsetMax());
}

inline void SetBottom(Platform::RectTransform& rect, qreal distance)
{
    rect.SetOffsets({rect.OffsetMin().x(), distance}, rect.OffsetMax());
}

inline void SetRight(Platform::RectTransform& rect, qreal distance)
{
    rect.SetOffsets(rect.OffsetMin(), {-distance, rect.OffsetMax().y()});
}

inline void SetTop(Platform::RectTransform& rect, qreal distance)
{
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x(), -distance});
}

} // namespace VONK::Library::Extensions::RectTransformExtensions
