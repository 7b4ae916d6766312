#pragma once

#include "app/shell/header/MainHeaderView.h"
#include "framework/navigation/NavigationScreen.h"

namespace OZEL::Helpers {

/// Gives the header a state and a title, and takes them back.
class MainHeaderStateSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool setHeaderState MEMBER _setHeaderState)
    Q_PROPERTY(OZEL::ViewModels::MainHeaderViewModel::MainHeaderState state MEMBER _state)
    Q_PROPERTY(bool changeHeaderStateAnimated MEMBER _changeHeaderStateAnimated)
    /// Unless set, the registered one.
    Q_PROPERTY(OZEL::Views::MainHeaderView* view MEMBER _view)
    Q_PROPERTY(bool setTitle MEMBER _setTitle)
    Q_PROPERTY(QString title MEMBER _title)

public:
    Q_INVOKABLE void SetState();
    Q_INVOKABLE void SetToFormerState();

protected:
    Views::MainHeaderView::State _state = Views::MainHeaderView::State::BookSelection;

private:
    Views::MainHeaderView* View() const;

    bool _setHeaderState = true;
    bool _changeHeaderStateAnimated = true;
    QPointer<Views::MainHeaderView> _view;
    bool _setTitle = true;
    QString _title;
    QString _formerAppModeTitle;
};

/// The setter for a screen's own object: it acts when the screen is entered. A screen that asks for the close button
/// gives the former state and title back when it is left.
///
///     ScreenHeader { state: HeaderState.Close; title: "Eigener Begriff" }
class ScreenHeader : public MainHeaderStateSetter, public VONK::Library::Navigation::INavigationAware {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters&) override { SetState(); }

    void OnNavigatedFrom(VONK::Library::Navigation::NavigationParameters&) override
    {
        if (_state == Views::MainHeaderView::State::Close)
            SetToFormerState();
    }
};

} // namespace OZEL::Helpers
