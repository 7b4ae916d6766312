#pragma once

namespace VONK::FileSyncer {

/// The version of the content's layout on the server that this app reads.
class FileSyncContentVersion {
public:
    int ContentVersion() const { return 1; }
};

} // namespace VONK::FileSyncer
