/*
 * Gets the first picture by playing from the start until one frameReady, then pausing.
 */
#include "platform/media/VideoPlayerExtentions.h"

#include "platform/Log.h"

namespace VONK::Library::Extensions::VideoPlayerExtentions {

using Platform::VideoPlayer;

void StopAndRewind(VideoPlayer& player, std::function<void()> callback)
{
    player.Stop();
    // The flag is read before it is switched on below, so the handler can put back the caller's
    // setting.
    const auto onFirstFrame = [&player, sentBefore = player.SendsFrameReadyEvents(), callback = std::move(callback)] {
        player.SetSendFrameReadyEvents(sentBefore);
        player.Pause();
        if (callback)
            Platform::Guarded(callback);
    };
    player.SetSendFrameReadyEvents(true);
    QObject::connect(&player, &VideoPlayer::frameReady, &player, onFirstFrame, Qt::SingleShotConnection);
    player.Play();
}

} // namespace VONK::Library::Extensions::VideoPlayerExtentions
