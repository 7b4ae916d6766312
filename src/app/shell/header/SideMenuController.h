#pragma once

#include "app/shell/header/MainHeaderView.h"

namespace OZEL::Controllers {

/// Opens and closes the side menu, and keeps the header in step with it.
class SideMenuController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(OZEL::Views::MainHeaderView* mainHeaderView MEMBER _mainHeaderView)

public:
    bool IsPanelOpen() const { return _panel->IsOpen(); }
    Q_INVOKABLE void OpenSideMenu() { _panel->Show(); }
    Q_INVOKABLE void CloseSideMenu() { _panel->Hide(); }

private:
    void Start() override;
    void OnShowStarted();
    void OnHideStarted();

    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<Views::MainHeaderView> _mainHeaderView;
};

} // namespace OZEL::Controllers
