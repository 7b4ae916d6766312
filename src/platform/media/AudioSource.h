#pragma once

#include "platform/media/Playback.h"

namespace Platform {

/// Plays one audio clip, streamed from a file or a web address.
class AudioSource : public Playback {
    Q_OBJECT
    QML_ELEMENT
    /// From 0 to 1; it takes effect with the next clip.
    Q_PROPERTY(float volume MEMBER _volume)

public:
    float Volume() const { return _volume; }

private:
    void Attach(QMediaPlayer& player) override;
    bool HasRequiredTrack(const QMediaPlayer& player) const override;

    float _volume = 1;
};

} // namespace Platform
