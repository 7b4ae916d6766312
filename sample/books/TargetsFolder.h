#pragma once

#include "Book.h"

namespace Sample {

/// Writes the book's pages as image targets, and the mapping that gives each page the media of its chapter in
/// `mediaList` and its AR objects. A loose copy of every picture goes to `pictures`.
void WriteTargets(const Book& book, const Json& mediaList, const QDir& folder, const QDir& pictures);

} // namespace Sample
