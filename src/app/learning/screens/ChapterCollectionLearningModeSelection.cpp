/*
 * Turns a collection of cards into a choice of learning modes and, on a click, rebuilds the shared
 * learning set for the chosen mode. OpenWith takes the set and the collection and fills the texts
 * and groups; each click ends in SetupCollectionToLearn, which changes the set and hands it to the
 * registered callback. A confirmed reset clears the known counts, fills the screen again and then
 * announces the change. OpenWith has to come before any click, as the handlers use the set, the
 * collection and the groups without checking for them.
 */
#include "app/learning/screens/ChapterCollectionLearningModeSelection.h"

#include "app/content/language/Language.h"
#include "app/content/state/ColorBranding.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"

namespace OZEL::Controllers {

namespace LearningCardCollections = Meta::LearningCardCollections;

// The set is only kept here; its content changes once a mode is picked. The collection must not be
// null, since its title is read at once.
void ChapterCollectionLearningModeSelection::OpenWith(Meta::LearningDefinitionsSetPtr set,
                                                      ContentSelectionMode contentSelectionMode,
                                                      Views::DefinitionCollectionViewModelPtr definitionCollection)
{
    _learningDefinitionSet = std::move(set);
    _contentSelectionMode = contentSelectionMode;
    _definitionCollectionVM = std::move(definitionCollection);
    Platform::Log::Info("Learning mode for: " + _definitionCollectionVM->Title());
    SetupScreen();
}

void ChapterCollectionLearningModeSelection::SetupScreen()
{
    const Views::DefinitionCollectionViewModel& collection = *_definitionCollectionVM;
    const Meta::PublicationPtr book = collection.Publication();
    _bookTitle = book && book->seriesInfo ? book->GetTitleInSeries() : QString();
    _chapterTitle = collection.Title();

    // Counts the cards afresh. The subtitle and the groups below read from this object, so it has
    // to be rebuilt before them, on opening as well as after a reset.
    _knownAndUnknownInfo.emplace(collection);
    _learningSystemSubtitle =
        "Karten jetzt zu repetieren : " + QString::number(_knownAndUnknownInfo->GetCardCountForLearningSystem());
    _allCardsSubtitle = QString::number(collection.DefinitionViewModels().size());
    // Cleared because this method runs repeatedly on the same object. The rows keep the order of
    // List(), and OnClickLearnModeKnown relies on that when it uses a row number as an index into
    // it.
    _groups.clear();
    for (const Meta::KnownCountInfo& group : _knownAndUnknownInfo->List())
        _groups.append(QVariant::fromValue(LearningModeGroup{group.Title(), QString::number(group.DefinitionsCount)}));
    emit changed();
}

void ChapterCollectionLearningModeSelection::OnClickLearnModeLearingSystem()
{
    Platform::Guarded([this] { SetupCollectionToLearn(LearningMode::LearningSystem, -1); });
}

void ChapterCollectionLearningModeSelection::OnClickLearnModeAllCards()
{
    Platform::Guarded([this] { SetupCollectionToLearn(LearningMode::AllCards, -1); });
}

void ChapterCollectionLearningModeSelection::OnClickLearnModeKnown(int group)
{
    Platform::Guarded([this, group] {
        const auto& groups = _knownAndUnknownInfo->List();
        // The row number comes from QML, so one that matches no group is ignored.
        if (group < 0 || group >= static_cast<int>(groups.size()))
            return;
        const int knownCount = groups[group].KnownCount();
        Platform::Log::Info("clicked on : " + groups[group].Title());
        // The sign of the count picks the mode: 3 gives KnownByCount with 3, 0 gives Unknown and a
        // negative count gives NeverSeenAndLearned, the last two with -1 as they need no number.
        if (knownCount > 0)
            SetupCollectionToLearn(LearningMode::KnownByCount, knownCount);
        else
            SetupCollectionToLearn(knownCount == 0 ? LearningMode::Unknown : LearningMode::NeverSeenAndLearned, -1);
    });
}

void ChapterCollectionLearningModeSelection::SetupCollectionToLearn(LearningMode learningMode, int knownCount)
{
    // Rebuilds the set in place, so every holder of the pointer sees the new choice. This has to
    // be done before the callback, which starts the session from it.
    _learningDefinitionSet->Rebuild(_contentSelectionMode, learningMode, _definitionCollectionVM, knownCount, {});
    if (_onDefinitionSetToLearnSelected)
        _onDefinitionSetToLearnSelected(_learningDefinitionSet);
}

void ChapterCollectionLearningModeSelection::ResetCards()
{
    Platform::Guarded([this] {
        auto* popUps = VONK::Library::IoC::Container::Resolve<FeedbackPopUpsController>();
        if (!popUps) {
            Platform::Log::Error("No FeedbackPopUpsController to ask before a reset; nothing is reset");
            return;
        }
        auto* popUp = popUps->ShowPopUp(ViewModels::FeedbackPopUpViewModel::Question(
            VONK::Localization::Language::GetText("resetLearingCards"), UI::ColorBranding::HighlightColorOfAppMode()));
        // Nothing is reset until the reader confirms. With this object as context the connection
        // ends when the screen is destroyed.
        connect(popUp, &FeedbackPopUpController::confirmClicked, this, [this] {
            LearningCardCollections::ResetKnownCount(*_definitionCollectionVM);
            if (const auto& pool = _learningDefinitionSet->CompleteDefinitionCollectionsPool()) {
                for (const auto& term : _definitionCollectionVM->DefinitionViewModels())
                    LearningCardCollections::ShareKnownCount(*pool, *term);
            }
            // The counts on the screen were taken before the reset, so they are collected again.
            // The signal follows last, so that its receivers already find the cards reset.
            SetupScreen();
            emit cardsReset();
        });
    });
}

} // namespace OZEL::Controllers
