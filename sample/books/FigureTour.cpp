/*
 * Paints a narrated flight over a page's figure, from a title on the whole figure to each label
 * that has a narration. The constructor gathers the stops and speaks the sentences; Paint then
 * works out the picture for any time from the narration's cues. Cue 0 is the title and cue n
 * belongs to stop n - 1, so stops and sentences must be added together.
 */
#include "FigureTour.h"

#include "Drawing.h"

#include <QEasingCurve>

namespace Sample {
namespace {

constexpr qreal Zoom = 1.6;
constexpr double FlightSeconds = 0.9;

QRectF Between(const QRectF& from, const QRectF& to, qreal progress)
{
    return {from.topLeft() + (to.topLeft() - from.topLeft()) * progress,
            from.bottomRight() + (to.bottomRight() - from.bottomRight()) * progress};
}

} // namespace

// The page must have a video. At height 720 the film is 1280 wide and the figure 2048, enough to
// stay sharp when zoomed in. `_figure` needs `_size` to be initialised first.
FigureTour::FigureTour(const Page& page, const QColor& color)
    : _title(page.video->title), _color(color), _size(page.video->height * 16 / 9, page.video->height),
      _figure(RenderFigure(page.figurePath, Zoom * _size.width() / FigureCanvas.width()))
{
    QStringList sentences{_title + "."};
    for (const Label& label : page.labels) {
        if (!label.narration.isEmpty()) {
            _stops.push_back(label);
            sentences << label.narration;
        }
    }
    _narration = Narration::Speak(sentences);
}

void FigureTour::Paint(QPainter& painter, double time) const
{
    // With cues at 0, 2 and 5 s, time 3 has two started, which selects cue 1 with 1 s elapsed, its
    // flight of 0.9 s already over.
    const auto started = std::ranges::count_if(_narration.cues, [&](const auto& cue) { return cue.start <= time; });
    const int cue = std::max(0, int(started) - 1);
    const double elapsed = time - _narration.cues[cue].start;
    const qreal flown = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(elapsed / FlightSeconds);
    const QRectF view = Between(ViewOfCue(cue - 1), ViewOfCue(cue), flown);

    // Maps the view onto the whole frame, so everything below is drawn in figure coordinates.
    const qreal scale = _size.width() / view.width();
    painter.scale(scale, scale);
    painter.translate(-view.topLeft());
    painter.drawImage(FigureCanvas, _figure);
    if (cue == 0) {
        PaintTitle(painter);
        return;
    }

    const Label& stop = _stops[cue - 1];
    painter.setOpacity(flown);
    DrawLabel(painter, stop, _color, Qt::white);

    // Restarts every second: the ring grows from radius 8 to 44 while fading out.
    const qreal pulse = std::fmod(elapsed, 1.0);
    painter.setOpacity(flown * (1 - pulse));
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(stop.spot, 8 + 36 * pulse, 8 + 36 * pulse);
}

QImage FigureTour::Preview() const
{
    QImage image(_size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(Smooth);
    Paint(painter, 0);
    return image;
}

QRectF FigureTour::ViewOfCue(int cue) const
{
    // Covers the title and also the cue before it, so the film opens without moving.
    if (cue <= 0)
        return FigureCanvas;
    const Label& stop = _stops[cue - 1];
    QRectF view(QPointF(), FigureCanvas.size() / Zoom);
    view.moveCenter((stop.position + stop.spot) / 2);
    // Keeps the 550 wide view inside the figure: centred on x = 100 it would start at -175 and is
    // moved to 0.
    view.moveTo(std::clamp(view.x(), 0.0, FigureCanvas.width() - view.width()),
                std::clamp(view.y(), 0.0, FigureCanvas.height() - view.height()));
    return view;
}

void FigureTour::PaintTitle(QPainter& painter) const
{
    const QFont font = Type(34, QFont::Bold);
    const QRectF banner(24, 24, QFontMetricsF(font).horizontalAdvance(_title) + 48, 64);
    DrawBox(painter, banner, 12, _color);
    DrawText(painter, banner, _title, font, Qt::white, Qt::AlignCenter);
}

} // namespace Sample
