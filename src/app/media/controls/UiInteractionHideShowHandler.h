#pragma once

#include "app/media/controls/SelfHidingPanels.h"

namespace VONK::Library::Media {

/// Shows and hides panels by taps that are no drags, and hides them after a while unless that time is 0. It watches the
/// whole screen, unless the scene passes it the pointer events of one object.
class UiInteractionHideShowHandler : public SelfHidingPanels {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool controlledByEventSystem MEMBER _controlledByEventSystem)
    Q_PROPERTY(InteractionShowMode showMode MEMBER _showMode)
    Q_PROPERTY(bool hideOnTap MEMBER _hideOnTap)

public:
    enum class InteractionShowMode { ShowOnTapDown, ShowOnTapUp };
    Q_ENUM(InteractionShowMode)

    void ShowPanels(bool animated) { SetVisible(true, animated); }

    Q_INVOKABLE void OnTapDown();
    Q_INVOKABLE void OnTapUp();
    Q_INVOKABLE void OnBeginDrag() { _dragged = true; }

private:
    void Update() override;
    void WatchFirstPointer();
    void WatchTouchCount();

    bool _controlledByEventSystem = false;
    InteractionShowMode _showMode = InteractionShowMode::ShowOnTapDown;
    bool _hideOnTap = true;
    bool _pointerDown = false;
    bool _dragged = false;
    bool _multitouch = false;
    bool _shownByThisTap = false;
    QPointF _tapDownPosition;
};

} // namespace VONK::Library::Media
