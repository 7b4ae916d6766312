/*
 * Reads and replaces whole files, moves unreadable ones out of the way and checks names and
 * relative paths. ReadFile and SetFileAside report failure by an empty optional, whereas
 * WriteFileAtomically throws. PathInside submits each segment of the cleaned path to IsPlainName.
 */
#include "platform/storage/Files.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace Platform {

bool FileError::IsDiskFull() const
{
    return code == ENOSPC || code == EDQUOT;
}

std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // After an error readAll returns what it got until then, so the error is checked to keep a
    // partial content from passing for the whole.
    return file.error() == QFile::NoError ? std::optional(std::move(content)) : std::nullopt;
}

void WriteFileAtomically(const QString& path, const QByteArray& content)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size()
        || !file.commit())
        throw FileError(path + ": " + file.errorString());
}

std::optional<QString> SetFileAside(const QString& path)
{
    QString aside = path + ".unreadable";
    // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on, until a name is free.
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = path + ".unreadable" + QString::number(number);
    return QDir().rename(path, aside) ? std::optional(aside) : std::nullopt;
}

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar::Null);
}

std::optional<QString> PathInside(const QString& folder, const QString& relative)
{
    if (relative.contains(QChar::Null))
        return std::nullopt;
    // Cleaning resolves inner steps, so "a\b/../c" becomes "a/c" and passes. "../x" keeps its
    // "..", "/x" starts with an empty segment and "a/.." shrinks to ".", so all three are refused
    // below.
    const QString clean = QDir::cleanPath(QString(relative).replace('\\', '/'));
    if (!std::ranges::all_of(clean.split('/'), IsPlainName))
        return std::nullopt;
    return QDir::cleanPath(folder + '/' + clean);
}

} // namespace Platform
