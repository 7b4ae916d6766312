/*
 * Draws the view model into the scene objects, the slider and the subtitles on each update, and
 * translates the slider's raw signals into press, move and release for a player. The pressed flag
 * separates the reader's moves from value changes that occur while nobody holds the slider. Parts
 * that are not set are skipped.
 */
#include "app/media/controls/MediaPlayerUIView.h"

#include "platform/Log.h"

using namespace Platform;

namespace VONK::Library::Media {

namespace {

void SetAllActive(const QList<SceneObject*>& objects, bool active)
{
    for (SceneObject* object : objects) {
        if (object)
            object->SetActive(active);
    }
}

} // namespace

void MediaPlayerUIView::SetProgressBar(Slider* slider)
{
    // The former slider is let go first, otherwise its signals would still arrive here and be
    // reported with the new slider.
    if (_progressBar)
        _progressBar->disconnect(this);
    _progressBar = slider;
    if (!slider)
        return;
    connect(slider, &Slider::grabbed, this, &MediaPlayerUIView::OnProgressBarPressDown);
    connect(slider, &Slider::valueChanged, this, &MediaPlayerUIView::OnProgressBarValueChanged);
    connect(slider, &Slider::released, this, &MediaPlayerUIView::OnProgressBarPressUp);
}

void MediaPlayerUIView::SetShowTimeLabels(bool show)
{
    ViewModel()->SetShowSeekSliderLabelLeft(show);
    ViewModel()->SetShowSeekSliderLabelRight(show);
}

QString MediaPlayerUIView::LabelLeftText() const
{
    return ViewModel()->ShowSeekSliderLabelLeft() ? ViewModel()->LabelLeftText() : QString();
}

QString MediaPlayerUIView::LabelRightText() const
{
    return ViewModel()->ShowSeekSliderLabelRight() ? ViewModel()->LabelRightText() : QString();
}

void MediaPlayerUIView::SetupSubtitles(const QString& subTitlesPath)
{
    Log::Info("MediaPlayerUIView SetupSubtitles() subTitlesPath : " + subTitlesPath);
    if (_subtitleController)
        _subtitleController->SetupForItem(subTitlesPath);
}

void MediaPlayerUIView::SetSubtitlesAllowed(bool allowed)
{
    if (_subtitleController)
        _subtitleController->SetSubtitlesAllowed(allowed);
}

void MediaPlayerUIView::ViewModelUpdated()
{
    UpdateButtonsAndIcons();
    if (_progressBar) {
        _progressBar->Object()->SetActive(ViewModel()->ShowProgressBar());
        // A notifying write would, while the slider is held, come back through
        // OnProgressBarValueChanged as a move by the reader.
        _progressBar->SetValueWithoutNotify(ViewModel()->Progress());
    }
    UpdateSubtitles();
}

void MediaPlayerUIView::UpdateButtonsAndIcons()
{
    SetAllActive(_playObjects, ViewModel()->ShowPlayButton());
    SetAllActive(_pauseObjects, ViewModel()->ShowPauseButton());
    SetAllActive(_loadingObjects, ViewModel()->ShowLoadingIcon());
    SetAllActive(_replayObjects, ViewModel()->ShowReplayButton());
}

void MediaPlayerUIView::UpdateSubtitles()
{
    if (!_subtitleController)
        return;
    // Visibility follows the view model even while subtitles are not allowed; the time below is
    // passed on only when they are.
    ShowSubtitles() ? _subtitleController->Show() : _subtitleController->Hide();
    if (_subtitleController->SubtitlesAllowed())
        _subtitleController->SetTime(ViewModel()->CurrentPlayPosition());
}

void MediaPlayerUIView::OnProgressBarPressDown()
{
    // Set before the value is reported, so that a press which jumps to a new place yields a move
    // right after the press, even without a drag.
    _pressed = true;
    emit progressBarPressedDown(_progressBar);
    OnProgressBarValueChanged();
}

void MediaPlayerUIView::OnProgressBarValueChanged()
{
    if (_pressed)
        emit progressBarPressedMove(_progressBar);
}

void MediaPlayerUIView::OnProgressBarPressUp()
{
    // The final value goes out as a move before the release, and the flag falls last, because that
    // move would be swallowed without it.
    OnProgressBarValueChanged();
    emit progressBarPressedUp(_progressBar);
    _pressed = false;
}

} // namespace VONK::Library::Media
