#pragma once

#include "framework/panels/Panel.h"

// The panels that complete when their fade does. An interrupted animation stops where it is and never completes.
namespace VONK::Library::Navigation {

class PanelFadeAlpha : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keepObjectActiveAfterClose MEMBER _keepObjectActiveAfterClose)

protected:
    void DoShow(double duration, NavigationDirection) override { FadeIn(duration); }
    void DoHide(double duration, NavigationDirection) override { FadeOut(0, duration, !_keepObjectActiveAfterClose); }

private:
    bool _keepObjectActiveAfterClose = false;
};

/// After a short wait, fades in while rising by a quarter of its height.
class PanelMoveUp : public PanelFadeAlpha {
    Q_OBJECT
    QML_ELEMENT

private:
    void DoShow(double duration, NavigationDirection direction) override;
    void DoHide(double duration, NavigationDirection direction) override;
    void KillTweens() override;
    Platform::Routine ShowDelayed(double duration);
};

class PanelScale : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal closeAlpha MEMBER _closeAlpha)
    Q_PROPERTY(qreal closeScale MEMBER _closeScale)

private:
    // Without animation these complete inside the call.
    void DoShow(double duration, NavigationDirection) override;
    void DoHide(double duration, NavigationDirection) override;
    void KillTweens() override;

    qreal _closeAlpha = 0;
    qreal _closeScale = 0;
};

/// Moves in over the border that it is anchored to. The newest show or hide stops the move before it, so the panel
/// ends where that one puts it, at the size it has then.
class PanelMoveInOut : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MovementMode movementMode MEMBER _movementMode)
    Q_PROPERTY(QPointF openPosition READ OpenPosition WRITE SetOpenPosition)
    Q_PROPERTY(QPointF closePosition READ ClosePosition WRITE SetClosePosition)
    Q_PROPERTY(qreal closeAlpha READ CloseAlpha WRITE SetCloseAlpha)
    Q_PROPERTY(bool keepObjectActiveAfterClose MEMBER _keepObjectActiveAfterClose)

public:
    enum class MovementMode { BottomBorder, TopBorder, MoveUp, RightBorder, DefinedPositions, LeftBorder };
    Q_ENUM(MovementMode)

    QPointF OpenPosition() const { return _openPosition; }
    void SetOpenPosition(QPointF position) { _openPosition = position; }
    QPointF ClosePosition() const { return _closePosition; }
    void SetClosePosition(QPointF position) { _closePosition = position; }
    qreal CloseAlpha() const { return _closeAlpha; }
    void SetCloseAlpha(qreal alpha) { _closeAlpha = alpha; }

private:
    void DoShow(double duration, NavigationDirection) override;
    void DoHide(double duration, NavigationDirection) override;
    void KillTweens() override;
    Platform::Tween Move(bool open, double duration);

    MovementMode _movementMode = MovementMode::BottomBorder;
    QPointF _openPosition;
    QPointF _closePosition;
    qreal _closeAlpha = 0;
    bool _keepObjectActiveAfterClose = false;
};

/// Shows and hides several panels as one: those listed, or else all that are active below it when it wakes.
class PanelContainer : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keepObjectActiveAfterClose MEMBER _keepObjectActiveAfterClose)
    Q_PROPERTY(qreal alphaWhenClosed MEMBER _alphaWhenClosed)
    Q_PROPERTY(bool synchronizeTweenTimes MEMBER _synchronizeTweenTimes)
    Q_PROPERTY(QQmlListProperty<VONK::Library::Navigation::Panel> subPanels READ SubPanels)

public:
    QQmlListProperty<Panel> SubPanels() { return {this, &_subPanels}; }

private:
    void Awake() override;
    void DoShow(double duration, NavigationDirection direction) override;
    void DoHide(double duration, NavigationDirection direction) override;
    Panel& Synchronized(Panel& subPanel) const;

    bool _keepObjectActiveAfterClose = false;
    qreal _alphaWhenClosed = 1;
    bool _synchronizeTweenTimes = true;
    QList<Panel*> _subPanels;
};

} // namespace VONK::Library::Navigation
