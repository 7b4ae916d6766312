#pragma once

#include "app/media/SceneInstance.h"
#include "app/media/fullscreen/ScreenOrientationHelper.h"
#include "app/media/video/VideoObject.h"
#include "app/shell/IBackKeyTarget.h"
#include "framework/build/CustomDeviceSettings.h"

namespace OZEL::Controllers {

/// A panel over the whole screen that plays one video. While it is open the screen may turn and stays awake.
class FullScreenVideoPlayerController : public VONK::Library::Media::SceneInstance<FullScreenVideoPlayerController>,
                                        public IBackKeyTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* playerObjectsPanel MEMBER _playerObjectsPanel)
    Q_PROPERTY(VONK::Library::Media::VideoObject* videoObject MEMBER _videoObject)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)

public:
    /// From the start of the opening to the start of the closing.
    bool IsOpen() const { return _panel->IsOpen(); }
    const QString& Title() const { return _title; }

    /// Plays once the panel has opened. The very MediaInfo of a video that another surface plays goes on from there.
    void OpenAndPlay(VONK::Library::Media::MediaInfoPtr mediaInfo);
    Q_INVOKABLE void Close();

    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause();
    void Stop();

    bool TakeBackKey() override;

signals:
    void openBegin();
    void openCompleted();
    void closeBegin();
    void closeCompleted();
    void titleChanged();

private:
    void Awake() override;
    void OnShowCompleted();
    void OnPrepareBegin();
    void OnPlayBegin();
    void OnFinished();
    void KeepControlsShown();
    void OnVideoPlayerError(const QString& errorMessage);
    VONK::Library::Media::VideoPlayerUiHideShowHandler* Hider() const;

    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<VONK::Library::Navigation::Panel> _loadingPanel;
    QPointer<VONK::Library::Navigation::Panel> _playerObjectsPanel;
    QPointer<VONK::Library::Media::VideoObject> _videoObject;
    QString _title;
    VONK::Library::Media::ScreenOrientationHelper _screenOrientationHelper;
    std::optional<VONK::Utils::CustomDeviceSettings> _deviceSettings;
    QMetaObject::Connection _onError;
};

} // namespace OZEL::Controllers
