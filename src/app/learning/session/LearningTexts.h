#pragma once

#include "app/learning/model/LearningBoxesKnownCounts.h"
#include "app/learning/model/LearningDefinitionsSet.h"

namespace OZEL::Meta {

/// The texts of a session: its header, and the result that combines how the reader did with when to learn again.
class LearningTexts {
public:
    static QString HeaderContentPart(const LearningDefinitionsSet& set);
    static QString HeaderModePart(const LearningDefinitionsSet& set);
    static QString CardsLeft(int count);

    static QString GetFeedbackMessage(int countNotKnown, int countKnown, const LearningBoxesKnownCounts& boxes);
    static QString GetRecallMessage(bool allCardsPlayed, const LearningBoxesKnownCounts& boxes);
    /// The feedback, and the recall after an empty line where there is one.
    static QString GetResultMessage(int countNotKnown, int countKnown, bool allCardsPlayed,
                                    const LearningBoxesKnownCounts& boxes);
};

} // namespace OZEL::Meta
