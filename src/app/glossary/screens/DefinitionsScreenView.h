#pragma once

#include "app/glossary/screens/DefinitionsScreenController.h"
#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::NavigationScreens {

/// What the two glossary screens' views share: the back key goes to their controller.
class GlossaryScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(OZEL::Controllers::DefinitionsScreenController* controller MEMBER _controller)

public:
    void OnBackPressed() override { _controller->OnBackPressed(); }

private:
    QPointer<Controllers::DefinitionsScreenController> _controller;
};

/// The glossary: letters or chapters.
class DefinitionsScreenView : public GlossaryScreenView {
    Q_OBJECT
    QML_ELEMENT
};

/// Favourites or the reader's own terms.
class FavoritesScreenView : public GlossaryScreenView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace OZEL::NavigationScreens
