#pragma once

#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::Views {

// The screens of the learning cards' own stack, each known to it by its type.

/// The offer to continue the last session.
class LearningCardsPreselectionScreen : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

/// The card pool: which cards to learn.
class LearningCardsChapterSelectionScreen : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

/// How to learn the chosen cards.
class LearningModeSelectionScreen : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace OZEL::Views
