/*
 * Hands a press of the back button on to the media screen's controller, which must be set by then
 * because it is used without a check.
 */
#pragma once

#include "app/media/list/MediaScreenController.h"
#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::Views {

class MediaScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::MediaScreenController* controller MEMBER _controller)

public:
    void OnBackPressed() override { _controller->OnBackPressed(); }

private:
    QPointer<Controllers::MediaScreenController> _controller;
};

} // namespace OZEL::Views
