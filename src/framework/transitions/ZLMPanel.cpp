/*
 * Checks each show or hide request against the open state, then hands the panel to the chosen
 * transition, which reports back through the panel's signals. Opening is recorded when a show
 * completes, closing as soon as a hide begins. A setter reaches the panels that exist at that
 * moment, so later panels, or a transition rebuilt with CreateNew, need another broadcast.
 */
#include "framework/transitions/ZLMPanel.h"

#include "platform/Log.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;

namespace VONK::Library::Navigation {

void ZLMPanel::Show(bool animate, NavigationDirection direction)
{
    Show(_ownTransition, animate, direction);
}

void ZLMPanel::Hide(bool animate, NavigationDirection direction)
{
    Hide(_ownTransition, animate, direction);
}

void ZLMPanel::Show(const ZLMTransitionPtr& transition, bool animate, NavigationDirection direction)
{
    if (Begin(transition, true))
        transition->Show(*this, animate, direction);
}

void ZLMPanel::Hide(const ZLMTransitionPtr& transition, bool animate, NavigationDirection direction)
{
    if (!Begin(transition, false))
        return;
    SetOpen(false);
    transition->Hide(*this, animate, direction);
}

void ZLMPanel::SetTransition(ZLMTransitionPtr transition)
{
    if (!_overrideTransition)
        _ownTransition = std::move(transition);
}

void ZLMPanel::KillTweens()
{
    if (!_currentTransition)
        return;
    // Stopped first, so that a show cut short cannot complete later and mark the panel open. The
    // hide goes straight to the transition, so its signals and extensions still run.
    _currentTransition->KillTweens();
    _currentTransition->Hide(*this, false, NavigationDirection::Forward);
}

void ZLMPanel::Start()
{
    connect(this, &IPanel::showCompleted, this, [this] { SetOpen(true); });
    // Without the override, a transition already received from a setter wins over the panel's own
    // records.
    if ((!_ownTransition || _overrideTransition) && !_records.IsEmpty())
        _ownTransition = _records.Build();
    // Unless something has hidden the panel before, _isOpen is still true here, so the show
    // returns at once and leaves the panel as it is, while the hide really runs.
    _isOpenOnStart ? Show(false) : Hide(false);
}

bool ZLMPanel::Begin(const ZLMTransitionPtr& transition, bool open)
{
    _isOpenOnStart = false;
    if (_isOpen == open)
        return false;
    if (!transition) {
        Log::Error("Panel has no transition object assigned to it. If your panel is supposed to receive its Transition "
                   "from a TransitionSetter class, please check whether the \"Override Transition\" property of your "
                   "panel is set to false. ");
        return false;
    }
    // Keeps a transition given for one call alive while it runs, since its completion callbacks
    // hold it only weakly, and lets KillTweens find it.
    _currentTransition = transition;
    return true;
}

void ZLMPanel::SetOpen(bool open)
{
    if (_disableInteractiblesOnHide)
        Group()->SetInteractable(open);
    _isOpen = open;
}

void ZLMTransitionSetter::BroadcastTransition()
{
    // Inactive panels are included because an extension may have deactivated a panel after hiding
    // it.
    for (ZLMPanel* panel : SceneManager::Current().FindComponents<ZLMPanel>(Inactive::Include))
        panel->SetTransition(_transition);
}

void ZLMTransitionSetter::Awake()
{
    CreateNew();
    BroadcastTransition();
}

} // namespace VONK::Library::Navigation
