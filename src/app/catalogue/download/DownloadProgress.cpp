/*
 * Turns a synchronisation report into the texts and bar values of a DownloadProgressViewModel.
 * ShowProgress is meant to be called for each report, ReportsAFile tells the caller when the
 * display is worth showing, and ShowProgressFinished sets the end state. Nothing is kept here
 * between calls.
 */
#include "app/catalogue/download/DownloadProgress.h"

#include "app/catalogue/download/BytesToKBOrMBParser.h"

namespace OZEL::ViewModels {

void ShowProgress(DownloadProgressViewModel& progress, const IO::FileSyncWrapper::ProgressInfo& info, ProgressBars bars)
{
    using Type = IO::FileSyncWrapper::ProgressInfo::Type;
    // COMPLETE_PROCESS speaks for the whole run, so the line about the current file keeps its last
    // text. Any type but DOWNLOAD_FILE counts as unpacking.
    const bool ofFile = info.type != Type::COMPLETE_PROCESS;
    progress.SetProcessFileCountText(QString("%1 von %2").arg(info.currentFileLoading).arg(info.filesToLoad));
    if (ofFile)
        progress.SetCurrentProgressInfoText(info.type == Type::DOWNLOAD_FILE ? "Lade Datei" : "Entpacke Datei");
    if (ofFile || bars == ProgressBars::FollowEveryReport) {
        progress.SetCurrentProcessProgress(info.currentProgress);
        progress.SetCompleteProcessProgress(info.completeProgress);
    }
    progress.SetCompleteProgressInfoText(Helpers::BytesToKBOrMBParser::GetBytesProgressAsText(info.bytesToLoad));
    progress.SetTotalText(Helpers::BytesToKBOrMBParser::FilesAndSizeText(info.filesToLoad, info.bytesToLoad));
}

bool ReportsAFile(const IO::FileSyncWrapper::ProgressInfo& info)
{
    // A COMPLETE_PROCESS report with bytesLoaded 0 gives false, with 1 byte true; a file's report
    // gives true even at 0 bytes.
    return info.type != IO::FileSyncWrapper::ProgressInfo::Type::COMPLETE_PROCESS || info.bytesLoaded > 0;
}

void ShowProgressFinished(DownloadProgressViewModel& progress)
{
    // The bars run from 0 to 1. They are filled here because the last report need not have reached
    // 1, least of all under FollowFileReports.
    progress.SetCurrentProcessProgress(1);
    progress.SetCompleteProcessProgress(1);
}

} // namespace OZEL::ViewModels
