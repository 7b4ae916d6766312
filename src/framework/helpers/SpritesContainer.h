#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <QQmlListProperty>

namespace VONK::Utils {

/// A picture under an id. It comes from a file, or is a glyph of an icon font, drawn white so that it can be tinted.
class SpriteLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString spriteId MEMBER _id)
    Q_PROPERTY(QUrl source MEMBER _source)
    Q_PROPERTY(QString glyph MEMBER _glyph)
    Q_PROPERTY(QString fontFamily MEMBER _fontFamily)

public:
    const QString& Id() const { return _id; }
    const Platform::Sprite& GetSprite();

private:
    QImage LoadSource() const;
    QImage DrawGlyph() const;

    QString _id;
    QUrl _source;
    QString _glyph;
    QString _fontFamily;
    Platform::Sprite _sprite;
};

/// The scene's table of pictures by id, such as the icons of the media types.
class SpritesContainer : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VONK::Utils::SpriteLink> spriteLinks READ SpriteLinks)
    Q_CLASSINFO("DefaultProperty", "spriteLinks")

public:
    /// The container that woke last; none once any container has been destroyed.
    static SpritesContainer* Instance();
    static Platform::Sprite GetSpriteFromContainerInstance(const QString& id);

    /// A null sprite when no link has this id.
    Platform::Sprite GetSprite(const QString& id) const;
    QQmlListProperty<SpriteLink> SpriteLinks() { return {this, &_spriteLinks}; }

private:
    void Awake() override;
    void OnDestroy() override;

    QList<SpriteLink*> _spriteLinks;
};

} // namespace VONK::Utils
