/*
 * Joins the objects of one control set that a scene supplies with the view model that a player
 * writes. Data runs from the view model through ViewModelUpdated to the objects, while the
 * reader's seeking runs the other way, from the slider through the three signals. A player
 * therefore needs no knowledge of which buttons or labels exist.
 */
#pragma once

#include "app/media/controls/MediaPlayerUIViewModel.h"
#include "app/media/controls/VideoPlayerUiHideShowHandler.h"
#include "app/media/subtitles/SubtitleController.h"
#include "framework/mvvm/ViewBase.h"
#include "platform/ui/Slider.h"

namespace VONK::Library::Media {

/// One set of player controls, of which every part is optional. It draws what a player writes into its view model, and
/// tells the player what the reader does with the seek slider.
class MediaPlayerUIView : public MVVM::ViewBase<MediaPlayerUIViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Platform::SceneObject> playObjects READ PlayObjects)
    Q_PROPERTY(QQmlListProperty<Platform::SceneObject> pauseObjects READ PauseObjects)
    Q_PROPERTY(QQmlListProperty<Platform::SceneObject> loadingObjects READ LoadingObjects)
    Q_PROPERTY(QQmlListProperty<Platform::SceneObject> replayObjects READ ReplayObjects)
    Q_PROPERTY(Platform::Slider* progressBar READ ProgressBar WRITE SetProgressBar)
    Q_PROPERTY(VONK::Library::Media::VideoPlayerUiHideShowHandler* uiHideShowHandler MEMBER _uiHideShowHandler)
    Q_PROPERTY(VONK::Library::Media::SubtitleController* subtitleController MEMBER _subtitleController)
    /// These two give the view model its first values.
    Q_PROPERTY(bool showSubtitles READ ShowSubtitles WRITE SetShowSubtitles NOTIFY redrawn)
    Q_PROPERTY(bool showTimeLabels READ ShowTimeLabels WRITE SetShowTimeLabels NOTIFY redrawn)
    /// Empty while the label is switched off.
    Q_PROPERTY(QString labelLeftText READ LabelLeftText NOTIFY redrawn)
    Q_PROPERTY(QString labelRightText READ LabelRightText NOTIFY redrawn)

public:
    // The scene fills these lists directly through the returned property; changing one does not
    // redraw, so new objects take their state at the next update.
    QQmlListProperty<Platform::SceneObject> PlayObjects() { return {this, &_playObjects}; }
    QQmlListProperty<Platform::SceneObject> PauseObjects() { return {this, &_pauseObjects}; }
    QQmlListProperty<Platform::SceneObject> LoadingObjects() { return {this, &_loadingObjects}; }
    QQmlListProperty<Platform::SceneObject> ReplayObjects() { return {this, &_replayObjects}; }

    Platform::Slider* ProgressBar() const { return _progressBar; }
    // Accepts null, which leaves the controls without a slider.
    void SetProgressBar(Platform::Slider* slider);
    VideoPlayerUiHideShowHandler* UIHideShowHandler() const { return _uiHideShowHandler; }
    SubtitleController* Subtitles() const { return _subtitleController; }

    bool ShowSubtitles() const { return ViewModel()->ShowSubtitles(); }
    void SetShowSubtitles(bool show) { ViewModel()->SetShowSubtitles(show); }
    // Reads the left label for both, as the setter switches the two together. If the view model's
    // switches are set singly, this tells nothing about the right one.
    bool ShowTimeLabels() const { return ViewModel()->ShowSeekSliderLabelLeft(); }
    void SetShowTimeLabels(bool show);
    QString LabelLeftText() const;
    QString LabelRightText() const;

    void SetupSubtitles(const QString& subTitlesPath);
    void SetSubtitlesAllowed(bool allowed);

signals:
    // One grab gives this signal, then at least two moves, from the press and the release
    // themselves, then progressBarPressedUp.
    void progressBarPressedDown(Platform::Slider* slider);
    /// Only while the reader holds the slider.
    void progressBarPressedMove(Platform::Slider* slider);
    void progressBarPressedUp(Platform::Slider* slider);

protected:
    void ViewModelUpdated() override;
    // Called on each view model update, before the slider is set; an override replaces the
    // switching of all four object lists.
    virtual void UpdateButtonsAndIcons();
    // Called last in an update, and does nothing without a subtitle controller.
    virtual void UpdateSubtitles();

private:
    void OnProgressBarPressDown();
    void OnProgressBarValueChanged();
    void OnProgressBarPressUp();

    // Plain pointers that the view does not own; null entries are skipped when the lists are
    // switched.
    QList<Platform::SceneObject*> _playObjects;
    QList<Platform::SceneObject*> _pauseObjects;
    QList<Platform::SceneObject*> _loadingObjects;
    QList<Platform::SceneObject*> _replayObjects;
    QPointer<Platform::Slider> _progressBar;
    QPointer<VideoPlayerUiHideShowHandler> _uiHideShowHandler;
    QPointer<SubtitleController> _subtitleController;
    // True from the grab until after progressBarPressedUp has been emitted, so slots of that
    // signal still run with it set.
    bool _pressed = false;
};

} // namespace VONK::Library::Media
