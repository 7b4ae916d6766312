#pragma once

#include "Book.h"

namespace Sample {

/// What a phone sees above a desk on which the pages are laid one by one. It starts and ends on the empty desk, so it
/// loops.
void WriteCameraFilm(const QString& path, const std::vector<Book>& books);

} // namespace Sample
