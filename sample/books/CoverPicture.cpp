/*
 * Paints a book's cover in layers on a sheet of fixed size: background, illustration, titles,
 * footer and spine. The order matters, since later layers hide the edges of earlier ones.
 */
#include "CoverPicture.h"

#include "Drawing.h"

#include <QPainterPath>

namespace Sample {
namespace {

constexpr QRect Sheet(0, 0, 600, 848);
constexpr qreal Margin = 56;

void DrawIllustration(QPainter& painter, const Book& book)
{
    QPainterPath window(QPointF(0, 400));
    window.cubicTo(200, 335, 400, 395, 600, 330);
    window.lineTo(600, 770);
    window.lineTo(0, 770);
    window.closeSubpath();

    // At 0.9 the figure is 792 by 446 pixels. Moved to (-96, 326), it reaches down to 772 and
    // covers the window, so the brush does not visibly repeat.
    QBrush figure(RenderFigure(book.cover.figurePath, 0.9));
    figure.setTransform(QTransform::fromTranslate(-96, 326));
    // Stroked before filling, so the figure hides the inner half of the line and 8 pixels remain
    // outside.
    painter.strokePath(window, QPen(Tint(book.color, 0.45f), 16));
    painter.fillPath(window, figure);
}

void DrawTitles(QPainter& painter, const Cover& cover, const QColor& color)
{
    qreal top = 52;
    for (const QString& line : cover.heading.split('\n')) {
        DrawText(painter, {Margin, top, 540, 90}, line, Type(82, QFont::ExtraBold), Qt::white);
        top += 88;
    }
    // Follows the last heading line: after two lines, top is 52 + 2 * 88 = 228.
    DrawText(painter, {Margin + 3, top + 18, 520, 44}, cover.topic, Type(34, QFont::Medium), Tint(color, 0.15f));

    if (!cover.volume.isEmpty()) {
        // A radius of half the side makes the badge a circle.
        const QRectF badge(468, 36, 96, 96);
        DrawBox(painter, badge, 48, Qt::white);
        DrawText(painter, badge, cover.volume, Type(62, QFont::ExtraBold), color, Qt::AlignCenter);
    }
}

} // namespace

QImage RenderCover(const Book& book)
{
    QImage image(Sheet.size(), QImage::Format_RGB32);
    image.fill(book.color);
    QPainter painter(&image);
    painter.setRenderHints(Smooth);

    DrawBox(painter, {330, -190, 460, 460}, 230, book.color.lighter(112));
    DrawIllustration(painter, book);
    DrawTitles(painter, book.cover, book.color);

    // Starts at 762 to hide the window's lower outline, which reaches from there to 778.
    painter.fillRect(QRect(0, 762, 600, 86), book.color.darker(135));
    const QRectF footer(Margin, 762, 600 - Margin - 36, 86);
    DrawText(painter, footer, book.cover.audience, Type(25, QFont::Medium), Qt::white);
    DrawText(painter, footer, "OZEL", Type(32, QFont::Black), Qt::white, Qt::AlignRight | Qt::AlignVCenter);

    painter.fillRect(QRect(0, 0, 18, Sheet.height()), QColor(0, 0, 0, 50));
    painter.fillRect(QRect(18, 0, 2, Sheet.height()), QColor(255, 255, 255, 50));
    return image;
}

} // namespace Sample
