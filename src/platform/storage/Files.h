#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace Platform {

struct FileError : std::runtime_error {
    /// The code is the system's error number, or 0.
    explicit FileError(const QString& message, int code = 0) : std::runtime_error(message.toStdString()), code(code) {}

    bool IsDiskFull() const;

    int code;
};

/// Nothing when the path is no regular file or cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);

/// Writes beside the file and renames, so that after any failure or crash the file is the old one or the new one.
/// Creates missing folders. Throws FileError.
void WriteFileAtomically(const QString& path, const QByteArray& content);

/// Renames a file that cannot be understood to a free name beside it, so that nothing overwrites it. Answers that name,
/// or nothing when the file could not be moved.
std::optional<QString> SetFileAside(const QString& path);

/// One path segment: not empty, no separators, not "." or "..".
bool IsPlainName(const QString& name);

/// The path of something strictly below a folder, or nothing when the relative path, which may come from anywhere, is
/// absolute or leads elsewhere.
std::optional<QString> PathInside(const QString& folder, const QString& relative);

} // namespace Platform
