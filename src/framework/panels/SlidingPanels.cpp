/*
 * Moves panels by tweens that are kept in a list, so that KillTweens() can bring them to their end
 * before the next show or hide. Play() is the way into that list and ties each tween to the step
 * that finishes it. A hide of PanelSlideToSide without animation uses a routine instead.
 */
#include "framework/panels/SlidingPanels.h"

#include "framework/util/Errors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

using namespace Platform;

namespace VONK::Library::Navigation {

namespace {

bool IsForward(NavigationDirection direction)
{
    // Detached names no side to slide to or from.
    if (direction == NavigationDirection::Detached)
        throw NotImplementedError();
    return direction == NavigationDirection::Forward;
}

} // namespace

void SlidingPanel::KillTweens()
{
    // The list is emptied before the loop, because a completion may show or hide the panel again
    // and so change _tweens while it is being walked.
    for (Tween& tween : std::exchange(_tweens, {}))
        tween.Complete();
}

void SlidingPanel::Play(Tween tween, std::function<void()> completion)
{
    _tweens.push_back(tween.SetUnscaled().OnComplete(this, std::move(completion)));
}

void PanelSlideIn::DoShow(double duration, NavigationDirection /*direction*/)
{
    Object()->SetActive(true);
    Play(MoveTo(Object(), _showPosition, duration), [this] { emit showCompleted(); });
}

void PanelSlideIn::DoHide(double duration, NavigationDirection /*direction*/)
{
    Play(MoveTo(Object(), _hidePosition, duration), [this] {
        Object()->SetActive(!_deactivateOnHideComplete);
        emit hideCompleted();
    });
}

void PanelSlideToSide::DoShow(double duration, NavigationDirection direction)
{
    // A hide without animation may still be waiting for the end of the frame and would deactivate
    // the panel just shown.
    StopAllRoutines();
    Object()->SetActive(true);
    // At a width of 1000 a forward show starts at 1000 and a backward one at -1000; both end at 0.
    Object()->SetAnchoredX((IsForward(direction) ? 1 : -1) * Object()->width());
    Play(MoveXTo(Object(), 0, duration), [this] { emit showCompleted(); });
}

void PanelSlideToSide::DoHide(double duration, NavigationDirection direction)
{
    if (duration == 0) {
        StartRoutine(DeactivateAtEndOfFrame());
        return;
    }
    // At a width of 1000 a forward hide leaves only to -500, while a backward one goes the full
    // way to 1000.
    const qreal end = (IsForward(direction) ? -0.5 : 1) * Object()->width();
    Object()->SetAnchoredX(0);
    Play(MoveXTo(Object(), end, duration), [this] { CompleteHide(_deactivateOnHideComplete); });
    Darken(duration);
}

Routine PanelSlideToSide::DeactivateAtEndOfFrame()
{
    co_await EndOfFrame();
    Object()->SetActive(false);
}

void PanelSlideToSide::Darken(double duration)
{
    SceneObject* fader = SceneObject::Create("Fader", Object());
    fader->SetPlacement(SceneObject::Placement::Fill);
    // Keeps a layout on the panel from giving the fader a place among the content.
    fader->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    auto* shade = new Image(fader);
    shade->SetSolid(true);
    shade->SetColor(Qt::black);
    shade->setSize(fader->size());
    shade->setOpacity(0);
    // The fader is made anew for each animated hide. As KillTweens() completes this tween too, an
    // interrupted hide also removes it.
    Play(TweenProperty(shade, "opacity", _faderFinalAlpha, duration), [fader] { fader->DestroyImmediate(); });
}

} // namespace VONK::Library::Navigation
