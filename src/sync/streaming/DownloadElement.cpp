/*
 * Fetches the body of one address and turns it into media. In memory mode the body lands in a
 * buffer and Decode fills the matching field; in persistent mode it goes to a file and this
 * element stays empty, as the cache builds another one from that file. Both ways run through Send,
 * which shows the request to GetProgress while it runs.
 */
#include "sync/streaming/DownloadElement.h"

#include "platform/Log.h"
#include "platform/web/WebRequest.h"
#include "sync/requests/ToFileDownloadHandler.h"
#include "sync/streaming/SmartStreamingCache.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace VONK::Library::SmartStreamingLoader {
namespace {

/// It begins with a tag or with the eleven set bits of a frame.
bool IsMpegAudio(const QByteArray& body)
{
    // The casts matter where char is signed, as the byte FF would compare as -1. FF FB passes,
    // since 0xFB & 0xE0 is 0xE0; FF 1B fails, since 0x1B & 0xE0 is 0.
    return body.startsWith("ID3") || (body.size() >= 2 && uchar(body[0]) == 0xFF && (uchar(body[1]) & 0xE0) == 0xE0);
}

} // namespace

// The file name is made from the member, as the parameter has been moved from by then. This needs
// _uri to be declared before _fileName.
DownloadElement::DownloadElement(QString uri, enum DownloadMediaType mediaType, enum CacheMode cacheMode)
    : _uri(std::move(uri)), _fileName(GenerateFileName(_uri)), _downloadMediaType(mediaType), _cacheMode(cacheMode)
{}

QString DownloadElement::GenerateFileName(const QString& uri)
{
    return QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
}

bool DownloadElement::IsMediaLoaded() const
{
    // A text or byte array that is set but empty still counts as loaded.
    return text || bytes || (texture && !texture->isNull()) || (audioClip && !audioClip->mpeg.isEmpty())
           || (assetBundle && assetBundle->IsLoaded());
}

float DownloadElement::GetProgress() const
{
    return _downloadRequest ? _downloadRequest->DownloadProgress() : 0;
}

QCoro::Task<> DownloadElement::Download(const QObject* owner)
{
    if (_cacheMode == CacheMode::Persistent) {
        co_await DownloadToFile(owner);
        co_return;
    }

    const auto buffer = std::make_shared<Platform::BufferDownloadHandler>();
    const bool succeeded = co_await Send(buffer, owner);
    if (succeeded)
        Decode(buffer->GetData());
}

QCoro::Task<> DownloadElement::DownloadToFile(const QObject* owner)
{
    // A cache file is never fetched again, so it must not exist before it is whole.
    const QString path = SmartStreamingCache::PathOf(_uri);
    const QString partialPath = path + ".part";
    Platform::Disk::CreateFolder(SmartStreamingCache::PERSISTENT_TEMP_PATH());
    const auto file =
        std::make_shared<AsyncWww::ToFileDownloadHandler>(Platform::DownloadHandler::DEFAULT_BUFFER_SIZE, partialPath);
    // Runs on every way out, exceptions included. After a success the move has already been made.
    const auto remover = qScopeGuard([&file] { file->Cancel(); });

    const bool succeeded = co_await Send(file, owner);
    if (succeeded)
        Platform::Disk::Move(partialPath, path);
}

QCoro::Task<bool> DownloadElement::Send(std::shared_ptr<Platform::DownloadHandler> handler, const QObject* owner)
{
    Platform::WebRequest request({.url = _uri}, handler);
    // Declared after the request and so undone before it, also on a throw: GetProgress never meets
    // a pointer to a request that is gone.
    const QScopedValueRollback running(_downloadRequest, &request);
    co_await request.Completion(owner);

    if (!request.Error().isEmpty())
        Platform::Log::Error(request.Error());
    co_return request.Error().isEmpty();
}

void DownloadElement::Decode(const QByteArray& body)
{
    switch (_downloadMediaType) {
    case DownloadMediaType::Bytes:
        bytes = body;
        break;
    case DownloadMediaType::Texture:
        if (const QImage image = QImage::fromData(body); !image.isNull())
            texture = std::make_shared<QImage>(image);
        break;
    case DownloadMediaType::Audio:
        if (IsMpegAudio(body))
            audioClip = std::make_shared<AudioClip>(AudioClip{body});
        break;
    case DownloadMediaType::AssetBundle:
        assetBundle = AssetBundle::LoadFromMemory(body);
        break;
    // Invalid UTF-8 is replaced rather than refused, so text is set whatever the body holds.
    default:
        text = QString::fromUtf8(body);
    }
}

} // namespace VONK::Library::SmartStreamingLoader
