#pragma once

#include "app/media/SceneInstance.h"
#include "app/media/audio/AudioPlayer.h"

namespace OZEL::Controllers {

/// Holds the scene's audio player for everybody, and tells the reader when it cannot play a file.
class AudioPlayerController : public VONK::Library::Media::SceneInstance<AudioPlayerController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Media::AudioPlayer* audioPlayer MEMBER _audioPlayer)

public:
    /// Null while the scene has no controller.
    static VONK::Library::Media::AudioPlayer* Player()
    {
        return Instance() ? Instance()->_audioPlayer.data() : nullptr;
    }

private:
    void Awake() override;
    void OnErrorLoadingContent(const QString& error);

    QPointer<VONK::Library::Media::AudioPlayer> _audioPlayer;
};

} // namespace OZEL::Controllers
