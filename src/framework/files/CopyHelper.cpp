/*
 * Walks the source tree and writes each file to the same relative path under the data folder,
 * reading and writing whole files through IOHelper.
 */
#include "framework/files/CopyHelper.h"

#include "framework/files/IOHelper.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"

#include <QDirIterator>

using namespace Platform;

namespace VONK::Library::Utils::CopyHelper {

void CopyFromStreamingAssets(const QString& folderIn, const QString& folderOut, bool verbose)
{
    const QDir source(QDir(Resources::StreamingAssetsFolder()).filePath(folderIn));
    const QDir destination(QDir(Settings::Current().DataDir()).filePath(QString(folderOut).replace('\\', '/')));
    if (!source.exists())
        throw FileError(source.path() + ": the folder does not exist");

    QDirIterator files(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = destination.filePath(source.relativeFilePath(file));
        // Existing files are skipped, so a run after a failure carries on with those still
        // missing, and files changed in the data folder are kept.
        if (QFileInfo::exists(target) || file.endsWith(".meta"))
            continue;

        // No error callback is passed, so a failed write throws and ends the walk.
        IOHelper::WriteBytes(IOHelper::ReadBytes(file), target);
        if (verbose)
            Log::Info("Copied " + file + " to " + target);
    }
}

} // namespace VONK::Library::Utils::CopyHelper
