/*
 * Listens to the scene's audio player and turns a failed load into two reports: a warning in the
 * log and a pop-up for the reader.
 */
#include "app/media/audio/AudioPlayerController.h"

#include "app/content/language/Language.h"
#include "app/content/state/ColorBranding.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"

using namespace VONK::Library;
using VONK::Localization::Language;

namespace OZEL::Controllers {

void AudioPlayerController::Awake()
{
    SceneInstance::Awake();
    // The connection is made here, so an error raised before Awake reaches neither the log nor the
    // reader.
    connect(_audioPlayer, &Media::AudioPlayer::errorLoadingContent, this,
            &AudioPlayerController::OnErrorLoadingContent);
}

void AudioPlayerController::OnErrorLoadingContent(const QString& error)
{
    Platform::Log::Warning("Audio could not be loaded : " + error);
    // The pop-up is skipped when the container resolves no controller; the error text itself goes
    // to the log alone.
    if (auto* popUps = IoC::Container::Resolve<FeedbackPopUpsController>()) {
        popUps->ShowPopUp(ViewModels::FeedbackPopUpViewModel::Failure(Language::GetText("audioNotFound"),
                                                                      UI::ColorBranding::SelectedBookColor()));
    }
}

} // namespace OZEL::Controllers
