/*
 * Connects the term editor to navigation: the view passes the back action to its controller, which
 * may ask about unsaved changes first, and the button opens that view.
 */
#pragma once

#include "app/glossary/editor/AddDefinitionScreenController.h"
#include "framework/navigation/NavigationHelper.h"
#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::Views {

class AddDefinitionScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::AddDefinitionScreenController* controller MEMBER _controller)

public:
    // The controller must have been set through the property by then.
    void OnBackPressed() override { _controller->OnBackPressed(); }

private:
    QPointer<Controllers::AddDefinitionScreenController> _controller;
};

} // namespace OZEL::Views

namespace OZEL::Buttons {

/// Opens the editor for a new term.
class AddDefinitionButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick()
    {
        // No term is passed along, which makes the editor start a new one.
        VONK::Library::Navigation::NavigationHelper::NavigateTo<Views::AddDefinitionScreenView>();
    }
};

} // namespace OZEL::Buttons
