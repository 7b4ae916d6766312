#pragma once

#include "platform/storage/Disk.h"
#include "platform/web/DownloadHandler.h"

namespace VONK::AsyncWww {

/// Streams a body into a file, which it creates or empties at once.
class ToFileDownloadHandler : public Platform::DownloadHandler {
public:
    ToFileDownloadHandler(qsizetype bufferSize, QString filepath);

    /// Why the file could not be written; null while all is well.
    std::exception_ptr CurrentException() const { return _currentException; }
    bool Canceled() const { return _canceled; }

    /// Closes and deletes the file, the first time it is called.
    void Cancel();

    bool ReceiveData(QByteArrayView chunk) override;
    void ReceiveContentLength(qint64 contentLength) override { _expected = contentLength; }
    void CompleteContent() override;
    float GetProgress() const override;
    bool AcceptsCompression() const override { return false; }

private:
    template <typename Action>
    void WithFile(Action action);

    std::exception_ptr _currentException;
    bool _canceled = false;
    qint64 _expected = -1;
    qint64 _received = 0;
    QString _filepath;
    std::optional<Platform::Disk::OutputFile> _fileStream;
};

} // namespace VONK::AsyncWww
