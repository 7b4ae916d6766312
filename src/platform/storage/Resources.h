#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Files packaged with the app: whatever lies in the assets/ folder of any of its QML modules. A name is the path below
/// that folder, with or without its extension.
namespace Platform::Resources {

/// A path that QFile and QImage can open.
std::optional<QString> Find(const QString& name);
std::optional<QByteArray> Read(const QString& name);

/// The folder of the files that are packaged as they are, to be copied out: StreamingAssets in an assets/ folder, or
/// else beside the program.
QString StreamingAssetsFolder();

/// For the rest of this run, looks in this folder first.
void AddFolder(const QString& folder);

} // namespace Platform::Resources
