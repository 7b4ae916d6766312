/*
 * Rebuilds a learning set from the last stored settings, either afresh or cut down to the cards
 * still open. The second function starts from the result of the first and replaces its cards when
 * a list of open ids is stored.
 */
#include "app/learning/model/LearningSetRestorer.h"

#include "app/learning/model/LearningSessionState.h"
#include "app/learning/model/LearningSettings.h"
#include "platform/Enums.h"
#include "platform/Log.h"

namespace OZEL::Meta {

namespace Log = Platform::Log;

LearningDefinitionsSetPtr
LearningSetRestorer::GetDefinitionsPoolFromLastSettings(const DefinitionCollectionViewModelsPtr& pool)
{
    LearningDefinitionsMetaHelper choice = LearningSettings::GetLastChoice();
    const LearningMode learningMode = LearningSettings::GetLastLearningMode();
    const int knownCount = LearningSettings::GetLastUsedKnownCount();
    Log::Info("Restore learning set: " + Platform::EnumName(choice.contentSelectionMode) + ", "
              + Platform::EnumName(learningMode) + ", chapter " + QString::number(choice.chapterIndex) + " '"
              + choice.chapterName + "', book " + choice.publicationId);

    // These two modes aren't tied to a chapter or book. Resetting the rest to defaults also makes
    // IsSharedChapter false, so CollectionOf gathers them by mode and not as shared chapters.
    if (choice.contentSelectionMode == ContentSelectionMode::Favorites
        || choice.contentSelectionMode == ContentSelectionMode::UserDefined)
        choice = {.contentSelectionMode = choice.contentSelectionMode};
    auto collection = pool ? LearningCardCollections::CollectionOf(*pool, choice) : nullptr;
    // The set reads chapter name, kind and series type from this description; without it they
    // would fall back to defaults.
    if (collection)
        collection->metaHelper = std::make_shared<LearningDefinitionsMetaHelper>(choice);
    return std::make_shared<LearningDefinitionsSet>(choice.contentSelectionMode, learningMode, pool, collection,
                                                    knownCount, choice.publicationId);
}

LearningDefinitionsSetPtr LearningSetRestorer::CreateLearningDefinitionsSetFromLastSessionForContinueSession(
    const DefinitionCollectionViewModelsPtr& pool)
{
    LearningDefinitionsSetPtr set = GetDefinitionsPoolFromLastSettings(pool);
    const std::optional<QStringList> stored = LearningSessionState::GetOpenDefinitionIdsToLearn();
    // With no open ids or no pool to look them up in, the set stays as the settings made it.
    if (!stored || stored->isEmpty() || !pool)
        return set;

    const QSet<QString> open(stored->begin(), stored->end());
    ViewModels::DefinitionList candidates;
    if (set->GetLearningMode() == LearningMode::LearningSystem) {
        // Its share of known cards was drawn at random, so the open ones are looked for in the whole pool.
        for (const auto& section : pool->CollectionVMs())
            candidates.insert(candidates.end(), section->DefinitionViewModels().begin(),
                              section->DefinitionViewModels().end());
    } else {
        candidates = set->DefinitionsToCheck();
    }
    // The candidates are a copy, made before this call because it empties the list they may come
    // from.
    set->ClearDefinitionsToCheckAndChecked();
    // Cards come in the order of the candidates, not of the stored list, and ids without a
    // candidate drop out: open a, b, c with candidates b, c, d leaves b and c. Terms found in
    // several sections are added once, by id.
    for (const auto& term : candidates) {
        if (open.contains(term->Definition()->id))
            set->AddDefinitionToCheck(term);
    }
    Log::Info("Cards to continue with: " + QString::number(set->DefinitionsToCheck().size()));
    return set;
}

} // namespace OZEL::Meta
