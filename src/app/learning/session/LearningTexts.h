#pragma once

#include "app/learning/model/LearningBoxesKnownCounts.h"
#include "app/learning/model/LearningDefinitionsSet.h"

namespace OZEL::Meta {

/// The texts of a session: its header, and the result that combines how the reader did with when to learn again.
namespace LearningTexts {

QString HeaderContentPart(const LearningDefinitionsSet& set);
QString HeaderModePart(const LearningDefinitionsSet& set);
QString CardsLeft(int count);

QString GetFeedbackMessage(int countNotKnown, int countKnown, const LearningBoxesKnownCounts& boxes);
QString GetRecallMessage(bool allCardsPlayed, const LearningBoxesKnownCounts& boxes);
/// The feedback, and the recall after an empty line where there is one.
QString GetResultMessage(int countNotKnown, int countKnown, bool allCardsPlayed, const LearningBoxesKnownCounts& boxes);

} // namespace LearningTexts

} // namespace OZEL::Meta
