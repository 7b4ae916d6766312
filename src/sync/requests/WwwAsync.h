#pragma once

#include "sync/requests/IWwwAsync.h"

namespace VONK::AsyncWww {

/// Looks at each running request once a frame, but goes on as soon as it is done: many small files do not cost a frame
/// each. Destroying it aborts its requests, which then end with Platform::OwnerGone.
class WwwAsync : public IWwwAsync {
    Q_OBJECT

public:
    QCoro::Task<std::unique_ptr<Platform::WebRequest>>
    GetResponseAsync(WwwRequest request, std::shared_ptr<Platform::DownloadHandler> downloadHandler = {}) override;

    QCoro::Task<QString> GetStringAsync(WwwRequest request) override;
    QCoro::Task<QByteArray> GetBytesAsync(WwwRequest request) override;
    QCoro::Task<std::shared_ptr<AssetBundle>> GetAssetBundleAsync(WwwRequest request) override;
    QCoro::Task<QImage> GetTextureAsync(WwwRequest request) override;
    QCoro::Task<BodyLength> DownloadBytesToPath(WwwRequest request, QString savePath,
                                                qsizetype bufferSize = DEFAULT_BUFFER_SIZE) override;

private:
    struct Watch;

    void Poll(Platform::WebRequest& running, Watch& watch);
};

} // namespace VONK::AsyncWww
