#pragma once

#include <QString>

namespace VONK::FileSync {

class Zipper {
public:
    /// Packs the files below a folder under their relative names, each folder's files before its subfolders.
    /// An empty password leaves the entries unprotected. Throws ZipException.
    static void Zip(const QString& outPathname, const QString& password, const QString& folderName);
};

} // namespace VONK::FileSync
