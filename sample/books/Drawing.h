#pragma once

#include "Book.h"

#include <QPainter>

/// The type, colours and strokes that covers, pages and videos share.
namespace Sample {

inline const QColor Ink(0x1E, 0x25, 0x2B);
inline constexpr QRectF FigureCanvas(0, 0, 880, 495);
inline constexpr QPainter::RenderHints Smooth =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

QFont Type(int pixelSize, QFont::Weight weight = QFont::Normal);

/// The colour thinned with white; a strength of 1 leaves it as it is.
QColor Tint(const QColor& color, float strength);

void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
void DrawBox(QPainter& painter, const QRectF& box, qreal radius, const QColor& color);
void DrawLabel(QPainter& painter, const Label& label, const QColor& background, const QColor& foreground);

/// The figure on a canvas of its own, enlarged by `scale`.
QImage RenderFigure(const QString& path, qreal scale);

} // namespace Sample
