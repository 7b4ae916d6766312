/*
 * Plays an audio file for as long as its screen is navigated to. Arriving shows the loading panel
 * and leaves PreparePlayer to the panel's showCompleted; OnLoaded then swaps the loading panel for
 * the player objects, while a failed load navigates back and reports the error. Leaving restores
 * the orientation and clears the player.
 */
#include "app/media/legacy/AudioScreenPlayer.h"

#include "app/media/MediaAddress.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"

using namespace Platform;
using namespace VONK::Library::Navigation;

namespace VONK::Library::Media::AudioOLD {

void AudioPlayer::OnNavigatedTo(NavigationParameters& parameters)
{
    _playerObjectsPanel->Hide(false);
    _loadingPanel->Show(false);
    const auto audioInfo = parameters.TryGetValue<AudioInfo>("contentViewModel");
    if (!audioInfo)
        return Log::Error("Kein Audio Inhalt zu laden?! Fehler zeigen!");

    _audioInfo = *audioInfo;
    emit titleChanged();
    // A connection left over from an earlier arrival would run PreparePlayer twice.
    disconnect(_onShowCompleted);
    _onShowCompleted =
        connect(_panel, &Panel::showCompleted, this, &AudioPlayer::PreparePlayer, Qt::SingleShotConnection);
    _screenOrientationHelper.SetNewScreenOrientation(ScreenOrientation::AutoRotation);
    SetupSubtitles(_audioInfo.subtitlesFilepath);
}

void AudioPlayer::OnNavigatedFrom(NavigationParameters&)
{
    // Leaving before the panel has fully opened must not prepare a player for a screen that is
    // gone.
    disconnect(_onShowCompleted);
    _screenOrientationHelper.ChangeBackToFormerScreenOrientation();
    Clear();
    _playerObjectsPanel->SetInteractable(false);
}

void AudioPlayer::Close()
{
    Guarded([] { NavigationHelper::NavigateBack(true); });
}

QUrl AudioPlayer::Address() const
{
    return LocalAddress(_audioInfo.audioFilepath);
}

void AudioPlayer::OnLoaded()
{
    _playerObjectsPanel->Show(false);
    _loadingPanel->Hide(true);
}

void AudioPlayer::OnLoadFailed(const QString&)
{
    Close();
    emit errorLoadingContent("Content could not be loaded");
}

} // namespace VONK::Library::Media::AudioOLD
