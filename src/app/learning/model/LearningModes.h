#pragma once

#include <QObject>

namespace OZEL {

// Only one header may give a namespace its meta-object, so the enumerations have one to themselves.
namespace LearningModes {
Q_NAMESPACE

/// Which terms a card collection takes. Stored by name.
enum class ContentSelectionMode { AllChapters, SelectedChapter, Favorites, UserDefined };
Q_ENUM_NS(ContentSelectionMode)

/// How the cards of a collection are asked. Stored by name.
enum class LearningMode { LearningSystem, AllCards, Unknown, KnownByCount, NeverSeenAndLearned };
Q_ENUM_NS(LearningMode)

} // namespace LearningModes

using LearningModes::ContentSelectionMode;
using LearningModes::LearningMode;

} // namespace OZEL
