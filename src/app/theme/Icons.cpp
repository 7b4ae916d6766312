/*
 * Turns icon names into characters and pictures. Glyph looks a name up in a table read from the
 * style sheet, and Sprite draws that glyph once and keeps the picture under its name.
 */
#include "app/theme/Icons.h"

#include "platform/storage/Files.h"

#include <QPainter>
#include <QQmlInfo>

namespace OZEL::UI {

namespace {

constexpr int SPRITE_SIZE = 128;

QHash<QString, QString> ReadGlyphs()
{
    // Captures name and hexadecimal code: a rule .mdi-star::before { content: "\F04CE" } gives
    // star and F04CE.
    const QRegularExpression rule(R"(\.mdi-([\w-]+):+before\s*\{\s*content:\s*"\\(\w+))");
    const QString styleSheet = QString::fromUtf8(Platform::ReadFile(":/theme/icon-names.css").value_or(""));

    QHash<QString, QString> glyphs;
    for (const QRegularExpressionMatch& match : rule.globalMatch(styleSheet)) {
        // Codes above FFFF do not fit into one QChar; fromUcs4 turns them into a surrogate pair.
        const char32_t codePoint = match.captured(2).toUInt(nullptr, 16);
        glyphs.insert(match.captured(1), QString::fromUcs4(&codePoint, 1));
    }
    return glyphs;
}

} // namespace

QString Icons::Glyph(const QString& name) const
{
    // Read at the first call only and then shared by all later ones.
    static const QHash<QString, QString> glyphs = ReadGlyphs();
    if (!name.isEmpty() && !glyphs.contains(name))
        qmlWarning(this) << "There is no icon named " << name;
    return glyphs.value(name);
}

Platform::Sprite Icons::Sprite(const QString& name)
{
    // A reference into the cache, so filling it below also stores it. Nothing may be inserted into
    // _sprites until the return, as that could move the entry.
    Platform::Sprite& sprite = _sprites[name];
    if (!sprite.IsNull())
        return sprite;

    sprite = {QImage(SPRITE_SIZE, SPRITE_SIZE, QImage::Format_ARGB32_Premultiplied), name};
    sprite.texture.fill(Qt::transparent);
    QFont font(Family());
    font.setPixelSize(SPRITE_SIZE);

    QPainter painter(&sprite.texture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(sprite.texture.rect(), Qt::AlignCenter, Glyph(name));
    // Painting has to end before the image is copied out by the return.
    painter.end();
    return sprite;
}

} // namespace OZEL::UI
