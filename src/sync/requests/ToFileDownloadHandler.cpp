/*
 * Writes the chunks of a download to a file as they arrive and counts them for the progress.
 * Writing and closing go through WithFile, which records a file error for CurrentException and
 * rethrows it. Cancel drops the stream, after which WithFile does nothing.
 */
#include "sync/requests/ToFileDownloadHandler.h"

#include <QFile>

namespace VONK::AsyncWww {

// The stream is opened from the member _filepath, which must therefore stay declared before
// _fileStream.
ToFileDownloadHandler::ToFileDownloadHandler(qsizetype bufferSize, QString filepath)
    : DownloadHandler(bufferSize), _filepath(std::move(filepath)), _fileStream(std::in_place, _filepath)
{}

template <typename Action>
void ToFileDownloadHandler::WithFile(Action action)
{
    try {
        if (_fileStream)
            action(*_fileStream);
    } catch (const Platform::FileError&) {
        _currentException = std::current_exception();
        throw;
    }
}

void ToFileDownloadHandler::Cancel()
{
    if (std::exchange(_canceled, true))
        return;
    // Closed before the removal, since some platforms refuse to delete an open file.
    _fileStream.reset();
    QFile::remove(_filepath);
}

bool ToFileDownloadHandler::ReceiveData(QByteArrayView chunk)
{
    if (chunk.isEmpty())
        return false;
    _received += chunk.size();
    WithFile([chunk](Platform::Disk::OutputFile& file) { file.Write(chunk); });
    return true;
}

void ToFileDownloadHandler::CompleteContent()
{
    WithFile([](Platform::Disk::OutputFile& file) { file.Close(); });
}

float ToFileDownloadHandler::GetProgress() const
{
    // 300 of 1200 bytes give 0.25; an unknown length, -1 at first, gives 0.
    return _expected > 0 ? float(double(_received) / double(_expected)) : 0;
}

} // namespace VONK::AsyncWww
