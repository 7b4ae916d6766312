#pragma once

#include "platform/storage/Files.h"

#include <QStringList>

/// File operations that throw FileError instead of failing quietly. The text is "Disk full", or else names the action
/// and the reason. It never holds a path, as the app classifies failures by the words in them.
namespace Platform::Disk {

void CreateFolder(const QString& path);

/// Neither minds a path that does not exist.
void DeleteFile(const QString& path);
void DeleteFolder(const QString& path);

/// Replaces the target in one step.
void Move(const QString& from, const QString& to);

/// Returns once these files or folders, all of one volume, would survive a power cut. That can take long: call it on a
/// worker thread.
void Flush(const QStringList& paths);

/// A file that is created or emptied at construction, and whose every write is checked.
class OutputFile {
public:
    explicit OutputFile(const QString& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    void Write(QByteArrayView data);
    void Close();

private:
    int _descriptor;
    qint64 _bytesSinceWriteBack = 0;
};

} // namespace Platform::Disk
