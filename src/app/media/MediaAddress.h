#pragma once

#include <QUrl>

namespace VONK::Library::Media {

/// A path becomes a file address; what is one already stays.
inline QUrl LocalAddress(const QString& filepath)
{
    return filepath.contains("file://") ? QUrl(filepath) : QUrl::fromLocalFile(filepath);
}

/// The same, and a web address stays too.
inline QUrl MediaAddress(const QString& filepath)
{
    return filepath.contains("http://") || filepath.contains("https://") ? QUrl(filepath) : LocalAddress(filepath);
}

} // namespace VONK::Library::Media
