#pragma once

#include "support/app/Journey.h"

namespace Testing {

/// Puts a sample book of the publisher on the device as its download would, and opens it as its button in the catalogue
/// does; then waits until the loading panel has gone. It stands in for the catalogue's own steps until the catalogue
/// has its place in the main scene.
void OpenSampleBook(Journey& app, const QString& directory);

/// Opens a book's screen by its tab in the header: "MediaList" and so on.
void ChooseBookScreen(Journey& app, const QString& tab);

} // namespace Testing
