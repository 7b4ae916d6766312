#pragma once

#include <QString>

namespace VONK::Library::Utils::CopyHelper {

/// Copies a tree of the packaged assets into the data folder, without ".meta" files and without overwriting anything.
/// The first failure, or a missing source folder, throws Platform::FileError; what was copied until then stays.
void CopyFromStreamingAssets(const QString& folderIn = {}, const QString& folderOut = {}, bool verbose = false);

} // namespace VONK::Library::Utils::CopyHelper
