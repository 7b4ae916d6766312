#pragma once

#include <QString>

namespace OZEL::FeedbackMessageGetter {

/// The older way to tell the reader of a failed download: by words compared as they stand, with the texts of a first
/// start when `initialDownload` is set. Newer code classifies through DownloadError.
QString GetFeedbackTextForLoadingError(const QString& errorMessage, bool initialDownload);

} // namespace OZEL::FeedbackMessageGetter
