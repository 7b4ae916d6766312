/*
 * Holds the drawing helpers for text, boxes, labels and figures. The painting ones set the pen,
 * brush or font they need and leave them set, so callers must not count on earlier settings
 * surviving a call.
 */
#include "Drawing.h"

#include <QSvgRenderer>

namespace Sample {

QFont Type(int pixelSize, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// Moves each channel from 1 towards its value: 0.2 at strength 0.45 gives 1 - 0.45 * 0.8 = 0.64.
// Transparency is not carried over.
QColor Tint(const QColor& color, float strength)
{
    const auto thin = [&](float channel) { return std::lerp(1.0f, channel, strength); };
    return QColor::fromRgbF(thin(color.redF()), thin(color.greenF()), thin(color.blueF()));
}

void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment alignment)
{
    painter.setFont(font);
    painter.setPen(color);
    // Text wraps at the box's width, and what does not fit runs over its edge instead of being cut
    // off.
    painter.drawText(box, alignment | Qt::TextWordWrap | Qt::TextDontClip, text);
}

void DrawBox(QPainter& painter, const QRectF& box, qreal radius, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(box, radius, radius);
}

void DrawLabel(QPainter& painter, const Label& label, const QColor& background, const QColor& foreground)
{
    const QFont font = Type(19, QFont::DemiBold);
    // As wide as the text plus 12 pixels on either side.
    QRectF box(0, 0, QFontMetricsF(font).horizontalAdvance(label.text) + 24, 34);
    box.moveCenter(label.position);

    // The white line underneath keeps the pointer visible on dark figures.
    for (const QPen& pen : {QPen(Qt::white, 4), QPen(Ink, 2)}) {
        painter.setPen(pen);
        painter.setBrush(Ink);
        painter.drawLine(label.position, label.spot);
        painter.drawEllipse(label.spot, 3, 3);
    }
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(background);
    // Drawn after the pointer, so that the box covers the line's start at its centre.
    painter.drawRoundedRect(box, 8, 8);
    DrawText(painter, box, label.text, font, foreground, Qt::AlignCenter);
}

// Throws if the SVG cannot be loaded.
QImage RenderFigure(const QString& path, qreal scale)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        throw std::runtime_error("Could not read " + path.toStdString());
    QImage image((FigureCanvas.size() * scale).toSize(), QImage::Format_RGB32);
    // A new QImage has undefined contents, which would show wherever the figure paints nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace Sample
