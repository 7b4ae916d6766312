#pragma once

#include "app/media/list/ContentButtonView.h"

namespace OZEL::Controllers {

/// Passes the taps on a media entry, and on its inline controls, to the content player.
class ContentButtonController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Views::ContentButtonView* view MEMBER _view)

public:
    Views::ContentButtonView* View() const { return _view; }

    /// Its audio plays, or its video is open.
    bool ContentIsPlaying() const { return _contentIsPlaying; }
    void SetContentIsPlaying(bool playing) { _contentIsPlaying = playing; }

    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void OnPlayClick();
    Q_INVOKABLE void OnPauseClick();

private:
    QPointer<Views::ContentButtonView> _view;
    bool _contentIsPlaying = false;
};

} // namespace OZEL::Controllers
