#pragma once

#include "app/media/audio/MediaInfoPlayer.h"

namespace VONK::Library::Media {

/// The forerunner of AudioPlayer: it always loads, and keeps to the controls that it was set up with.
class MediaPlayer : public MediaInfoPlayer {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyMediaPlayer)

public:
    void Play(MediaInfoPtr mediaInfo, MediaPlayerUIView* /*ignored*/ = nullptr) { Load(std::move(mediaInfo)); }

private:
    void OnLoadFailed(const QString&) override { emit errorLoadingContent("Content could not be loaded"); }
};

} // namespace VONK::Library::Media
