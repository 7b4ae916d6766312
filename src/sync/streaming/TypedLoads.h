#pragma once

#include "sync/streaming/DownloadElement.h"

#include <QStringList>

namespace VONK::Library::SmartStreamingLoader {

struct MediaTypeMismatch : std::invalid_argument {
    explicit MediaTypeMismatch(QString uri)
        : invalid_argument("Requested media type does not match cached file."), uri(std::move(uri))
    {}

    QString uri;
};

/// The loads that both the loader and its service offer. What cannot be fetched or decoded comes as null, in a list at
/// the position of its address. A single load of an address that is cached as another type throws
/// MediaTypeMismatch.
class TypedLoads {
public:
    template <class T>
    using Many = QCoro::Task<std::vector<T>>;

    virtual ~TypedLoads() = default;

    QCoro::Task<std::optional<QString>> LoadText(const QString& uri, bool onlyCacheInRam = false);
    QCoro::Task<std::optional<QByteArray>> LoadRawBytesOfFile(const QString& uri, bool onlyCacheInRam = false);
    QCoro::Task<std::shared_ptr<QImage>> LoadTexture(const QString& uri, bool onlyCacheInRam = false);
    QCoro::Task<std::shared_ptr<AudioClip>> LoadAudioClip(const QString& uri, bool onlyCacheInRam = false);
    QCoro::Task<std::shared_ptr<AssetBundle>> LoadAssetBundle(const QString& uri, bool onlyCacheInRam = false);

    Many<std::optional<QString>> LoadManyTexts(const QStringList& uris, bool onlyCacheInRam = false);
    Many<std::optional<QByteArray>> LoadRawBytesOfManyFiles(const QStringList& uris, bool onlyCacheInRam = false);
    Many<std::shared_ptr<QImage>> LoadManyTextures(const QStringList& uris, bool onlyCacheInRam = false);
    Many<std::shared_ptr<AudioClip>> LoadManyAudioClips(const QStringList& uris, bool onlyCacheInRam = false);
    Many<std::shared_ptr<AssetBundle>> LoadManyAssetBundles(const QStringList& uris, bool onlyCacheInRam = false);

private:
    virtual QCoro::Task<DownloadElementPtr> LoadFile(QString uri, DownloadMediaType mediaType, bool onlyCacheInRam) = 0;
    virtual Many<DownloadElementPtr> LoadFiles(QStringList uris, DownloadMediaType mediaType, bool onlyCacheInRam) = 0;
};

} // namespace VONK::Library::SmartStreamingLoader
