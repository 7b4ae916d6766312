#pragma once

#include "framework/panels/Panel.h"

// The panels that do not animate by themselves. They never complete, so they do not suit a navigation screen.
namespace VONK::Library::Navigation {

/// Leaves the animation to the Animator on its object, through the parameters "IsOpen" and "AnimationTime".
class PanelAnimation : public Panel {
    Q_OBJECT
    QML_ELEMENT

private:
    void DoShow(double duration, NavigationDirection) override { Steer(true, duration); }
    void DoHide(double duration, NavigationDirection) override { Steer(false, duration); }
    void KillTweens() override {}
    void Steer(bool open, double duration);
};

/// Always open on start. It appears at once, and disappears when the tween time is over.
class PanelHardSwitch : public Panel {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void DoShow(double, NavigationDirection) override { Object()->SetActive(true); }
    void DoHide(double duration, NavigationDirection) override;
    void KillTweens() override { StopAllRoutines(); }
    Platform::Routine DeactivateAfter(Platform::FrameWait wait);
};

} // namespace VONK::Library::Navigation
