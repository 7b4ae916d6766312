/*
 * Offers the cover of a book as a finished picture.
 */
#pragma once

#include "Book.h"

#include <QImage>

namespace Sample {

QImage RenderCover(const Book& book);

} // namespace Sample
