/*
 * Indexes a zip's file entries by name when constructed, so that an asset is later looked up in
 * the map and only then read from the package.
 */
#include "sync/zip/AssetBundle.h"

namespace VONK {

AssetBundle::AssetBundle(ZipReader package) : _package(std::move(package))
{
    for (qint64 index = 0; index < _package->EntryCount(); ++index) {
        if (const QString name = _package->EntryName(index); !name.endsWith('/'))
            _entries.insert(name, index);
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const QByteArray& bytes)
{
    try {
        return std::make_shared<AssetBundle>(ZipReader::FromMemory(bytes));
    } catch (const ZipException&) {
        return nullptr;
    }
}

std::optional<QByteArray> AssetBundle::LoadAsset(const QString& name)
{
    if (!_entries.contains(name))
        return std::nullopt;

    QByteArray asset;
    _package->ReadEntry(_entries.value(name), [&](QByteArrayView chunk) { asset.append(chunk); });
    return asset;
}

void AssetBundle::Unload()
{
    _package.reset();
    // Must be emptied along with the package, because LoadAsset checks only this map before it
    // uses the optional.
    _entries.clear();
}

} // namespace VONK
