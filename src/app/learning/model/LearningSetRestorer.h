#pragma once

#include "app/learning/model/LearningDefinitionsSet.h"

namespace OZEL::Meta {

/// Makes the sets of the last choice again: for a new session, or with the cards that the last one left open.
class LearningSetRestorer {
public:
    static LearningDefinitionsSetPtr GetDefinitionsPoolFromLastSettings(const DefinitionCollectionViewModelsPtr& pool);
    /// The open cards whose terms still exist, in the order of the set; the set as restored when none are stored.
    static LearningDefinitionsSetPtr
    CreateLearningDefinitionsSetFromLastSessionForContinueSession(const DefinitionCollectionViewModelsPtr& pool);
};

} // namespace OZEL::Meta
