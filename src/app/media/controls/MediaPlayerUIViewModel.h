/*
 * Holds what one set of controls should display, with no reference to a player or a view. Players
 * write it through the setters or the three grouped methods; each setter passes its field and
 * property name to SetProperty of the base class. The view reads the values back when it redraws.
 */
#pragma once

#include "framework/mvvm/ViewModelBase.h"

namespace VONK::Library::Media {

/// "1:15": whole minutes, however many, and whole seconds.
QString FormatPlayTime(double seconds);

/// The state of one set of player controls.
class MediaPlayerUIViewModel : public MVVM::ViewModelBase {
    Q_OBJECT

public:
    bool ShowPlayButton() const { return _showPlayButton; }
    void SetShowPlayButton(bool show) { SetProperty(_showPlayButton, show, "ShowPlayButton"); }
    bool ShowPauseButton() const { return _showPauseButton; }
    void SetShowPauseButton(bool show) { SetProperty(_showPauseButton, show, "ShowPauseButton"); }
    // Independent of the play and pause buttons: neither ShowPlaying nor ShowNothingToOperate
    // changes the loading icon or the replay button.
    bool ShowLoadingIcon() const { return _showLoadingIcon; }
    void SetShowLoadingIcon(bool show) { SetProperty(_showLoadingIcon, show, "ShowLoadingIcon"); }
    bool ShowReplayButton() const { return _showReplayButton; }
    void SetShowReplayButton(bool show) { SetProperty(_showReplayButton, show, "ShowReplayButton"); }
    bool ShowSubtitles() const { return _showSubtitles; }
    void SetShowSubtitles(bool show) { SetProperty(_showSubtitles, show, "ShowSubtitles"); }
    bool ShowProgressBar() const { return _showProgressBar; }
    void SetShowProgressBar(bool show) { SetProperty(_showProgressBar, show, "ShowProgressBar"); }
    // Switches the label without touching its text, so the text can be kept up to date while
    // hidden and is right when the label returns.
    bool ShowSeekSliderLabelLeft() const { return _showSeekSliderLabelLeft; }
    void SetShowSeekSliderLabelLeft(bool show)
    {
        SetProperty(_showSeekSliderLabelLeft, show, "ShowSeekSliderLabelLeft");
    }
    bool ShowSeekSliderLabelRight() const { return _showSeekSliderLabelRight; }
    void SetShowSeekSliderLabelRight(bool show)
    {
        SetProperty(_showSeekSliderLabelRight, show, "ShowSeekSliderLabelRight");
    }
    double CurrentPlayPosition() const { return _currentPlayPosition; }
    // In seconds, unlike Progress. The view hands it to the subtitles.
    void SetCurrentPlayPosition(double seconds) { SetProperty(_currentPlayPosition, seconds, "CurrentPlayPosition"); }
    const QString& LabelLeftText() const { return _labelLeftText; }
    void SetLabelLeftText(const QString& text) { SetProperty(_labelLeftText, text, "LabelLeftText"); }
    const QString& LabelRightText() const { return _labelRightText; }
    void SetLabelRightText(const QString& text) { SetProperty(_labelRightText, text, "LabelRightText"); }
    /// From 0 to 1.
    double Progress() const { return _progress; }
    // Not derived from the times: ShowTimes leaves it alone, so a player sets both. At 30 of 120
    // seconds that is ShowTimes(30, 120) and SetProgress(0.25).
    void SetProgress(double progress) { SetProperty(_progress, progress, "Progress"); }

    /// The pause button while playing, else the play button.
    void ShowPlaying(bool playing);
    /// No button and no slider.
    void ShowNothingToOperate();
    /// Both labels, and the time of the subtitles.
    void ShowTimes(double position, double length);

private:
    // With all switches false at first, a new set of controls shows no button, slider, label or
    // subtitles until something is written.
    bool _showPlayButton = false;
    bool _showPauseButton = false;
    bool _showLoadingIcon = false;
    bool _showReplayButton = false;
    bool _showSubtitles = false;
    bool _showProgressBar = false;
    bool _showSeekSliderLabelLeft = false;
    bool _showSeekSliderLabelRight = false;
    double _currentPlayPosition = 0;
    QString _labelLeftText;
    QString _labelRightText;
    double _progress = 0;
};

} // namespace VONK::Library::Media
