#pragma once

#include "app/media/controls/MediaPlayerUIView.h"

namespace VONK::Library::Media {

/// Switches the subtitles of one set of controls on and off.
class SubtitlesButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Media::MediaPlayerUIView* mediaPlayerUIView MEMBER _mediaPlayerUIView)

public:
    Q_INVOKABLE void ToggleSubtitlesVisibility()
    {
        MediaPlayerUIViewModel& controls = *_mediaPlayerUIView->ViewModel();
        controls.SetShowSubtitles(!controls.ShowSubtitles());
    }

private:
    QPointer<MediaPlayerUIView> _mediaPlayerUIView;
};

} // namespace VONK::Library::Media
