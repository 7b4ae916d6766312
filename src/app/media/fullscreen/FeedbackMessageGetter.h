#pragma once

#include "app/content/language/Language.h"
#include "app/media/video/VideoPlayerController.h"

namespace OZEL::FeedbackMessageGetter {

/// What the reader is told about an error of the video player.
inline QString GetFeedbackTextForVideoError(const QString& errorMessage)
{
    using VONK::Localization::Language;
    const bool noData = errorMessage.contains(VONK::Library::Media::VideoPlayerController::NO_VIDEO_DATA);
    const QString text = noData ? Language::GetText("videoInformationMissing") : QString();
    return text.isEmpty() ? Language::GetText("videoUnknownError") : text;
}

} // namespace OZEL::FeedbackMessageGetter
