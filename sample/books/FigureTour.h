#pragma once

#include "Book.h"
#include "Narration.h"

#include <QImage>
#include <QPainter>

namespace Sample {

/// A page's video: it opens on the whole figure, then flies to each narrated label while that is being explained.
class FigureTour {
public:
    FigureTour(const Page& page, const QColor& color);

    QSize Size() const { return _size; }
    const Narration& Voice() const { return _narration; }

    void Paint(QPainter& painter, double time) const;
    QImage Preview() const;

private:
    QRectF ViewOfCue(int cue) const;
    void PaintTitle(QPainter& painter) const;

    QString _title;
    QColor _color;
    QSize _size;
    QImage _figure;
    std::vector<Label> _stops; ///< Stop i belongs to cue i + 1; the first cue is the title.
    Narration _narration;
};

} // namespace Sample
