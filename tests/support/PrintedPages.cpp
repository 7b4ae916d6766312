/*
 * Draws test pictures: flat pages of text, and photographs of such pages lying on a desk.
 * TypesetPage gives PrintedPage and Table their blank sheet and font. Photograph warps sheets onto
 * given corners, and OnSheet uses the same mapping to tell where a point of a sheet ends up.
 * Random content comes from a generator seeded in each call, so calls share no random state.
 */
#include "support/PrintedPages.h"

#include <QPainter>

#include <random>
#include <span>

namespace Testing {

namespace {

QTransform FromShares(const QPolygonF& corners)
{
    QTransform transform;
    // Takes exactly four corners, and sends (0,0), (1,0), (1,1) and (0,1) to them in that order.
    QTransform::squareToQuad(corners, transform);
    return transform;
}

} // namespace

QImage TypesetPage(const QString& family, int pixelSize, const std::function<void(QPainter&)>& print)
{
    QImage page(700, 990, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(family);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    print(painter);
    return page;
}

QImage PrintedPage(int seed)
{
    // This generator treats seed 0 as 1, so without the shift the seeds 0 and 1 would give the
    // same page.
    std::minstd_rand random(seed + 1);
    const auto below = [&](int limit) { return int(random() / 7 % limit); };

    return TypesetPage("Inter", 15, [&](QPainter& painter) {
        const QRect figure(60, 120 + below(500), 580, 200);
        for (int y = 80; y < 930; y += 22) {
            QString line;
            for (const int length = 40 + below(30); line.size() < length;)
                line += below(5) ? QChar("enisratdhulcgmobwfkzBDSG"[below(24)]) : QChar(' ');
            // y is the baseline, and letters rise above it. A figure from 200 to 399 leaves out
            // the lines at 212 to 410.
            if (y < figure.top() || y > figure.bottom() + 22)
                painter.drawText(60, y, line);
        }
        // An ellipse's rectangle starts inside the figure but may reach past its right or lower
        // edge, over the text.
        painter.setClipRect(figure);
        for (int shape = 0; shape < 30; ++shape) {
            painter.setBrush(QColor::fromHsv(below(360), 150, 90 + below(160)));
            const QPoint centre = figure.topLeft() + QPoint{below(figure.width()), below(figure.height())};
            painter.drawEllipse(QRect{centre, QSize{15 + below(60), 15 + below(60)}});
        }
    });
}

QImage Table(std::initializer_list<int> changed)
{
    static const QStringList labels{"Port_Name:",     "Description:", "Direction:",     "Default_Type:",
                                    "Allowed_Types:", "Vector:",      "Vector_Bounds:", "Null_Allowed:"};
    static const QStringList values{"in",
                                    "out",
                                    "d",
                                    "[d]",
                                    "no",
                                    "yes",
                                    "-",
                                    "\"clock\"",
                                    "real",
                                    "1.0e-9",
                                    "[1.0e-12 -]",
                                    "\"reset\"",
                                    "\"data output\"",
                                    "\"delay from clk\""};
    return TypesetPage("Inter", 14, [&](QPainter& painter) {
        for (int row = 0, y = 80; y < 930; ++row, y += 20) {
            painter.drawText(60, y, labels[row % labels.size()]);
            for (int column = 0; column < 2; ++column) {
                // Cell 5 is row 2, right column: (10 + 3 + 0) % 14 = 13, "delay from clk". When
                // changed it takes (13 + 5) % 14 = 4, "no". The list has no duplicates, so a
                // changed cell always reads differently.
                const int value = (row * 5 + column * 3 + row / 8) % int(values.size());
                const bool other = std::ranges::count(changed, 2 * row + column) > 0;
                painter.drawText(250 + 210 * column, y, values[other ? (value + 5) % values.size() : value]);
            }
        }
    });
}

QPolygonF TiltedCorners()
{
    return QPolygonF({{150, 290}, {600, 330}, {640, 1010}, {80, 980}});
}

QImage Photograph(const QList<Sheet>& sheets, QSize size)
{
    QImage photograph(size, QImage::Format_RGB32);
    photograph.fill(QColor(140, 110, 80));
    QPainter painter(&photograph);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const auto& [page, corners] : sheets) {
        // The left factor applies first: the page shrinks to the unit square, then stretches to
        // its corners. The point (350, 495) of a 700 by 990 page passes through (0.5, 0.5).
        painter.setTransform(QTransform::fromScale(1.0 / page.width(), 1.0 / page.height()) * FromShares(corners));
        painter.drawImage(0, 0, page);
    }
    // Otherwise the shade would be warped like the last sheet instead of covering the whole
    // picture.
    painter.resetTransform();
    painter.fillRect(photograph.rect(), QColor(60, 50, 40, 60));
    return photograph;
}

QPointF OnSheet(const QPolygonF& corners, QPointF shares)
{
    return FromShares(corners).map(shares);
}

QImage WithSensorNoise(const QImage& picture, int seed)
{
    std::minstd_rand random(seed + 1);
    QImage noisy = picture.convertedTo(QImage::Format_RGB32);
    // Four bytes a pixel leave no padding between rows, so one span covers the picture.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(noisy.bits()), noisy.sizeInBytes() / 4)) {
        // Shifts each channel separately by -12 to 12. The clamp stops 250 + 12 at 255 instead of
        // letting it spill into the next channel.
        const auto grain = [&](int value) { return std::clamp(value + int(random() / 7 % 25) - 12, 0, 255); };
        pixel = qRgb(grain(qRed(pixel)), grain(qGreen(pixel)), grain(qBlue(pixel)));
    }
    return noisy;
}

} // namespace Testing
