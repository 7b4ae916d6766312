#pragma once

#include <QImage>
#include <QObject>

namespace Platform {

/// A picture that an Image can show. The pixels are shared between copies; a default-constructed sprite is "none".
struct Sprite {
    Q_GADGET
    Q_PROPERTY(bool isNull READ IsNull)
    Q_PROPERTY(qreal aspectRatio READ AspectRatio)

public:
    QImage texture;
    QString name;
    QPointF pivot{0.5, 0.5};
    qreal pixelsPerUnit = 100;

    bool IsNull() const { return texture.isNull(); }
    qreal AspectRatio() const { return IsNull() ? 1 : qreal(texture.width()) / texture.height(); }

    bool operator==(const Sprite& other) const { return texture.cacheKey() == other.texture.cacheKey(); }
};

} // namespace Platform
