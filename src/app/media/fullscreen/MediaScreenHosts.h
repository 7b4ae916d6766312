#pragma once

#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::Views {

/// The view of a screen that runs at the frame rate of media while it is shown.
class MediaScreenHost : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr int FRAME_RATE = 30;

    ~MediaScreenHost() override;

    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFromComplete(VONK::Library::Navigation::NavigationParameters& parameters) override;

private:
    virtual bool KeepsScreenAwake() const { return true; }

    /// One media screen may open over another, and the one behind finishes leaving after the one in front arrived.
    static std::set<const MediaScreenHost*>& Shown();
};

class AudioPlayerSreenView : public MediaScreenHost {
    Q_OBJECT
    QML_ELEMENT
};

class VideoPlayerSreenView : public MediaScreenHost {
    Q_OBJECT
    QML_ELEMENT
};

class PhotoViewerScreenView : public MediaScreenHost {
    Q_OBJECT
    QML_ELEMENT

private:
    bool KeepsScreenAwake() const override { return false; }
};

} // namespace OZEL::Views
