/*
 * Films the pages of all books lying on a desk, one after another. Each page is rendered and
 * scaled once, and the desk is drawn once; a callback then composes them for any point in time.
 * WriteMp4 calls it frame by frame, with the time alone deciding which page is shown and how it
 * lies.
 */
#include "CameraFilm.h"

#include "Drawing.h"
#include "Encoding.h"
#include "PagePicture.h"

#include <QEasingCurve>
#include <QPainterPath>
#include <QRandomGenerator>

namespace Sample {
namespace {

constexpr QSize FrameSize(720, 1280);
constexpr double GapSeconds = 1;
constexpr double SlideSeconds = 0.5;
constexpr double RestSeconds = 5;
// 1 + 2 * 0.5 + 5 = 7 seconds.
constexpr double SecondsPerPage = GapSeconds + 2 * SlideSeconds + RestSeconds;

// Narrow enough to stay whole in a window that crops the picture's sides.
constexpr qreal PageScale = 0.54;

QImage RenderDesk()
{
    QImage image(FrameSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(Smooth);
    QRadialGradient light(QPointF(300, 480), 950);
    light.setColorAt(0, QColor(0xC9, 0xA2, 0x74));
    light.setColorAt(1, QColor(0x7C, 0x57, 0x36));
    painter.fillRect(image.rect(), light);

    // The fixed seed draws the same grain on every run.
    QRandomGenerator random(1);
    for (qreal x = -40; x < FrameSize.width() + 40; x += 3 + random.bounded(12.0)) {
        QPainterPath grain(QPointF(x, 0));
        grain.cubicTo(x + 20 + random.bounded(14.0), 420, x - 30, 860, x + 10, FrameSize.height());
        const QColor shade(0x4A, 0x2E, 0x14, random.bounded(8, 30));
        painter.strokePath(grain, QPen(shade, 1 + random.bounded(4.0)));
    }
    return image;
}

/// The page slides in from the right, sways as if seen from a hand-held phone, and leaves to the left.
QTransform PagePose(int index, double time)
{
    const QEasingCurve ease(QEasingCurve::InOutQuad);
    // The curve clamps progress to 0 to 1, so arriving stays 1 during the gap and is 0 from 1.5 s
    // on, while leaving stays 0 until 6.5 s and reaches 1 at 7 s.
    const qreal arriving = 1 - ease.valueForProgress((time - GapSeconds) / SlideSeconds);
    const qreal leaving = ease.valueForProgress((time - SecondsPerPage + SlideSeconds) / SlideSeconds);
    const auto sway = [&](double speed, double phase) { return std::sin(time * speed + phase * index); };

    QTransform pose;
    // Before arriving, the centre is near x = 720 * 1.5 = 1080, beyond the right edge. Since Qt
    // applies the later calls to the page first, it turns about its own centre and is then moved.
    pose.translate(FrameSize.width() * (0.5 + arriving - leaving) + 6 * sway(1.3, 1), 620 + 9 * sway(0.9, 2));
    pose.rotate(-9 + 4 * sway(0.6, 3), Qt::XAxis);
    pose.rotate(7 * sway(0.5, 1.7), Qt::YAxis);
    pose.rotate(2 * sway(0.4, 2.4));
    return pose;
}

void PaintPage(QPainter& painter, const QImage& page)
{
    QRectF sheet(page.rect());
    // Centred on the origin, the point that the pose turns the page about.
    sheet.moveCenter({0, 0});
    DrawBox(painter, sheet.adjusted(0, 4, 7, 9), 6, QColor(0, 0, 0, 55));
    painter.drawImage(sheet, page);
}

} // namespace

void WriteCameraFilm(const QString& path, const std::vector<Book>& books)
{
    std::vector<QImage> pages;
    for (const Book& book : books) {
        for (const Page& page : book.pages)
            pages.push_back(
                RenderPage(book, page).scaled(PageSize * PageScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const QImage desk = RenderDesk();
    const auto paint = [&](QPainter& painter, double time) {
        // At 15 s this is page 2, one second into its turn. The film lasts exactly 7 s per page,
        // so its last frame still has a valid index.
        const int index = int(time / SecondsPerPage);
        painter.drawImage(0, 0, desk);
        painter.setTransform(PagePose(index, time - index * SecondsPerPage));
        PaintPage(painter, pages.at(index));
    };
    WriteMp4(path,
             {.size = FrameSize, .framesPerSecond = 20, .seconds = pages.size() * SecondsPerPage, .paint = paint});
}

} // namespace Sample
