/*
 * Gives each new player its volume, and accepts a clip only if it has audio.
 */
#include "platform/media/AudioSource.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace Platform {

void AudioSource::Attach(QMediaPlayer& player)
{
    player.audioOutput()->setVolume(_volume);
}

bool AudioSource::HasRequiredTrack(const QMediaPlayer& player) const
{
    return player.hasAudio();
}

} // namespace Platform
