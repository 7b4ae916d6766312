/*
 * Fills and keeps the list of cards for one session. The constructor hands over to Rebuild, which
 * clears the lists, records the choice and passes either one collection or the whole pool to
 * SetupDefinitionsToCheck; that picks cards by learning mode. Additions go through
 * AddDefinitionToCheck, which keeps _idsToCheck in step with _definitionsToCheck. During the
 * session a card is drawn at random and later moved to the answered list by SetChecked.
 */
#include "app/learning/model/LearningDefinitionsSet.h"

#include "app/learning/model/KnownCountInfo.h"
#include "platform/Enums.h"
#include "platform/Log.h"

#include <QRandomGenerator>

namespace OZEL::Meta {

using Platform::EnumName;
using ViewModels::DefinitionList;
using ViewModels::DefinitionViewModelPtr;
using Views::DefinitionCollectionViewModelPtr;

namespace {

// Room reserved up front, not a limit: the lists grow beyond it when needed.
constexpr std::size_t CAPACITY = 2048;

} // namespace

LearningDefinitionsSet::LearningDefinitionsSet(ContentSelectionMode contentSelectionMode, LearningMode learningMode,
                                               DefinitionCollectionViewModelsPtr completeCollectionsPool,
                                               const DefinitionCollectionViewModelPtr& currentCollectionVM,
                                               int knownCount, const QString& publicationId)
    : _pool(std::move(completeCollectionsPool))
{
    _definitionsToCheck.reserve(CAPACITY);
    _definitionsChecked.reserve(CAPACITY);
    Rebuild(contentSelectionMode, learningMode, currentCollectionVM, knownCount, publicationId);
}

void LearningDefinitionsSet::Rebuild(ContentSelectionMode contentSelectionMode, LearningMode learningMode,
                                     const DefinitionCollectionViewModelPtr& currentCollectionVM, int knownCount,
                                     const QString& publicationId)
{
    Platform::Log::Info("Rebuild learning set: " + EnumName(contentSelectionMode) + ", " + EnumName(learningMode)
                        + ", known count " + QString::number(knownCount) + ", book " + publicationId);
    ClearDefinitionsToCheckAndChecked();
    // A choice without a description names no chapter, whatever the last one named.
    _choice = {.contentSelectionMode = contentSelectionMode, .publicationId = publicationId};
    _learningMode = learningMode;
    _knownCount = knownCount;

    // Without a collection the sections of the pool are used; without a pool as well, the set
    // stays empty.
    if (!currentCollectionVM) {
        SetupDefinitionsToCheck(_pool ? _pool->CollectionVMs() : std::vector<DefinitionCollectionViewModelPtr>());
        return;
    }
    if (const auto* chapter = dynamic_cast<const Views::ChapterDefinitionsViewModel*>(currentCollectionVM.get()))
        _choice.chapterIndex = chapter->ChapterIndex();
    // The description comes after the chapter index above because it takes precedence over it and
    // over the book id passed in. Its selection mode is not copied: the argument decides.
    if (const auto& described = currentCollectionVM->metaHelper) {
        _choice.publicationId = described->publicationId;
        _choice.chapterName = described->chapterName;
        _choice.chapterIndex = described->chapterIndex;
        _choice.chapterType = described->chapterType;
        _choice.seriesCollectionType = described->seriesCollectionType;
    }
    SetupDefinitionsToCheck({currentCollectionVM});
}

void LearningDefinitionsSet::ClearDefinitionsToCheckAndChecked()
{
    _definitionsToCheck.clear();
    _definitionsChecked.clear();
    // Ids left behind would make AddDefinitionToCheck refuse the same cards when the set is filled
    // again.
    _idsToCheck.clear();
}

// The first term with an id wins; later ones with the same id are ignored, even if they are other
// objects.
void LearningDefinitionsSet::AddDefinitionToCheck(const DefinitionViewModelPtr& model)
{
    if (!_idsToCheck.contains(model->Definition()->id)) {
        _idsToCheck.insert(model->Definition()->id);
        _definitionsToCheck.push_back(model);
    }
}

void LearningDefinitionsSet::AddDefinitionsToCheck(const DefinitionList& list)
{
    for (const DefinitionViewModelPtr& model : list)
        AddDefinitionToCheck(model);
}

DefinitionViewModelPtr LearningDefinitionsSet::GetRandomDefinitionViewModelFromPoolToCheck() const
{
    if (_definitionsToCheck.empty())
        return nullptr;
    return _definitionsToCheck[QRandomGenerator::global()->bounded(static_cast<qsizetype>(_definitionsToCheck.size()))];
}

// The card is looked up by pointer, not by id. One that isn't among the cards to ask is still
// recorded as answered.
void LearningDefinitionsSet::SetChecked(const DefinitionViewModelPtr& definitionViewModel)
{
    if (const auto found = std::ranges::find(_definitionsToCheck, definitionViewModel);
        found != _definitionsToCheck.end()) {
        _definitionsToCheck.erase(found);
        // Frees the id together with the card, so that an answered card can be added again to be
        // asked once more.
        _idsToCheck.remove(definitionViewModel->Definition()->id);
    }
    _definitionsChecked.push_back(definitionViewModel);
}

void LearningDefinitionsSet::SetupDefinitionsToCheck(const std::vector<DefinitionCollectionViewModelPtr>& sections)
{
    for (const auto& section : sections) {
        switch (_learningMode) {
        case LearningMode::LearningSystem:
            // The learning system draws its shares over all sections together, so one call covers
            // them and the loop ends. Going on would draw again for each section and add too many
            // cards.
            AddDefinitionViewModelsForLearningSystem(sections);
            return;
        case LearningMode::Unknown:
            // Takes a count of exactly 0; cards never learned have a negative count and are left
            // out here.
            AddDefinitionViewModelsByKnownCountToSet(section->DefinitionViewModels(), 0);
            break;
        case LearningMode::KnownByCount:
            AddDefinitionViewModelsByKnownCountToSet(section->DefinitionViewModels(), _knownCount);
            break;
        case LearningMode::NeverSeenAndLearned:
            AddDefinitionViewModelsByKnownCountToSet(section->DefinitionViewModels(), -1);
            break;
        default:
            AddDefinitionsToCheck(section->DefinitionViewModels());
        }
    }
}

// A wanted count of -2 takes all terms. Counts from 3 up form one group on both sides: wanted 3
// takes a term known 5 times, while wanted 2 takes only terms known exactly twice.
void LearningDefinitionsSet::AddDefinitionViewModelsByKnownCountToSet(const DefinitionList& terms, int knownCount)
{
    for (const DefinitionViewModelPtr& term : terms) {
        const int count = term->Definition()->knownCount;
        if (knownCount == -2 || count == knownCount
            || (knownCount >= MinKnownCountForDefinitionKnown && count >= MinKnownCountForDefinitionKnown))
            AddDefinitionToCheck(term);
    }
}

// Cards not known yet are all added, the others are grouped first because their share depends on
// the size of the whole group. With 10 cards in each known group, 5, 3 and 2 are drawn: 10 * 0.5,
// then 2.5 and 1.25 rounded up. Rounding up means that a group with cards gives at least one.
void LearningDefinitionsSet::AddDefinitionViewModelsForLearningSystem(
    const std::vector<DefinitionCollectionViewModelPtr>& sections)
{
    // Once, twice and more than twice known.
    std::array<Views::DefinitionCollectionViewModel, 3> known;
    for (const auto& section : sections) {
        for (const DefinitionViewModelPtr& term : section->DefinitionViewModels()) {
            const int count = term->Definition()->knownCount;
            if (count <= 0)
                AddDefinitionToCheck(term);
            else
                known[std::min(count, 3) - 1].DefinitionViewModels().push_back(term);
        }
    }
    for (int group = 0; group < 3; ++group) {
        const int size = static_cast<int>(known[group].DefinitionViewModels().size());
        if (size > 0)
            AddDefinitionsToCheck(LearningCardCollections::GetRandomViewModels(
                known[group], KnownCountInfo::GetCardCountToLearnForLearningSystem(size, group + 1)));
    }
}

} // namespace OZEL::Meta
