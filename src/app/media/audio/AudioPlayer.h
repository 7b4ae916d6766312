#pragma once

#include "app/media/audio/MediaInfoPlayer.h"

namespace VONK::Library::Media {

/// The scene's audio player. It drives whichever controls come with the item.
class AudioPlayer : public MediaInfoPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Continues the very MediaInfo that is loaded; loads any other and plays it from its start.
    void Play(MediaInfoPtr mediaInfo, MediaPlayerUIView* mediaPlayerUIView);

private:
    void OnLoadFailed(const QString& error) override { emit errorLoadingContent(error); }
    void OnDraggedToEnd() override { OnEnded(); }
};

} // namespace VONK::Library::Media
