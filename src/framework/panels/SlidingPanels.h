#pragma once

#include "framework/panels/Panel.h"

namespace VONK::Library::Navigation {

/// A panel whose interrupted animation jumps to its end and completes.
class SlidingPanel : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool deactivateOnHideComplete MEMBER _deactivateOnHideComplete)

protected:
    void KillTweens() override;
    void Play(Platform::Tween tween, std::function<void()> completion);

    bool _deactivateOnHideComplete = true;

private:
    std::vector<Platform::Tween> _tweens;
};

/// Slides between two anchored positions.
class PanelSlideIn : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF showPosition MEMBER _showPosition)
    Q_PROPERTY(QPointF hidePosition MEMBER _hidePosition)

private:
    void DoShow(double duration, NavigationDirection) override;
    void DoHide(double duration, NavigationDirection) override;

    QPointF _showPosition;
    QPointF _hidePosition;
};

/// Pushes in from the side that the direction gives, and darkens while it leaves. A hide without animation never
/// completes, and the direction Detached throws.
class PanelSlideToSide : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal faderFinalAlpha MEMBER _faderFinalAlpha)

private:
    void DoShow(double duration, NavigationDirection direction) override;
    void DoHide(double duration, NavigationDirection direction) override;
    Platform::Routine DeactivateAtEndOfFrame();
    void Darken(double duration);

    qreal _faderFinalAlpha = 0.4;
};

} // namespace VONK::Library::Navigation
