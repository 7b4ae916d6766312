/*
 * Finds pictures by id and makes each on request, keeping the result in its link. A container
 * registers itself as the current one when it wakes, and the static functions answer through that
 * one.
 */
#include "framework/helpers/SpritesContainer.h"

#include "platform/RunState.h"

#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>

using namespace Platform;

namespace VONK::Utils {

namespace {

constexpr int GLYPH_PIXELS = 128;

QPointer<SpritesContainer>& Current()
{
    return PerRun<QPointer<SpritesContainer>>();
}

} // namespace

const Sprite& SpriteLink::GetSprite()
{
    // A glyph takes precedence over a source. As long as the sprite counts as null, each request
    // makes it anew.
    if (_sprite.IsNull())
        _sprite = {.texture = _glyph.isEmpty() ? LoadSource() : DrawGlyph(), .name = _id};
    return _sprite;
}

QImage SpriteLink::LoadSource() const
{
    // A relative source is resolved against the QML context that declares the link; without a
    // context the URL is used as it stands.
    const QQmlContext* context = qmlContext(this);
    return QImage(QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(_source) : _source));
}

QImage SpriteLink::DrawGlyph() const
{
    QImage image(GLYPH_PIXELS, GLYPH_PIXELS, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font(_fontFamily);
    font.setPixelSize(GLYPH_PIXELS);

    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, _glyph);
    // Ends painting before the return can move the image out from under the painter.
    painter.end();
    return image;
}

SpritesContainer* SpritesContainer::Instance()
{
    return Current();
}

Sprite SpritesContainer::GetSpriteFromContainerInstance(const QString& id)
{
    return Instance() ? Instance()->GetSprite(id) : Sprite();
}

Sprite SpritesContainer::GetSprite(const QString& id) const
{
    // If several links share an id, the first one wins.
    const auto link = std::ranges::find(_spriteLinks, id, &SpriteLink::Id);
    return link == _spriteLinks.end() ? Sprite() : (*link)->GetSprite();
}

void SpritesContainer::Awake()
{
    Current() = this;
}

void SpritesContainer::OnDestroy()
{
    Current() = nullptr;
}

} // namespace VONK::Utils
