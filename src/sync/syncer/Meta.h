#pragma once

#include <QtGlobal>

namespace VONK::FileSync::Meta {

/// How far the download of one file has come.
struct ProgressInfo {
    qint64 DownloadSize = 0; ///< bytes received so far
    float Progress = 0;
};

/// What a synchronisation would fetch.
struct UpdateInfo {
    qint64 DownloadSize = 0;
    int FilesToLoad = 0;
    bool OutOfSyncFolderHash = false;

    bool operator==(const UpdateInfo&) const = default;
};

} // namespace VONK::FileSync::Meta
