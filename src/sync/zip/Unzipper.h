#pragma once

#include "sync/requests/CancellationHandler.h"
#include "sync/zip/ZipReader.h"

#include <QObject>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace VONK::FileSync {

/// Extracts one zip on the thread that calls Unzip, while others watch, pause or cancel it.
///
/// A package can carry a file for each platform: entries with "_p-ios" in their name are skipped, and "_p-android" is
/// cut from the names of the others.
class Unzipper : public QObject {
    Q_OBJECT

public:
    struct UnzipInfo {
        QString unzippedEntryName; ///< as stored in the zip
        QString unzippedFilePath;
        float progress = 0;
    };

    /// Returns the names it has written, relative to the output folder. An entry that would lie outside that folder
    /// fails with ZipException, a cancellation with OperationCanceledException; what was written before stays.
    QStringList Unzip(const QString& zipFilePath, const QString& outputPath,
                      CancellationHandlerPtr cancellationHandler = {});

    UnzipInfo ProgressInfo() const;

    /// The name an entry is written under, or none for a folder and for another platform's file.
    static std::optional<QString> OutputNameOf(const QString& entryName);

    /// The names that an extraction of the zip writes, whether it has run or not. Throws ZipException.
    static QStringList OutputNamesOf(const QString& zipFilePath);

    /// The extraction stops before its next buffer.
    void Cancel();

    /// While paused, no further entry is started.
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused);

    /// These two are for the extracting thread only: one forgets the names written, one extracts the next entry.
    void Remove() { fileList.clear(); }
    void UpdateUnzipProgress();

signals:
    /// After each written entry, on the extracting thread.
    void progressChanged(const VONK::FileSync::Unzipper::UnzipInfo& progress);

private:
    void WaitWhilePaused();
    void ThrowIfCanceled() const;
    void WriteEntry(qint64 index, const QString& destination);

    std::optional<ZipReader> _zip;
    QString _outPath;
    QString _lastCreatedFolder;
    qint64 _fileIndex = 1;
    qint64 _fileAmount = 0;
    QStringList fileList;

    mutable std::mutex _mutex;
    std::condition_variable _flagsChanged;
    UnzipInfo _progressInfo;
    std::atomic<bool> _isPaused = false;
    std::atomic<bool> _isCanceled = false;
};

} // namespace VONK::FileSync
