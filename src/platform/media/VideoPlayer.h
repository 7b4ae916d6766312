#pragma once

#include "platform/media/AudioSource.h"
#include "platform/media/VideoTexture.h"

namespace Platform {

/// Plays one video into its texture. It draws nothing itself: a VideoPlane shows the texture.
class VideoPlayer : public Playback {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioOutputMode audioOutputMode MEMBER _audioOutputMode)

public:
    VideoPlayer();

    /// Through an audio source, the sound has that source's volume.
    enum class AudioOutputMode { Direct, AudioSource };
    Q_ENUM(AudioOutputMode)

    AudioOutputMode OutputMode() const { return _audioOutputMode; }
    /// For the next Prepare.
    void SetTargetAudioSource(AudioSource* source) { _targetAudioSource = source; }

    /// Empty once the media has failed.
    VideoTexture* Texture() { return &_texture; }
    /// The number of the picture in the texture; -1 without one.
    qint64 Frame() const;

    bool SendsFrameReadyEvents() const { return _sendFrameReadyEvents; }
    void SetSendFrameReadyEvents(bool send) { _sendFrameReadyEvents = send; }

signals:
    void frameReady();

protected:
    void Attach(QMediaPlayer& player) override;

private:
    bool HasRequiredTrack(const QMediaPlayer& player) const override;
    void OnFrame(const QVideoFrame& frame);

    AudioOutputMode _audioOutputMode = AudioOutputMode::Direct;
    QPointer<AudioSource> _targetAudioSource;
    VideoTexture _texture;
    bool _sendFrameReadyEvents = false;
};

} // namespace Platform
