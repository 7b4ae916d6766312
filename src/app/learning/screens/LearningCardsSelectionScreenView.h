#pragma once

#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::Views {

/// The learning cards in the book's navigation.
class LearningCardsSelectionScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace OZEL::Views
