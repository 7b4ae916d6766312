#pragma once

#include <QString>

#include <stdexcept>

namespace VONK::FileSync {

/// The server describes a tree that the synchroniser will not mirror.
class FileSyncException : public std::runtime_error {
public:
    explicit FileSyncException(const QString& message = {}) : runtime_error(message.toStdString()) {}
};

} // namespace VONK::FileSync
