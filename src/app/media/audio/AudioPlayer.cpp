#include "app/media/audio/AudioPlayer.h"

namespace VONK::Library::Media {

void AudioPlayer::Play(MediaInfoPtr mediaInfo, MediaPlayerUIView* mediaPlayerUIView)
{
    if (mediaInfo == CurrentMedia() && HasClip())
        return PlayMedia();

    // The reader's choice about subtitles goes along to the next controls.
    if (View() && mediaPlayerUIView)
        mediaPlayerUIView->SetShowSubtitles(View()->ShowSubtitles());
    Clear();
    SetMediaPlayerUIView(mediaPlayerUIView);
    Load(std::move(mediaInfo));
}

} // namespace VONK::Library::Media
