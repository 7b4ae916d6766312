/*
 * Pushes a configured state and title into the header and later restores them: the state from the
 * view's memory of the last app mode, the title from a copy kept here.
 */
#include "app/shell/header/MainHeaderStateSetter.h"

#include "framework/registry/Container.h"

using OZEL::Views::MainHeaderView;

namespace OZEL::Helpers {

void MainHeaderStateSetter::SetState()
{
    MainHeaderView* view = View();
    if (!view)
        return;

    ViewModels::MainHeaderViewModel& header = *view->ViewModel();
    if (_setHeaderState && header.HeaderState() != _state) {
        // The view reads this flag while it redraws, so it has to be in place before the state
        // changes.
        view->SetAnimateStateChange(_changeHeaderStateAnimated);
        header.SetHeaderState(_state);
    }
    if (_setTitle) {
        // Has to be read before the next line replaces it.
        _formerAppModeTitle = header.Title();
        header.SetTitle(_title);
    }
}

void MainHeaderStateSetter::SetToFormerState()
{
    const MainHeaderView* view = View();
    if (!view)
        return;

    view->ViewModel()->SetHeaderState(view->FormerAppModeHeaderState());
    if (_setTitle)
        view->ViewModel()->SetTitle(_formerAppModeTitle);
}

MainHeaderView* MainHeaderStateSetter::View() const
{
    return _view ? _view.data() : VONK::Library::IoC::Container::Resolve<MainHeaderView>();
}

} // namespace OZEL::Helpers
