#pragma once

#include "support/app/Journey.h"

namespace Testing {

/// The cover of a book in the catalogue, by its directory: Cover("bio1") + "/Load" is its load button.
inline QString Cover(const QString& directory)
{
    return "BookSelectionScreen/Cover_" + directory;
}

/// Waits until the catalogue shows this book.
void WaitForCatalogue(Journey& app, const QString& directory = "bio1");

/// Taps the book's load button, answers the size question with "Herunterladen", and waits until the book is open.
void DownloadAndOpen(Journey& app, const QString& directory);

} // namespace Testing
