/*
 * Groups a collection's terms by their known count and derives from the groups the number of cards
 * to learn and the size of each learning box. The constructor fills the groups and sorts them by
 * known count, lowest first; later changes to the terms are not followed.
 */
#include "app/learning/model/KnownAndUnknownDefinitionsCountInfo.h"

namespace OZEL::Meta {

KnownAndUnknownDefinitionsCountInfo::KnownAndUnknownDefinitionsCountInfo(
    const Views::DefinitionCollectionViewModel& collection)
{
    for (const auto& term : collection.DefinitionViewModels())
        Add(term->Definition()->knownCount);
    std::ranges::sort(_list, {}, &KnownCountInfo::KnownCount);
}

void KnownAndUnknownDefinitionsCountInfo::Add(int knownCount)
{
    const auto group = std::ranges::find_if(_list, [&](const auto& info) { return info.IsCountInRange(knownCount); });
    if (group == _list.end())
        _list.emplace_back(knownCount, 1);
    else
        ++group->DefinitionsCount;
}

int KnownAndUnknownDefinitionsCountInfo::GetCardCountForLearningSystem() const
{
    int count = 0;
    for (const KnownCountInfo& group : _list)
        count += KnownCountInfo::GetCardCountToLearnForLearningSystem(group.DefinitionsCount, group.KnownCount());
    return count;
}

LearningBoxesKnownCounts KnownAndUnknownDefinitionsCountInfo::Boxes() const
{
    LearningBoxesKnownCounts boxes;
    int* const byCount[] = {&boxes.boxA_NeverPlayed, &boxes.boxB_NeverKnown, &boxes.boxC_KnownOnce,
                            &boxes.boxD_KnownTwice, &boxes.boxE_KnownMoreThanTwice};
    // Counts below -1 are read as -1. So -1 goes to index 0, box A, 0 to box B and 3 to index 4,
    // box E; the five entries allow no higher count.
    for (const KnownCountInfo& group : _list)
        *byCount[std::max(group.KnownCount(), -1) + 1] = group.DefinitionsCount;
    return boxes;
}

} // namespace OZEL::Meta
