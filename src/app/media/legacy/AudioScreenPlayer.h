#pragma once

#include "app/media/audio/AudioPlayerBase.h"
#include "app/media/fullscreen/ScreenOrientationHelper.h"
#include "framework/navigation/NavigationScreen.h"

namespace VONK::Library::Media::AudioOLD {

struct AudioInfo {
    QString title;
    QString audioFilename;
    QString audioFilepath;
    QString subtitlesFilename;
    QString subtitlesFilepath;
};

/// A whole screen that plays the local file of the AudioInfo in its navigation parameter "contentViewModel", and leaves
/// when it cannot. Further play and pause objects go into the lists of its controls.
class AudioPlayer : public AudioPlayerBase, public Navigation::INavigationAware {
    Q_OBJECT
    QML_NAMED_ELEMENT(AudioScreenPlayer)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* playerObjectsPanel MEMBER _playerObjectsPanel)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)

public:
    QString Title() const { return _audioInfo.title; }

    Q_INVOKABLE void Play() { PlayMedia(); }
    Q_INVOKABLE void Close();

    void OnNavigatedTo(Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFrom(Navigation::NavigationParameters& parameters) override;

signals:
    void titleChanged();

private:
    QUrl Address() const override;
    void OnLoaded() override;
    void OnLoadFailed(const QString& error) override;

    QPointer<Navigation::Panel> _panel;
    QPointer<Navigation::Panel> _loadingPanel;
    QPointer<Navigation::Panel> _playerObjectsPanel;
    AudioInfo _audioInfo;
    ScreenOrientationHelper _screenOrientationHelper;
    QMetaObject::Connection _onShowCompleted;
};

} // namespace VONK::Library::Media::AudioOLD
