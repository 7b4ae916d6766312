#include "app/shell/header/SideMenuController.h"

#include "app/content/state/AppValues.h"

namespace AppValues = OZEL::Meta::AppValues;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

using State = Views::MainHeaderView::State;

void SideMenuController::Start()
{
    // Not earlier: the panel closes itself when the scene loads, before there is an app mode to go back to.
    connect(_panel, &Panel::showStarted, this, &SideMenuController::OnShowStarted);
    connect(_panel, &Panel::hideStarted, this, &SideMenuController::OnHideStarted);
}

void SideMenuController::OnShowStarted()
{
    _mainHeaderView->ViewModel()->SetHeaderState(State::MenuOpen);
}

void SideMenuController::OnHideStarted()
{
    ViewModels::MainHeaderViewModel& header = *_mainHeaderView->ViewModel();
    if (header.HeaderState() == State::Close)
        return;
    const bool inCatalogue = AppValues::CurrentAppMode() == AppValues::AppMode::BookSelection;
    header.SetHeaderState(inCatalogue ? State::BookSelection : State::BookMode);
}

} // namespace OZEL::Controllers
