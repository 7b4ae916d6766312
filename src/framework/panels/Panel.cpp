/*
 * Runs the sequence common to all panels: set the interactivity, end the old animation, announce
 * the start, let the subclass animate, then change the open state. Subclasses finish through
 * FadeIn(), FadeOut() or CompleteHide(), or send the signals themselves.
 */
#include "framework/panels/Panel.h"

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/storage/JsonMapping.h"
#include "platform/storage/Resources.h"

using namespace Platform;

namespace VONK::Library::Navigation {

namespace {

struct LoadedSettings : PanelsDefaultSettings {
    LoadedSettings()
    {
        // Without the asset the member initializers stand, which gives a tween time of 0.4.
        if (const auto asset = Resources::Read("PanelsDefaultSettings"))
            Guarded([&] { ReadJson<PanelsDefaultSettings>(ParseJson(*asset), *this); });
    }
};

} // namespace

const PanelsDefaultSettings& Panel::DefaultSettings()
{
    return PerRun<LoadedSettings>();
}

void Panel::Show(bool animate, NavigationDirection direction)
{
    // Set before DoShow() activates the object, or an OnEnable() caused by that would apply the
    // start state over this show.
    _isInitialized = true;
    SetInteractable(true);
    // Comes before showStarted, so that completions triggered by ending the old animation precede
    // the new start.
    KillTweens();
    emit showStarted();
    DoShow(animate ? TweenTimeInUse() : 0, direction);
    SetOpen(true);
}

void Panel::Hide(bool animate, NavigationDirection direction)
{
    _isInitialized = true;
    SetInteractable(false);
    KillTweens();
    emit hideStarted();
    DoHide(animate ? TweenTimeInUse() : 0, direction);
    SetOpen(false);
}

bool Panel::IsInteractable() const
{
    const auto* group = GetComponent<CanvasGroup>();
    return !group || group->IsInteractable();
}

void Panel::OnEnable()
{
    if (!_isInitialized)
        _isOpenOnStart ? Show(false) : Hide(false);
}

void Panel::FadeIn(double duration)
{
    Object()->SetActive(true);
    FadeTo(Group(), 1, duration).SetUnscaled().OnComplete(this, [this] { emit showCompleted(); });
}

void Panel::FadeOut(qreal alpha, double duration, bool deactivate)
{
    FadeTo(Group(), alpha, duration).SetUnscaled().OnComplete(this, [this, deactivate] { CompleteHide(deactivate); });
}

void Panel::CompleteHide(bool deactivate)
{
    // Deactivates before the signal, so that a receiver can show the panel again without being
    // undone.
    if (deactivate)
        Object()->SetActive(false);
    emit hideCompleted();
}

void Panel::SetOpen(bool open)
{
    // _isOpen begins as true, so a first hide emits the change and a first show does not.
    if (std::exchange(_isOpen, open) != open)
        emit isOpenChanged();
}

} // namespace VONK::Library::Navigation
