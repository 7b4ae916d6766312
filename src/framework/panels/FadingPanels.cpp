/*
 * Carries out the show and hide steps that Panel::Show() and Panel::Hide() call after ending the
 * running animation. A fade of the CanvasGroup runs with a move or scale of the object beside it,
 * except in PanelContainer, which passes the call on to its sub-panels. When animated, the end of
 * the fade sends the completion signal. The base KillTweens() reaches only the group, so the
 * classes that tween the object extend it.
 */
#include "framework/panels/FadingPanels.h"

#include "platform/device/Device.h"
#include "platform/ui/Layout.h"

using namespace Platform;

namespace VONK::Library::Navigation {

namespace {

// In seconds, whatever the duration: with a tween time of 0.4 the show completes about 0.6 after
// the call.
constexpr double MOVE_UP_DELAY = 0.2;
// Taken of the panel's own height in PanelMoveUp, but of the screen height in PanelMoveInOut.
constexpr qreal MOVE_UP_SHARE = 0.25;

} // namespace

void PanelMoveUp::DoShow(double duration, NavigationDirection /*direction*/)
{
    Object()->SetActive(true);
    StartRoutine(ShowDelayed(duration));
}

Routine PanelMoveUp::ShowDelayed(double duration)
{
    co_await Seconds(MOVE_UP_DELAY);
    FadeIn(duration);
    // A panel 800 high starts at -200 and rises to 0.
    Object()->SetAnchoredPosition({0, -MOVE_UP_SHARE * Object()->height()});
    MoveYTo(Object(), 0, duration).SetUnscaled();
}

void PanelMoveUp::DoHide(double duration, NavigationDirection direction)
{
    // A show that is still waiting would bring a closed panel back.
    StopAllRoutines();
    PanelFadeAlpha::DoHide(duration, direction);
    MoveYTo(Object(), -MOVE_UP_SHARE * Object()->height(), duration).SetUnscaled().OnComplete(this, [this] {
        Object()->SetActive(false);
    });
}

void PanelMoveUp::KillTweens()
{
    Panel::KillTweens();
    Tween::KillAllOf(Object());
}

void PanelScale::DoShow(double duration, NavigationDirection /*direction*/)
{
    if (duration > 0) {
        ScaleTo(Object(), 1, duration).SetUnscaled();
        FadeIn(duration);
        return;
    }
    // No fade runs here, so activation, full alpha and the signal are set directly. The signal
    // goes out before Panel::Show() reaches SetOpen().
    Object()->SetActive(true);
    Object()->SetLocalScale(1);
    Group()->SetAlpha(1);
    emit showCompleted();
}

void PanelScale::DoHide(double duration, NavigationDirection /*direction*/)
{
    if (duration > 0) {
        ScaleTo(Object(), _closeScale, duration).SetUnscaled();
        FadeOut(_closeAlpha, duration, true);
        return;
    }
    Object()->SetLocalScale(_closeScale);
    Group()->SetAlpha(_closeAlpha);
    CompleteHide(true);
}

void PanelScale::KillTweens()
{
    Panel::KillTweens();
    Tween::KillAllOf(Object());
}

void PanelMoveInOut::DoShow(double duration, NavigationDirection /*direction*/)
{
    Object()->SetActive(true);
    Move(true, duration).SetUnscaled();
    FadeIn(duration);
}

void PanelMoveInOut::DoHide(double duration, NavigationDirection /*direction*/)
{
    // Move() takes its border distances from the size; at size 0 the open and closed positions
    // would coincide.
    if (Object()->size().isEmpty())
        RebuildLayoutNow(*Object());
    Move(false, duration).SetUnscaled();
    FadeOut(_closeAlpha, duration, !_keepObjectActiveAfterClose);
}

void PanelMoveInOut::KillTweens()
{
    Panel::KillTweens();
    Tween::KillAllOf(Object());
}

Tween PanelMoveInOut::Move(bool open, double duration)
{
    SceneObject* object = Object();
    // The anchored positions that put the lower left and the upper right corner on the anchors.
    const QPointF after = -object->Rect().topLeft();
    // For a panel 100 by 40 whose Rect() starts at (-50, -20), after is (50, 20) and before is
    // (-50, -20). BottomBorder then opens to y 20 and closes to y -20.
    const QPointF before = after - QPointF(object->width(), object->height());

    switch (_movementMode) {
    case MovementMode::BottomBorder:
        return MoveYTo(object, (open ? after : before).y(), duration);
    case MovementMode::TopBorder:
        return MoveYTo(object, (open ? before : after).y(), duration);
    case MovementMode::MoveUp:
        return MoveYTo(object, open ? 0 : -MOVE_UP_SHARE * Device::Current().ScreenSize().height(), duration);
    case MovementMode::RightBorder:
        return MoveXTo(object, (open ? before : after).x(), duration);
    case MovementMode::DefinedPositions:
        return MoveTo(object, open ? _openPosition : _closePosition, duration);
    case MovementMode::LeftBorder:
        return MoveXTo(object, (open ? after : before).x(), duration);
    }
    return Sequence(this);
}

void PanelContainer::Awake()
{
    Panel::Awake();
    // A list set beforehand wins. This panel is left out, as a container among its own sub-panels
    // would call its own Show() without end.
    if (_subPanels.isEmpty())
        std::ranges::remove_copy(Object()->GetComponentsInChildren<Panel>(), std::back_inserter(_subPanels), this);
}

void PanelContainer::DoShow(double duration, NavigationDirection direction)
{
    Object()->SetActive(true);
    // Only whether to animate is passed on; the length comes from each sub-panel's
    // TweenTimeInUse(). The container completes with its own fade, not with theirs.
    for (Panel* subPanel : std::as_const(_subPanels))
        Synchronized(*subPanel).Show(duration > 0, direction);
    FadeIn(duration);
}

void PanelContainer::DoHide(double duration, NavigationDirection direction)
{
    for (Panel* subPanel : std::as_const(_subPanels))
        Synchronized(*subPanel).Hide(duration > 0, direction);
    // With the default _alphaWhenClosed of 1 an open container stays at full alpha, and the fade
    // only times the end of the hide.
    FadeOut(_alphaWhenClosed, duration, !_keepObjectActiveAfterClose);
}

Panel& PanelContainer::Synchronized(Panel& subPanel) const
{
    // Repeated before each show and hide, so a changed container time reaches the sub-panels. It
    // replaces their own override, which keeps this value afterwards.
    if (_synchronizeTweenTimes) {
        subPanel.SetOverrideTweenTime(true);
        subPanel.SetTweenTimeOverride(TweenTimeInUse());
    }
    return subPanel;
}

} // namespace VONK::Library::Navigation
