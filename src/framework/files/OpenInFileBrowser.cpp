/*
 * Starts the system's file manager as a separate process and does not wait for it. The path is
 * made absolute first, and then its kind decides whether it is opened as a folder or selected as a
 * file.
 */
#include "framework/files/OpenInFileBrowser.h"

#include "platform/device/Device.h"

#include <QProcess>

namespace VONK::Library::Utils::OpenInFileBrowser {

namespace {

/// An absolute path cannot be taken for an option or an address.
QString Absolute(QString path)
{
    return QFileInfo(path.replace('\\', '/')).absoluteFilePath();
}

} // namespace

bool IsInMacOS()
{
    return Platform::Device::Current().Traits().systemName.contains("Mac OS");
}

bool IsInWinOS()
{
    return Platform::Device::Current().Traits().systemName.contains("Windows");
}

void Open(const QString& path)
{
    // Each test excludes the other system, so an unrecognised one passes both.
    if (!IsInMacOS())
        OpenInWin(path);
    if (!IsInWinOS())
        OpenInMac(path);
}

void OpenInMac(const QString& path)
{
    const QString absolute = Absolute(path);
    QProcess::startDetached("open", QFileInfo(absolute).isDir() ? QStringList{absolute} : QStringList{"-R", absolute});
}

void OpenInWin(const QString& path)
{
    QString absolute = Absolute(path);
    const QString option = QFileInfo(absolute).isDir() ? "/root," : "/select,";
    // Explorer expects backslashes, so they are put in last, after the path has been checked with
    // forward slashes.
    QProcess::startDetached("explorer.exe", {option, absolute.replace('/', '\\')});
}

} // namespace VONK::Library::Utils::OpenInFileBrowser
