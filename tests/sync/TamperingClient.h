/*
 * Puts a wrapper around the real client behind the same interface, so that code under test cannot
 * tell them apart. Calls go straight through to the inner client, except that a metadata answer
 * can be altered and followed by a hook before the caller gets it.
 */
#pragma once

#include "sync/client/FileSyncClient.h"

namespace Testing {

/// The real client, with a hand in what the server's metadata says and a hook after each answer of it.
class TamperingClient : public VONK::FileSync::IFileSyncClient {
public:
    using ResourceMetaData = VONK::FileSync::ResourceMetaData;
    using CancellationHandlerPtr = VONK::FileSync::CancellationHandlerPtr;

    // Requests go out as Android whatever platform the tests run on, so the expected variants of
    // files stay the same.
    TamperingClient(const QUrl& server, const QByteArray& key)
        : _client(server, key, VONK::FileSync::PlatformType::Android)
    {
        // Listeners connect to the wrapper and not to the inner client, so without these two
        // connections they would see no progress.
        connect(&_client, &IFileSyncClient::downloadedBytesChanged, this, &IFileSyncClient::downloadedBytesChanged);
        connect(&_client, &IFileSyncClient::progressChanged, this, &IFileSyncClient::progressChanged);
    }

    /// Applied to every node of every metadata answer.
    std::function<void(ResourceMetaData&)> alter;
    // Runs after alter and before the caller sees the answer, which is the moment to change the
    // server between its metadata and the downloads that follow.
    std::function<void()> afterMetaData;

    VONK::FileSync::PlatformType Platform() const override { return _client.Platform(); }
    int DataVersion() const override { return _client.DataVersion(); }
    QString CustomParameter() const override { return _client.CustomParameter(); }

    QCoro::Task<QByteArray> GetFileAsync(QString path, CancellationHandlerPtr handler, float timeOut) override
    {
        return _client.GetFileAsync(path, handler, timeOut);
    }
    QCoro::Task<VONK::FileSync::BodyLength> DownloadFileAsync(QString path, QString savePath,
                                                              CancellationHandlerPtr handler, float timeOut,
                                                              qsizetype bufferSize,
                                                              VONK::AsyncWww::ProgressSink onProgress) override
    {
        return _client.DownloadFileAsync(path, savePath, handler, timeOut, bufferSize, std::move(onProgress));
    }
    QCoro::Task<VONK::FileSync::BodyLength>
    DownloadFileWithFileLinkAsync(QString link, QString savePath, CancellationHandlerPtr handler, float timeOut,
                                  qsizetype bufferSize, VONK::AsyncWww::ProgressSink onProgress) override
    {
        return _client.DownloadFileWithFileLinkAsync(link, savePath, handler, timeOut, bufferSize,
                                                     std::move(onProgress));
    }
    QCoro::Task<qint64> GetSize(QString path, CancellationHandlerPtr handler, float timeOut) override
    {
        return _client.GetSize(path, handler, timeOut);
    }
    QCoro::Task<std::vector<VONK::FileSync::ResourceFileLink>>
    GetFileLinksAsync(std::vector<int> ids, CancellationHandlerPtr handler, float timeOut, bool withServer) override
    {
        return _client.GetFileLinksAsync(ids, handler, timeOut, withServer);
    }

    QCoro::Task<ResourceMetaData> GetMetaDataAsync(QString path, CancellationHandlerPtr handler, float timeOut,
                                                   bool deep) override
    {
        // Awaited into a local copy, which can then be changed freely. Either hook may be left
        // unset, and calling an empty std::function would throw, hence the checks.
        ResourceMetaData remote = co_await _client.GetMetaDataAsync(path, handler, timeOut, deep);
        if (alter)
            AlterAll(remote);
        if (afterMetaData)
            afterMetaData();
        co_return remote;
    }

private:
    void AlterAll(ResourceMetaData& node)
    {
        // The node comes before its children, so children that alter adds or replaces are visited
        // too. Children may be unset, which ends the descent.
        alter(node);
        if (node.Children) {
            for (ResourceMetaData& child : *node.Children)
                AlterAll(child);
        }
    }

    VONK::FileSync::FileSyncClient _client;
};

} // namespace Testing
