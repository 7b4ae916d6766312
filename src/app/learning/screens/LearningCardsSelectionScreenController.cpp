/*
 * Leads the reader from opening the learning cards to a running session and back. Arriving
 * restores the set of the last choice and shows either the offer to continue or the card pool; a
 * picked mode comes back through a callback, is stored and starts the session, while continuing
 * starts one from the restored set without storing a choice. The panel with the sub-screens is
 * hidden through a callback given to the session, and returns when the session is left. All
 * sub-screens work on the one set held here, which is dropped when the content changes and made
 * again on the next forward navigation.
 */
#include "app/learning/screens/LearningCardsSelectionScreenController.h"

#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/learning/model/LearningSessionState.h"
#include "app/learning/model/LearningSetRestorer.h"
#include "app/learning/model/LearningSettings.h"
#include "app/learning/screens/LearningSubScreenViews.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"

#include <QDir>

namespace OZEL::Controllers {

using Meta::LearningSetRestorer;
using VONK::Library::Navigation::NavigationParameters;

void LearningCardsSelectionScreenController::Awake()
{
    // The glossary is optional, as content can also arrive through SetContent. The other linked
    // objects are used without a check and must be set in QML before this runs.
    if (_glossary) {
        connect(_glossary, &GlossaryController::collectionsCreated, this,
                [this] { SetContent(_glossary->Collections().Chapters()); });
    }
    _learningModeSelection->SetOnDefinitionSetToLearnSelected(
        [this](const Meta::LearningDefinitionsSetPtr& set) { OnLearningDefinitionSetChanged(set); });
    connect(_chapterSelection, &LearningCardsChapterSelectionController::learningModeSelectionOpened, this,
            [this] { NavigateTo<Views::LearningModeSelectionScreen>(false, true); });
    // A reset can be made on the card pool or on the learning-mode screen, and either may empty
    // the unfinished session, so both lead to the same check.
    connect(_chapterSelection, &LearningCardsChapterSelectionController::cardsReset, this,
            &LearningCardsSelectionScreenController::ForgetOfferIfGone);
    connect(_learningModeSelection, &ChapterCollectionLearningModeSelection::cardsReset, this,
            &LearningCardsSelectionScreenController::ForgetOfferIfGone);
    connect(_learningCardsScreenController, &LearningCardsScreenController::learningFinished, this,
            &LearningCardsSelectionScreenController::learningFinished);
    // The panel was hidden for the session and has to be shown again. The opening screen is chosen
    // anew, because the session may have been finished or left with cards still open.
    connect(_learningCardsScreenController, &LearningCardsScreenController::sessionLeft, this, [this] {
        Platform::Guarded([this] {
            _panel->Show(true);
            ShowOpeningScreen();
        });
    });
}

void LearningCardsSelectionScreenController::SetContent(Meta::DefinitionCollectionViewModelsPtr chapterCollections)
{
    _chapterCollections = std::move(chapterCollections);
    // A set of the book opened before would offer that book's session.
    _learningDefinitionsSet.reset();
}

void LearningCardsSelectionScreenController::OnNavigatedTo(NavigationParameters& parameters)
{
    // On the way back the sub-screens stay as the reader left them.
    if (!parameters.NavigatesForward())
        return;
    Platform::Guarded([this] {
        // Missing on the first visit and after SetContent; otherwise the set of the earlier visit
        // is kept.
        if (!_learningDefinitionsSet)
            _learningDefinitionsSet = LearningSetRestorer::GetDefinitionsPoolFromLastSettings(_chapterCollections);
        _panel->Show(false);
        _learningCardsScreenController->Close();
        ShowOpeningScreen();
    });
}

// A session left for another screen stays unfinished, and is offered again on the way back.
void LearningCardsSelectionScreenController::OnNavigatedFromComplete(NavigationParameters& /*parameters*/)
{
    _learningCardsScreenController->Close();
}

// Builds a trial set from the stored session and leaves the current set untouched, so it can be
// asked at any time. It holds only if the session is active, its book is still on the device and
// at least one card is left to check.
bool LearningCardsSelectionScreenController::CanContinue() const
{
    if (!Meta::LearningSessionState::SessionIsActive())
        return false;
    // The folder of the book whose session it was, which may have been deleted since.
    const auto continued =
        LearningSetRestorer::CreateLearningDefinitionsSetFromLastSessionForContinueSession(_chapterCollections);
    const QString& book = continued->PublicationId();
    // An empty id belongs to a set without a single book, which has no folder to look for.
    return (book.isEmpty() || QDir(IO::IOConfig::GetPublicationPath(book)).exists())
           && !continued->DefinitionsToCheck().empty();
}

// The offer below the card pool would lead to a session that the reset has emptied.
void LearningCardsSelectionScreenController::ForgetOfferIfGone()
{
    const auto stack = _subNavigationController->CurrentStack();
    const auto* preselection =
        _subNavigationController->ResolveNavigationScreen<Views::LearningCardsPreselectionScreen>();
    // Acts only when the offer lies at the bottom with another screen above it. An offer that is
    // itself on display is not removed here, and one that can still be continued stays.
    if (stack.size() < 2 || stack.first() != preselection || CanContinue())
        return;
    // The screens above it stay as they are, without a way back to it.
    _subNavigationController->NavigateTo(
        stack.mid(1), VONK::Library::Navigation::MakeParameters("CURRENT_SET", _learningDefinitionsSet), false);
    // The depth of the stack has changed, so QML has to read canNavigateBack again: from offer,
    // card pool and modes only the last two remain, and from offer and card pool no way back is
    // left.
    emit subScreenChanged();
}

void LearningCardsSelectionScreenController::ShowOpeningScreen()
{
    if (CanContinue()) {
        const auto* preselection =
            _subNavigationController->ResolveNavigationScreen<Views::LearningCardsPreselectionScreen>();
        // Animated unless the offer is already the current screen, where a transition would lead
        // from the screen to itself.
        NavigateTo<Views::LearningCardsPreselectionScreen>(
            true, !preselection || _subNavigationController->CurrentScreen() != preselection);
        return;
    }
    ShowChapterSelection(false, true);
}

void LearningCardsSelectionScreenController::ShowChapterSelection(bool animate, bool isRootScreen)
{
    // The rows are built from the current set before the navigation, so the set must exist by now
    // and the screen appears with its content.
    _chapterSelection->SetupScreen(_learningDefinitionsSet);
    NavigateTo<Views::LearningCardsChapterSelectionScreen>(isRootScreen, animate);
}

// Every use is in this source file, so the template can be defined here and only declared in the
// header.
template <class View>
void LearningCardsSelectionScreenController::NavigateTo(bool asRoot, bool animate)
{
    // The set travels with every navigation of the stack, as the screens of the main navigation carry theirs.
    _subNavigationController->NavigateTo<View>(
        VONK::Library::Navigation::MakeParameters("CURRENT_SET", _learningDefinitionsSet), asRoot, animate);
    emit subScreenChanged();
}

void LearningCardsSelectionScreenController::OnBackPressed()
{
    Platform::Guarded([this] {
        // At the bottom of the sub-stack, going back leaves the learning cards through the main
        // navigation.
        if (!CanNavigateBack()) {
            VONK::Library::Navigation::NavigationHelper::NavigateBack(true);
            return;
        }
        _subNavigationController->NavigateBack(true);
        emit subScreenChanged();
    });
}

bool LearningCardsSelectionScreenController::TakeBackKey()
{
    // A session ends as its quit button ends it, with the result of the answers given.
    if (_learningCardsScreenController->IsOpen()) {
        // Asked first, because the panel is hidden during a session and the check of the stack
        // below would not notice it.
        _learningCardsScreenController->OnClickQuit();
        return true;
    }
    // False leaves the key to the caller: either the panel is closed or its stack has nothing to
    // go back to.
    if (!IsOpen() || !CanNavigateBack())
        return false;
    OnBackPressed();
    return true;
}

void LearningCardsSelectionScreenController::OnClickContinueLastSession()
{
    Platform::Guarded([this] {
        // Replaces the set of the last choice with the cards still open. LearningSettings is not
        // written, as the reader has made no new choice.
        _learningDefinitionsSet =
            LearningSetRestorer::CreateLearningDefinitionsSetFromLastSessionForContinueSession(_chapterCollections);
        LearnCards();
        emit learningContinued();
    });
}

void LearningCardsSelectionScreenController::OnClickStartNewSession()
{
    // Not a root screen, so that back leads to the offer again.
    Platform::Guarded([this] { ShowChapterSelection(true, false); });
}

void LearningCardsSelectionScreenController::OnLearningDefinitionSetChanged(const Meta::LearningDefinitionsSetPtr& set)
{
    _learningDefinitionsSet = set;
    // Stored before the session starts, so the choice is kept even if the session is left
    // unfinished.
    Meta::LearningSettings::Store(*set);
    LearnCards();
    emit learningStarted();
}

void LearningCardsSelectionScreenController::LearnCards()
{
    const Meta::PublicationPtr book = Meta::AppValues::GetPublication(_learningDefinitionsSet->PublicationId());
    // A set that spans several books has no publication to look up, so it takes the colour of the
    // selected book or series.
    UI::ColorBranding::SetSelectionColorLearningCards(book ? book->ColorProcessed
                                                           : UI::ColorBranding::SelectedBookOrSeriesColor());
    // The panel is not hidden here but in the callback, which leaves the moment to the session
    // screen. The sessionLeft handler in Awake is the counterpart that shows it again.
    _learningCardsScreenController->Show(_learningDefinitionsSet, [this] { _panel->Hide(false); });
}

} // namespace OZEL::Controllers
