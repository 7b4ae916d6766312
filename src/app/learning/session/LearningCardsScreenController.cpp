/*
 * Runs a session as a loop: a card is drawn from the set, the card controller shows it, and the
 * answer comes back through cardKnownEvent, which updates the known count, marks the card as
 * checked, saves and draws the next. The loop ends when no card is left or the reader quits, and
 * both lead to ShowResult. _currentDefinitionVM is the card being asked and is null once the set
 * is exhausted. Show must come first, because drawing and the result use _learningDefinitionsSet
 * without a check.
 */
#include "app/learning/session/LearningCardsScreenController.h"

#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/glossary/model/KnownDefinitions.h"
#include "app/learning/model/KnownAndUnknownDefinitionsCountInfo.h"
#include "app/learning/model/LearningSessionState.h"
#include "app/learning/session/LearningTexts.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"

namespace OZEL::Controllers {

using Meta::KnownDefinitions;
namespace LearningTexts = Meta::LearningTexts;
using Mode = LearningCardController::LearningCardMode;
namespace Log = Platform::Log;

void LearningCardsScreenController::Awake()
{
    connect(_panel, &VONK::Library::Navigation::Panel::showCompleted, this,
            &LearningCardsScreenController::OnShowCompleted);
    connect(_learningCardController, &LearningCardController::cardKnownEvent, this,
            [this](bool known) { Platform::Guarded([&] { OnCardKnownOrUnknownSelected(known); }); });
}

void LearningCardsScreenController::Show(Meta::LearningDefinitionsSetPtr learningDefinitionsSet,
                                         std::function<void()> onComplete)
{
    _learningDefinitionsSet = std::move(learningDefinitionsSet);
    const Meta::PublicationPtr book = Meta::AppValues::GetPublication(_learningDefinitionsSet->PublicationId());
    // Set before the first card is selected, since SetupHeaderText then emits the headerChanged
    // that the title relies on. A book that isn't found leaves the title empty.
    _screenTitle = book ? book->GetTitleInSeries() : QString();
    Meta::LearningSessionState::Save(*_learningDefinitionsSet);
    _countKnown = 0;
    _countNotKnown = 0;
    // Not animated, so the first term is on the card before the panel starts to show.
    SelectNextCardOrShowAllCardsPlayed(false);
    _onShowCompleted = std::move(onComplete);
    _panel->Show(true);
}

void LearningCardsScreenController::OnShowCompleted()
{
    // Taken out before the call, so it runs at most once per Show, and a callback that opens
    // another session doesn't wipe the new one's callback.
    if (auto onComplete = std::exchange(_onShowCompleted, nullptr))
        onComplete();
}

void LearningCardsScreenController::SetupHeaderText()
{
    const Meta::LearningDefinitionsSet& set = *_learningDefinitionsSet;
    _headerText = LearningTexts::HeaderContentPart(set) + ' ' + LearningTexts::HeaderModePart(set);
    _cardsLeftText = LearningTexts::CardsLeft(static_cast<int>(set.DefinitionsToCheck().size()));
    emit headerChanged();
}

void LearningCardsScreenController::SelectNextCardOrShowAllCardsPlayed(bool animated)
{
    SetupHeaderText();
    _currentDefinitionVM = _learningDefinitionsSet->GetRandomDefinitionViewModelFromPoolToCheck();
    if (_currentDefinitionVM) {
        _learningCardController->SetNextContent(_currentDefinitionVM, Mode::ShowDefinition, animated, true);
        return;
    }
    // The closing card is an ordinary definition with a fixed id. It is not interactable, and
    // _currentDefinitionVM is null by now, so no answer can be counted for it.
    auto finish = std::make_shared<Meta::Definition>();
    finish->id = FINISH_DEFINITION_ID;
    finish->title = "Sie haben alle Karten dieser Kategorie gelernt";
    _learningCardController->SetNextContent(ViewModels::DefinitionViewModel::Create(finish, false, true),
                                            Mode::ShowDefinition, animated, false);
    ShowResult(true);
}

void LearningCardsScreenController::OnCardKnownOrUnknownSelected(bool known)
{
    // An answer counts for the term on the card, and for no other.
    if (!_currentDefinitionVM || _currentDefinitionVM != _learningCardController->ShownTerm())
        return;
    ViewModels::DefinitionViewModel& term = *_currentDefinitionVM;
    if (known) {
        ++_countKnown;
        // A negative count is set to 1 outright; from 0 up it is increased. A wrong answer sets 0,
        // whatever was reached before.
        term.Definition()->knownCount < 0 ? KnownDefinitions::SetKnownCount(term, 1)
                                          : KnownDefinitions::IncreaseKnownCount(term);
    } else {
        ++_countNotKnown;
        KnownDefinitions::SetKnownCount(term, 0);
    }
    if (const auto& pool = _learningDefinitionsSet->CompleteDefinitionCollectionsPool())
        Meta::LearningCardCollections::ShareKnownCount(*pool, term);
    // Comes before saving and drawing, so that the stored set includes this answer and the next
    // draw works on the updated pool.
    _learningDefinitionsSet->SetChecked(_currentDefinitionVM);
    // In the same frame as the count, so that the preferences never store one without the other.
    Meta::LearningSessionState::Save(*_learningDefinitionsSet);
    SelectNextCardOrShowAllCardsPlayed(true);
}

void LearningCardsScreenController::OnClickQuit()
{
    Platform::Guarded([this] { ShowResult(false); });
}

void LearningCardsScreenController::ShowResult(bool allCardsPlayed)
{
    Log::Info(QString("Session ends: %1 answered, %2 left, %3 known, %4 not known")
                  .arg(_learningDefinitionsSet->DefinitionsChecked().size())
                  .arg(_learningDefinitionsSet->DefinitionsToCheck().size())
                  .arg(_countKnown)
                  .arg(_countNotKnown));
    if (allCardsPlayed)
        emit learningFinished();
    // Quitting before the first answer leaves nothing to report, so no pop-up comes.
    if (_countKnown + _countNotKnown < 1) {
        ShowLearningCardSelection();
        return;
    }
    auto* popUps = VONK::Library::IoC::Container::Resolve<FeedbackPopUpsController>();
    if (!popUps) {
        Log::Error("No FeedbackPopUpsController for the result of the session");
        ShowLearningCardSelection();
        return;
    }
    auto* popUp = popUps->ShowPopUp(ViewModels::FeedbackPopUpViewModel::Notice(
        GetResultFeedbackMessage(), UI::ColorBranding::SelectedBookOrSeriesColor(), "Weiter"));
    // The back key answers a pop-up with its cancel, which leaves as well.
    connect(popUp, &FeedbackPopUpController::confirmClicked, this,
            &LearningCardsScreenController::ShowLearningCardSelection);
    connect(popUp, &FeedbackPopUpController::cancelClicked, this,
            &LearningCardsScreenController::ShowLearningCardSelection);
}

QString LearningCardsScreenController::GetResultFeedbackMessage() const
{
    const Meta::LearningDefinitionsSet& set = *_learningDefinitionsSet;
    // The boxes are counted over the collection of the choice, not just the cards of this session:
    // with 5 cards asked from a chapter of 40, all 40 count.
    const auto& pool = set.CompleteDefinitionCollectionsPool();
    auto collection = pool ? Meta::LearningCardCollections::CollectionOf(*pool, set.Choice()) : nullptr;
    // A choice that the book no longer has, since an update renamed its chapter, still has the cards just played.
    if (!collection || collection->DefinitionViewModels().empty()) {
        // Checked and open cards together make up the set, so a session of 10 that was quit after
        // 3 still counts 10.
        ViewModels::DefinitionList played = set.DefinitionsChecked();
        played.insert(played.end(), set.DefinitionsToCheck().begin(), set.DefinitionsToCheck().end());
        collection = std::make_shared<Views::DefinitionCollectionViewModel>(QString(), std::move(played));
    }
    const LearningBoxesKnownCounts boxes = Meta::KnownAndUnknownDefinitionsCountInfo(*collection).Boxes();
    // The number of cards not known goes first; both are int, so a swap would compile unnoticed.
    return LearningTexts::GetResultMessage(_countNotKnown, _countKnown, set.DefinitionsToCheck().empty(), boxes);
}

void LearningCardsScreenController::ShowLearningCardSelection()
{
    emit sessionLeft();
    _panel->Hide(true);
}

} // namespace OZEL::Controllers
