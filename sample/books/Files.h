#pragma once

#include "Book.h"

#include <QImage>

/// Everything here throws when it fails, and creates the folders that it needs.
namespace Sample {

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
void WriteJson(const QString& path, const Json& json);
void WriteJpeg(const QString& path, const QImage& image);

/// Replaces the folder's files by one archive of them in the same folder.
void ZipInPlace(const QDir& folder, const QString& archiveName);

} // namespace Sample
