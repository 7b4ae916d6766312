#pragma once

#include "app/learning/model/LearningCardCollections.h"

namespace OZEL::Meta {

/// The cards of one learning session: how they were chosen, those still to ask and those answered.
///
/// No two cards to ask have the same id. The terms are the pool's own; the set owns only its lists.
class LearningDefinitionsSet {
public:
    static constexpr int MinKnownCountForDefinitionKnown = 3;

    /// Without a collection the cards come from the whole pool.
    LearningDefinitionsSet(ContentSelectionMode contentSelectionMode, LearningMode learningMode,
                           DefinitionCollectionViewModelsPtr completeCollectionsPool,
                           const Views::DefinitionCollectionViewModelPtr& currentCollectionVM, int knownCount,
                           const QString& publicationId);

    /// Fills the set anew. A description on the collection names the chapter and book.
    void Rebuild(ContentSelectionMode contentSelectionMode, LearningMode learningMode,
                 const Views::DefinitionCollectionViewModelPtr& currentCollectionVM, int knownCount,
                 const QString& publicationId);

    void ClearDefinitionsToCheckAndChecked();
    void AddDefinitionToCheck(const ViewModels::DefinitionViewModelPtr& model);
    void AddDefinitionsToCheck(const ViewModels::DefinitionList& list);

    /// Stays among the cards to ask until it is answered. Null when none is left.
    ViewModels::DefinitionViewModelPtr GetRandomDefinitionViewModelFromPoolToCheck() const;
    void SetChecked(const ViewModels::DefinitionViewModelPtr& definitionViewModel);

    const DefinitionCollectionViewModelsPtr& CompleteDefinitionCollectionsPool() const { return _pool; }
    const ViewModels::DefinitionList& DefinitionsToCheck() const { return _definitionsToCheck; }
    const ViewModels::DefinitionList& DefinitionsChecked() const { return _definitionsChecked; }

    /// How the cards were chosen, as it is stored and found again.
    const LearningDefinitionsMetaHelper& Choice() const { return _choice; }
    ContentSelectionMode GetContentSelectionMode() const { return _choice.contentSelectionMode; }
    LearningMode GetLearningMode() const { return _learningMode; }
    int KnownCount() const { return _knownCount; }
    int CurrentChapterIndex() const { return _choice.chapterIndex; }
    const QString& PublicationId() const { return _choice.publicationId; }
    const QString& ChapterName() const { return _choice.chapterName; }
    DefinitionChapterType ChapterType() const { return _choice.chapterType; }
    SeriesCollectionType GetSeriesCollectionType() const { return _choice.seriesCollectionType; }

private:
    void SetupDefinitionsToCheck(const std::vector<Views::DefinitionCollectionViewModelPtr>& sections);
    void AddDefinitionViewModelsByKnownCountToSet(const ViewModels::DefinitionList& terms, int knownCount);
    void AddDefinitionViewModelsForLearningSystem(const std::vector<Views::DefinitionCollectionViewModelPtr>& sections);

    DefinitionCollectionViewModelsPtr _pool;
    LearningMode _learningMode = LearningMode::AllCards;
    int _knownCount = -1;
    LearningDefinitionsMetaHelper _choice;
    ViewModels::DefinitionList _definitionsToCheck;
    ViewModels::DefinitionList _definitionsChecked;
    QSet<QString> _idsToCheck;
};

using LearningDefinitionsSetPtr = std::shared_ptr<LearningDefinitionsSet>;

} // namespace OZEL::Meta
