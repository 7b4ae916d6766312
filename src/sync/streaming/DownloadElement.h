#pragma once

#include "sync/streaming/CacheMode.h"
#include "sync/zip/AssetBundle.h"

#include <QCoroTask>
#include <QImage>

namespace Platform {
class DownloadHandler;
class WebRequest;
} // namespace Platform

namespace VONK::Library::SmartStreamingLoader {

enum class DownloadMediaType { Text = 0, Bytes = 1, Texture = 2, Audio = 3, AssetBundle = 4 };

/// MPEG audio as it came; a player decodes it while it plays.
struct AudioClip {
    QByteArray mpeg;
};

/// One address and the media behind it, of which only the field of its own type is ever filled. Textures, clips and
/// packages are shared with whoever asked for them; emptying or unloading one takes it out of the cache.
class DownloadElement {
public:
    DownloadElement(QString uri, enum DownloadMediaType mediaType, enum CacheMode cacheMode);

    /// The MD5 of the address in 32 upper-case digits.
    static QString GenerateFileName(const QString& uri);

    const QString& URI() const { return _uri; }
    const QString& FileName() const { return _fileName; }
    enum DownloadMediaType DownloadMediaType() const { return _downloadMediaType; }
    enum CacheMode CacheMode() const { return _cacheMode; }

    bool IsMediaLoaded() const;

    /// Of the running request; 0 when none runs.
    float GetProgress() const;

    /// Fetches the body: a persistent element into its cache file, any other into its field. A failed request is logged
    /// and leaves neither. Ends with Platform::OwnerGone when the owner is destroyed first.
    QCoro::Task<> Download(const QObject* owner = nullptr);

    /// Fills the field of this element's type, unless the body is not of that type.
    void Decode(const QByteArray& body);

    std::optional<QString> text;
    std::optional<QByteArray> bytes;
    std::shared_ptr<QImage> texture;
    std::shared_ptr<AudioClip> audioClip;
    std::shared_ptr<AssetBundle> assetBundle;

private:
    QCoro::Task<> DownloadToFile(const QObject* owner);
    QCoro::Task<bool> Send(std::shared_ptr<Platform::DownloadHandler> handler, const QObject* owner);

    QString _uri;
    QString _fileName;
    enum DownloadMediaType _downloadMediaType;
    enum CacheMode _cacheMode;
    Platform::WebRequest* _downloadRequest = nullptr;
};

using DownloadElementPtr = std::shared_ptr<DownloadElement>;

} // namespace VONK::Library::SmartStreamingLoader
