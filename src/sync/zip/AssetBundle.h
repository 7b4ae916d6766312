#pragma once

#include "sync/zip/ZipReader.h"

#include <QMap>

#include <optional>

namespace VONK {

/// A package of named assets, which is a zip. What has been taken from it outlives its unloading.
class AssetBundle {
public:
    explicit AssetBundle(ZipReader package);

    /// Null when the bytes are no package.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const QByteArray& bytes);

    bool IsLoaded() const { return _package.has_value(); }
    std::optional<QByteArray> LoadAsset(const QString& name);
    void Unload();

private:
    std::optional<ZipReader> _package;
    QMap<QString, qint64> _entries;
};

} // namespace VONK
