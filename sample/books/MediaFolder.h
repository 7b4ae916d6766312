#pragma once

#include "Book.h"

namespace Sample {

/// Writes the book's audio, video, previews and subtitles, and returns the content of the content.json that lists them.
Json WriteMedia(const Book& book, const QDir& folder);

} // namespace Sample
