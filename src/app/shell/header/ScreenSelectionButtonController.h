#pragma once

#include "framework/navigation/NavigationCommandMB.h"
#include "widgets/controls/Toggle.h"

namespace OZEL::Controllers {

/// Lets a toggle open a screen. The scene binds one of the two handlers.
class ScreenSelectionButtonController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::NavigationCommandMB* navigationCommand MEMBER _navigationCommandMB)

public:
    Q_INVOKABLE void OnSelectionChanged(VONK::Library::UI::Toggle* toggle)
    {
        if (toggle->IsSelected())
            _navigationCommandMB->NavigateTo();
    }

    /// Also for a toggle that was selected already: its screen is entered anew.
    Q_INVOKABLE void OnClicked(VONK::Library::UI::Toggle*) { _navigationCommandMB->NavigateTo(); }

private:
    QPointer<VONK::Library::Navigation::NavigationCommandMB> _navigationCommandMB;
};

} // namespace OZEL::Controllers
