#pragma once

#include "app/catalogue/download/DownloadProgressViewModel.h"
#include "app/catalogue/io/FileSyncWrapper.h"

namespace OZEL::ViewModels {

/// Which reports move the two bars: every one, or only those of a file, so that the bars keep a file's figures while
/// the run reports its bytes.
enum class ProgressBars { FollowEveryReport, FollowFileReports };

/// A report of a synchronisation as the progress display shows it: the count of files, what is done to the current
/// file, the bars and the size of the whole run.
void ShowProgress(DownloadProgressViewModel& progress, const IO::FileSyncWrapper::ProgressInfo& info,
                  ProgressBars bars);

/// Whether a file has begun to come. A run reports its size before it asks for its first file, and a server that
/// falls silent then would leave a bar at nought that never moves: until this holds, the wait keeps its spinner.
bool ReportsAFile(const IO::FileSyncWrapper::ProgressInfo& info);

/// Both bars full.
void ShowProgressFinished(DownloadProgressViewModel& progress);

} // namespace OZEL::ViewModels
