#pragma once

#include <QImage>
#include <QPolygonF>

#include <functional>
#include <initializer_list>

class QPainter;

namespace Testing {

inline constexpr QSize CAMERA_SIZE{720, 1280};

/// A bare page of the tests' size, on which `print` writes in `family`, `pixelSize` pixels high.
QImage TypesetPage(const QString& family, int pixelSize, const std::function<void(QPainter&)>& print);

/// A page of made-up words and a figure; the same for the same seed.
QImage PrintedPage(int seed);

/// A reference page of a manual: rows of a table, the same on its neighbours but for the values in `changed` cells.
QImage Table(std::initializer_list<int> changed = {});

struct Sheet {
    QImage page;
    /// Top left, top right, bottom right and bottom left, in pixels of the photograph.
    QPolygonF corners;
};

/// Corners for a page that leans a little and lies within the part of the picture that a phone's screen shows.
QPolygonF TiltedCorners();

/// What a camera sees of sheets on a desk; of the bare desk if there are none.
QImage Photograph(const QList<Sheet>& sheets, QSize size = CAMERA_SIZE);

/// Where a point of a sheet, given as shares of its width and height from the top left, is in the photograph.
QPointF OnSheet(const QPolygonF& corners, QPointF shares);

QImage WithSensorNoise(const QImage& picture, int seed);

} // namespace Testing
