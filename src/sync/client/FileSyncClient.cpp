#include "sync/client/FileSyncClient.h"

#include "sync/client/Request.h"
#include "sync/client/Response.h"
#include "sync/requests/WwwAsync.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

namespace VONK::FileSync {

using AsyncWww::IWwwAsync;
using AsyncWww::WwwRequest;

namespace {

/// The service sends its errors with HTTP status 200, so a body up to this size may be one rather than the file.
constexpr qint64 LONGEST_ERROR_REPLY = 300;

void ValidateFile(const QByteArray& body)
{
    if (body.size() > LONGEST_ERROR_REPLY)
        return;
    if (const auto response = Response::FindInFile(body))
        response->ThrowUnlessSuccess();
}

} // namespace

FileSyncClient::FileSyncClient(QUrl apiUri, QByteArray apiKey, PlatformType platform, int dataVersion,
                               QString customParameter)
    : FileSyncClient(std::move(apiUri), std::move(apiKey), platform, dataVersion, std::move(customParameter),
                     std::make_unique<AsyncWww::WwwAsync>())
{}

FileSyncClient::FileSyncClient(QUrl apiUri, QByteArray apiKey, PlatformType platform, int dataVersion,
                               QString customParameter, std::unique_ptr<IWwwAsync> www)
    : _apiToken(std::move(apiKey)), _apiUri(std::move(apiUri)), _www(std::move(www)), _platform(platform),
      _dataVersion(dataVersion), _customParameter(std::move(customParameter))
{
    connect(_www.get(), &IWwwAsync::downloadedBytesChanged, this, &FileSyncClient::downloadedBytesChanged);
    connect(_www.get(), &IWwwAsync::progressChanged, this, &FileSyncClient::progressChanged);
}

QCoro::Task<ResourceMetaData> FileSyncClient::GetMetaDataAsync(QString path, CancellationHandlerPtr handler,
                                                               float timeOutTime, bool deep)
{
    const auto request = Request::CreateGetMetaDataRequest(path, _platform, _dataVersion, _customParameter, deep);
    const QByteArray reply = co_await Post(request, handler, timeOutTime);
    co_return Response::Parse(reply).ContentAsMetaData();
}

QCoro::Task<qint64> FileSyncClient::GetSize(QString path, CancellationHandlerPtr handler, float timeOutTime)
{
    const auto request = Request::CreateGetSizeRequest(path, _platform, _dataVersion, _customParameter);
    const QByteArray reply = co_await Post(request, handler, timeOutTime);
    co_return Response::Parse(reply).ContentAsSize();
}

QCoro::Task<std::vector<ResourceFileLink>> FileSyncClient::GetFileLinksAsync(std::vector<int> fileIds,
                                                                             CancellationHandlerPtr handler,
                                                                             float timeOutTime, bool includeServerUrl)
{
    const auto request = Request::CreateGetFileLinksRequest(fileIds, _platform, _dataVersion, _customParameter);
    const QByteArray reply = co_await Post(request, handler, timeOutTime);

    auto links = Response::Parse(reply).ContentAsFileLinks();
    if (includeServerUrl) {
        for (ResourceFileLink& link : links)
            link.Link.prepend(_apiUri.toString());
    }
    co_return links;
}

QCoro::Task<QByteArray> FileSyncClient::GetFileAsync(QString path, CancellationHandlerPtr handler, float timeOutTime)
{
    const auto request = Request::CreateGetFileRequest(path, _platform, _dataVersion, _customParameter);
    const QByteArray body = co_await Post(request, handler, timeOutTime);
    ValidateFile(body);
    co_return body;
}

QCoro::Task<BodyLength> FileSyncClient::DownloadFileAsync(QString path, QString savePath,
                                                          CancellationHandlerPtr handler, float timeOutTime,
                                                          qsizetype bufferSize, AsyncWww::ProgressSink onProgress)
{
    const auto request = Request::CreateGetFileRequest(path, _platform, _dataVersion, _customParameter);
    WwwRequest signedRequest = Signed(request, handler, timeOutTime);
    signedRequest.onProgress = std::move(onProgress);
    return Download(std::move(signedRequest), savePath, bufferSize);
}

QCoro::Task<BodyLength> FileSyncClient::DownloadFileWithFileLinkAsync(QString link, QString savePath,
                                                                      CancellationHandlerPtr handler, float timeOutTime,
                                                                      qsizetype bufferSize,
                                                                      AsyncWww::ProgressSink onProgress)
{
    return Download({.uri = _apiUri.resolved(link),
                     .cancellationHandler = handler,
                     .timeOutTime = timeOutTime,
                     .onProgress = std::move(onProgress)},
                    savePath, bufferSize);
}

WwwRequest FileSyncClient::Signed(const Request& request, CancellationHandlerPtr handler, float timeOutTime) const
{
    const QByteArray body = request.GetBytes();
    const QByteArray signature = QMessageAuthenticationCode::hash(body, _apiToken, QCryptographicHash::Sha256).toHex();
    const Platform::HttpHeaders headers{{"Content-Type", "application/json"}, {AUTH_HASH_NAME, signature}};
    return {_apiUri, body, headers, std::move(handler), timeOutTime};
}

QCoro::Task<QByteArray> FileSyncClient::Post(const Request& request, CancellationHandlerPtr handler, float timeOutTime)
{
    return _www->GetBytesAsync(Signed(request, std::move(handler), timeOutTime));
}

QCoro::Task<BodyLength> FileSyncClient::Download(WwwRequest request, QString savePath, qsizetype bufferSize)
{
    const BodyLength length = co_await _www->DownloadBytesToPath(request, savePath, bufferSize);
    // No error reply is that long, so the file needs no reading.
    if (QFileInfo(savePath).size() > LONGEST_ERROR_REPLY)
        co_return length;

    QFile file(savePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the downloaded file: " + file.errorString().toStdString());
    ValidateFile(file.read(LONGEST_ERROR_REPLY + 1));
    co_return length;
}

} // namespace VONK::FileSync
