/*
 * Draws the header from its view model's state and title. ViewModelUpdated works out one duration
 * and passes it to the title, the panels and the background, while the three leading buttons
 * switch at once. The two update flags live in this view and not in the view model, so their
 * setters ask for the redraw themselves.
 */
#include "app/shell/header/MainHeaderView.h"

#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"

using namespace Platform;
using OZEL::UI::ColorBranding;
using VONK::Library::Navigation::Panel;

namespace OZEL::Views {

namespace {

// A duration of 0 switches the panel without animation and leaves its tween time untouched.
void Switch(Panel& panel, bool shown, double duration)
{
    const bool animate = duration > 0;
    if (animate) {
        panel.SetOverrideTweenTime(true);
        panel.SetTweenTimeOverride(duration);
    }
    shown ? panel.Show(animate) : panel.Hide(animate);
}

} // namespace

void MainHeaderView::SetPublicationsUpdateAvailable(bool available)
{
    _publicationsUpdateAvailable = available;
    // Unlike the flag for the opened book, this one is also written to AppValues.
    Meta::AppValues::SetPublicationsUpdateAvailable(available);
    ViewModelUpdated();
}

void MainHeaderView::SetPublicationUpdateAvailable(bool available)
{
    _publicationUpdateAvailable = available;
    ViewModelUpdated();
}

void MainHeaderView::Awake()
{
    // The background starts as an invalid colour, so the first one is set at once and not tweened
    // to.
    DrawBackground(ColorBranding::BasicAppColor(), 0);
}

void MainHeaderView::ViewModelUpdated()
{
    const double duration = _animateStateChange ? StateChangeAnimTime() : 0;
    const State state = ViewModel()->HeaderState();
    const bool showsAppMode = state == State::BookSelection || state == State::BookMode;

    DrawTitle(duration);
    DrawPanels(state, duration);
    _menuButtonGO->SetActive(showsAppMode);
    _backButtonGO->SetActive(state == State::MenuOpen);
    _closeButtonGO->SetActive(state == State::Close);

    // MenuOpen and Close keep the background and the remembered state. After BookMode, MenuOpen
    // and Close in turn, BookMode is still the former state and the book's colour still shows.
    if (showsAppMode) {
        DrawBackground(state == State::BookMode ? ColorBranding::SelectedBookOrSeriesColor()
                                                : ColorBranding::BasicAppColor(),
                       duration);
        _formerAppModeHeaderState = state;
    }
}

void MainHeaderView::DrawTitle(double duration)
{
    const QString title = ViewModel()->Title();
    const State state = ViewModel()->HeaderState();
    // With the side menu open, the title stays where the screen below put it.
    const bool overCatalogue = state == State::MenuOpen ? _overCatalogue : state == State::BookSelection;
    // Captures the values by copy, because the sequence runs it after this method has returned.
    const auto showTitle = [this, title, overCatalogue] {
        setProperty("title", title);
        setProperty("overCatalogue", overCatalogue);
    };
    const auto fadeTo = [this](qreal alpha, double seconds) {
        return TweenProperty(this, "titleAlpha", alpha, seconds);
    };

    // Otherwise the callback of an unfinished sequence could put an older title back.
    _titleTween.Kill();
    if (duration <= 0) {
        showTitle();
        // A fade that was just killed may have left the title half transparent.
        setProperty("titleAlpha", 1.0);
    } else if (title == _titleText) {
        // The text stays the same, so there is no fade out, only a return to full opacity.
        showTitle();
        _titleTween = fadeTo(1, duration);
    } else {
        // The text is swapped while it is invisible: a duration of 0.4 gives 0.2 out, the swap,
        // then 0.2 in.
        _titleTween =
            Sequence(this).Append(fadeTo(0, duration / 2)).AppendCallback(showTitle).Append(fadeTo(1, duration / 2));
    }
}

void MainHeaderView::DrawPanels(State state, double duration)
{
    const bool inBook = state == State::BookMode;
    Switch(*_bookModeButtonsPanel, inBook, duration);
    Switch(*_updateAvailableHintPanel, inBook && (_publicationsUpdateAvailable || _publicationUpdateAvailable),
           duration);
    Switch(*_updateAvailableButtonPanel, state == State::BookSelection && _publicationsUpdateAvailable, duration);
}

void MainHeaderView::DrawBackground(const QColor& color, double duration)
{
    // The target colour is published at once, even while the background is still on its way to it.
    setProperty("appModeColor", color);
    _backgroundTween.Kill();
    if (duration > 0)
        _backgroundTween = TweenProperty(this, "backgroundColor", color, duration);
    else
        setProperty("backgroundColor", color);
    emit backgroundColorChangedAnimated(duration > 0);
}

} // namespace OZEL::Views
