#pragma once

#include "support/app/Journey.h"

namespace Testing {

/// Downloads a sample book from the catalogue and opens it, going back to the catalogue first if a book is open.
void OpenSampleBook(Journey& app, const QString& directory);

/// Opens a book's screen by its tab in the header: "MediaList" and so on.
void ChooseBookScreen(Journey& app, const QString& tab);

} // namespace Testing
