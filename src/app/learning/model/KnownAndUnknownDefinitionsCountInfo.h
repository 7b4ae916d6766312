#pragma once

#include "app/glossary/model/DefinitionCollectionViewModel.h"
#include "app/learning/model/KnownCountInfo.h"
#include "app/learning/model/LearningBoxesKnownCounts.h"

namespace OZEL::Meta {

/// The cards of one collection grouped by known count: one group for each count that has cards, in ascending order.
class KnownAndUnknownDefinitionsCountInfo {
public:
    explicit KnownAndUnknownDefinitionsCountInfo(const Views::DefinitionCollectionViewModel& collection);

    const std::vector<KnownCountInfo>& List() const { return _list; }

    /// What the learning system would ask of the collection now.
    int GetCardCountForLearningSystem() const;
    LearningBoxesKnownCounts Boxes() const;

private:
    void Add(int knownCount);

    std::vector<KnownCountInfo> _list;
};

} // namespace OZEL::Meta
