#pragma once

#include "app/learning/model/LearningDefinitionsSet.h"

namespace OZEL::Meta {

/// The cards still open in the last session of the current book or series, and whether it is unfinished. Both are set
/// in one step with the answer's known count, so the preferences always store them together.
class LearningSessionState {
public:
    static void Save(const LearningDefinitionsSet& set);

    /// After a reset of these cards, a session that still asks one of them has nothing to continue: it is forgotten.
    static void DropIfItAsks(const ViewModels::DefinitionList& reset);

    static bool SessionIsActive();
    /// Nothing when no list is stored, or what is stored is no JSON array of texts.
    static std::optional<QStringList> GetOpenDefinitionIdsToLearn();

    static QString PreferenceKeyDefinitionIdsToLearn(bool write);
    static QString GetPreferenceKeySessionIsActive(const QString& bookSessionId)
    {
        return bookSessionId + "_SessionIsActive";
    }

private:
    static void Drop();
};

} // namespace OZEL::Meta
