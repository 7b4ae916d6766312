#pragma once

#include "platform/ui/Image.h"

/// A graphic is any item with a `color`: a Picture, a Rectangle, a text. A missing one is skipped.
namespace VONK::Library::UI::Graphic {

inline void SetColor(QQuickItem* graphic, const QColor& color)
{
    if (graphic)
        graphic->setProperty("color", color);
}

/// Only a Picture takes one.
inline void SetSprite(QQuickItem* graphic, const Platform::Sprite& sprite)
{
    if (auto* image = qobject_cast<Platform::Image*>(graphic))
        image->SetSprite(sprite);
}

} // namespace VONK::Library::UI::Graphic
