#pragma once

#include "framework/panels/Panel.h"

namespace VONK::Library::Media {

/// Base of the hiders: panels that are shown and hidden together, and that hide by themselves after a time without a
/// touch.
class SelfHidingPanels : public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<VONK::Library::Navigation::Panel> panels READ Panels)
    Q_PROPERTY(double inactiveTimeBeforeHiding MEMBER _inactiveTimeBeforeHiding)

public:
    QQmlListProperty<Navigation::Panel> Panels() { return {this, &_panels}; }
    bool IsVisible() const { return _visible; }

    void HidePanels(bool animated) { SetVisible(false, animated); }
    /// Restarts the time without a touch.
    Q_INVOKABLE void Reset() { _timeSinceLastAction = 0; }

signals:
    /// For the scene to raise and to listen to.
    void showUiAnimatedStart();
    void hideUiAnimatedStart();

protected:
    void SetVisible(bool visible, bool animated);
    /// Counts this frame as one without a touch, unless the panels are in use or hidden.
    void CountIdleFrame();

    double _inactiveTimeBeforeHiding = 4;
    bool _inUse = false;

private:
    QList<Navigation::Panel*> _panels;
    bool _visible = true;
    double _timeSinceLastAction = 0;
};

} // namespace VONK::Library::Media
