#pragma once

#include "Book.h"

#include <QImage>

namespace Sample {

/// A page has the proportions of A4.
inline constexpr QSize PageSize(1000, 1414);

/// Where one of the page's blocks lies, in the units of PageSize.
QRectF BlockArea(const Page& page, const QString& block);

QImage RenderPage(const Book& book, const Page& page, qreal scale = 1);

} // namespace Sample
