#pragma once

#include <QByteArray>

#include <span>

namespace Platform {

/// Takes the body of a request piece by piece, on the thread of the request. Whatever it throws aborts the request.
class DownloadHandler {
public:
    static constexpr qsizetype DEFAULT_BUFFER_SIZE = 65536;

    explicit DownloadHandler(qsizetype bufferSize = DEFAULT_BUFFER_SIZE)
        : _buffer(std::max<qsizetype>(bufferSize, 1), Qt::Uninitialized)
    {}
    virtual ~DownloadHandler() = default;

    /// The body, if this handler keeps it in memory.
    virtual QByteArray GetData() const { return {}; }

    /// Returns false to stop the transfer.
    virtual bool ReceiveData(QByteArrayView chunk) = 0;

    /// Comes before the first chunk, if the server announces a length.
    virtual void ReceiveContentLength(qint64 /*contentLength*/) {}

    /// Comes only after a whole body.
    virtual void CompleteContent() {}

    /// From 0 to 1; 0 when the handler cannot tell.
    virtual float GetProgress() const { return 0; }

    /// False asks the server for the plain body, whose length can be checked and shown as progress.
    virtual bool AcceptsCompression() const { return true; }

    /// Where the request puts each chunk.
    std::span<char> Buffer() { return _buffer; }

private:
    QByteArray _buffer;
};

class BufferDownloadHandler : public DownloadHandler {
public:
    QByteArray GetData() const override { return _data; }

    bool ReceiveData(QByteArrayView chunk) override
    {
        _data.append(chunk);
        return true;
    }

private:
    QByteArray _data;
};

} // namespace Platform
