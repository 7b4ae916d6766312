/*
 * Switches between a list of terms and the pages opened over it. New content or another collection
 * goes to the list controller at once, while the layout is flagged and done later, at the end of a
 * frame or when the reader comes back to the screen. Opening a term shows the stack's panel and
 * pushes a page; the signals of the stack and its panel then decide when the list below is hidden
 * and shown. The chosen collection lives in the preferences rather than in a field, so it is read
 * from there each time.
 */
#include "app/glossary/screens/DefinitionsScreenController.h"

#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

namespace OZEL::Controllers {

using namespace VONK::Library::Navigation;
using Platform::Preferences;
using ViewModels::DefinitionViewModelPtr;

namespace {

constexpr auto PREFS_LAST_USED_LIST_KEY = "LastSortingMode";

} // namespace

void DefinitionsScreenController::Awake()
{
    // Must come before ListKey is used, as the name keeps the choices of differently named screens
    // apart.
    if (_prefsSelectedListUniqueKey.isEmpty())
        _prefsSelectedListUniqueKey = Name();
    _definitionsListScreenContent->SetActive(true);
    _definitionScreenContainer->Initialize();

    const auto showList = [this] { _definitionsListScreenContent->SetActive(true); };
    // The list stays up until a page has finished opening and returns as soon as the last one
    // starts to close, so that it is there behind the movement.
    connect(_definitionScreenContainer, &DefinitionScreenContainer::openDefinitionCompleted, this,
            [this] { _definitionsListScreenContent->SetActive(false); });
    connect(_definitionScreenContainer, &DefinitionScreenContainer::closeDefinitionStarted, this, showList);
    connect(_definitionScreenContainer, &DefinitionScreenContainer::closeDefinitionCompleted, this,
            [this] { _definitionScreenContainerPanel->Hide(false); });
    connect(_definitionScreenContainerPanel, &Panel::hideStarted, this, showList);
    connect(_definitionScreenContainerPanel, &Panel::hideCompleted, this, [this] {
        // The panel can be hidden with pages still open, as OnNavigatedTo does. The loop then
        // empties the stack, one page a turn; after a normal way back it finds nothing to do.
        while (_definitionScreenContainer->CanNavigateBack())
            _definitionScreenContainer->NavigateBack(false);
    });
    if (_searchInputField)
        connect(_searchInputField, &Platform::InputField::valueChanged, this,
                &DefinitionsScreenController::OnSearchInputChanged);
    if (_buttonSliderSwitch) {
        connect(_buttonSliderSwitch, &Buttons::ButtonSliderSwitch::switchToLeftEvent, this,
                &DefinitionsScreenController::OnClickShowCollection1);
        connect(_buttonSliderSwitch, &Buttons::ButtonSliderSwitch::switchToRightEvent, this,
                &DefinitionsScreenController::OnClickShowCollection2);
    }
}

QString DefinitionsScreenController::ListKey() const
{
    // The name Terms gives Terms_LastSortingMode.
    return _prefsSelectedListUniqueKey + "_" + PREFS_LAST_USED_LIST_KEY;
}

int DefinitionsScreenController::LastUsedCollectionNumber() const
{
    // Nothing stored, or a value other than 1 and 2, counts as 1.
    return Preferences::Current().GetInt(ListKey(), 1) == 2 ? 2 : 1;
}

void DefinitionsScreenController::SetLastUsedCollectionNumber(int number)
{
    Preferences::Current().SetInt(ListKey(), number);
    emit collectionChanged();
}

void DefinitionsScreenController::SetContent(const ViewModels::DefinitionList* definitionViewModels,
                                             Meta::DefinitionCollectionViewModelsPtr collection1,
                                             Meta::DefinitionCollectionViewModelsPtr collection2)
{
    _definitionViewModels = definitionViewModels;
    _collection1 = std::move(collection1);
    _collection2 = std::move(collection2);
    _definitionsListController->ForgetTerms();
    _layoutNeedsUpdate = true;
    SortByCollectionNumber(LastUsedCollectionNumber());
    RebuildButtonsLists(false);
}

void DefinitionsScreenController::SortByCollectionNumber(int number)
{
    SetLastUsedCollectionNumber(number);
    _definitionsListController->SetupButtonsList(number == 2 ? _collection2 : _collection1);
    _definitionsListController->ScrollToTop();
    // A search in progress has to be applied to the sections now shown, which the layout pass
    // does.
    if (_searchInputField && !_searchInputField->Text().isEmpty())
        _layoutNeedsUpdateForSeachString = true;
    if (_definitionsListController->LayoutIsDirty()) {
        _layoutNeedsUpdate = true;
        UpdateCompleteLayoutDelayed();
    }
}

void DefinitionsScreenController::RebuildButtonsLists(bool rebuildLayoutImmediately)
{
    _layoutNeedsUpdate = true;
    if (_searchInputField && !_searchInputField->Text().isEmpty())
        _layoutNeedsUpdateForSeachString = true;
    if (rebuildLayoutImmediately)
        UpdateCompleteLayoutDelayed();
}

void DefinitionsScreenController::UpdateContentImmediately()
{
    Platform::Log::Info("UpdateContentImmediately for : " + Name());
    const bool second = LastUsedCollectionNumber() == 2;
    Platform::Log::Info(second ? "Update collection 2 --> right" : "Update collection 1 --> left");
    _definitionsListController->SetupButtonsList(second ? _collection2 : _collection1);
    RebuildButtonsLists(true);
}

void DefinitionsScreenController::UpdateCompleteLayoutDelayed()
{
    // A further request in the same frame replaces the waiting one, so the layout runs once. An
    // inactive object starts no routine; the flags stay set for a later pass.
    _layoutRoutine.Stop();
    if (Object()->IsActiveInHierarchy())
        _layoutRoutine = StartRoutine(LayoutAtEndOfFrame());
}

Platform::Routine DefinitionsScreenController::LayoutAtEndOfFrame()
{
    co_await Platform::EndOfFrame();
    CheckForUpdatingLayout();
}

void DefinitionsScreenController::CheckForUpdatingLayout()
{
    if (!_layoutNeedsUpdate)
        return;
    _layoutNeedsUpdate = false;
    // The search flag is cleared in either case. If it was set, the field's text is filtered again
    // in place of the plain layout.
    if (std::exchange(_layoutNeedsUpdateForSeachString, false) && _searchInputField)
        OnSearchInputChanged(_searchInputField->Text());
    else
        _definitionsListController->UpdateLayout();
}

void DefinitionsScreenController::ResetSearchField(bool withNotify)
{
    if (!_searchInputField)
        return;
    withNotify ? _searchInputField->SetText({}) : _searchInputField->SetTextWithoutNotify({});
    // Needed for the silent case, where the field does not pass its new text on.
    _definitionsListController->ShowButtonsForSearchInput({});
}

void DefinitionsScreenController::OnSearchInputChanged(const QString& input)
{
    Platform::Guarded([&] { _definitionsListController->ShowButtonsForSearchInput(input); });
}

bool DefinitionsScreenController::TakeBackKey()
{
    // The key is taken only while a page is open; leaving the screen itself is not done from here.
    if (!IsOpen() || !CanNavigateBack())
        return false;
    OnBackPressed();
    return true;
}

void DefinitionsScreenController::OnBackPressed()
{
    if (_definitionScreenContainer->CanNavigateBack())
        _definitionScreenContainer->NavigateBack(true);
    else
        NavigationHelper::NavigateBack(true);
}

void DefinitionsScreenController::OpenDefinition(const DefinitionViewModelPtr& term)
{
    if (!term)
        return;
    // The keys belong to the page now, the back key too.
    if (_searchInputField)
        _searchInputField->Deactivate();
    // Comes up without animation, since the page on the stack has its own.
    _definitionScreenContainerPanel->Show(false);
    _definitionScreenContainer->OpenSubPanel(term);
}

void DefinitionsScreenController::OpenDefinition(const QString& id)
{
    OpenDefinition(GetDefinitionViewModelByDefinitionId(id));
}

DefinitionViewModelPtr DefinitionsScreenController::GetDefinitionViewModelByDefinitionId(const QString& id) const
{
    if (!_definitionViewModels)
        return nullptr;
    // Takes the first term with the id; an unknown id gives null, which OpenDefinition ignores.
    const auto found =
        std::ranges::find_if(*_definitionViewModels, [&](const auto& term) { return term->Definition()->id == id; });
    return found == _definitionViewModels->end() ? nullptr : *found;
}

void DefinitionsScreenController::SetSwitchLook()
{
    if (_buttonSliderSwitch)
        LastUsedCollectionNumber() == 2 ? _buttonSliderSwitch->SetGFXStateToRight()
                                        : _buttonSliderSwitch->SetGFXStateToLeft();
}

void DefinitionsScreenController::OnNavigatedTo(NavigationParameters& parameters)
{
    if (parameters.NavigatesBack()) {
        // An update wins if both keys are there. After a deletion the open page would show a term
        // that is gone, so it is closed.
        const bool deleted = !parameters.ContainsKey("DEFINITION_VM_ADDED_OR_UPDATED")
                             && parameters.ContainsKey("DEFINITION_VM_DELETED");
        if (deleted && _definitionScreenContainerPanel->IsOpen())
            OnBackPressed();
        // Changes made while the screen was away may only have set the flags; they are laid out at
        // once here.
        CheckForUpdatingLayout();
        return;
    }
    if (!parameters.NavigatesForward())
        return;
    _definitionsListController->ScrollToTop();
    // The screen was called up from itself: the list moves to its top and the pages go, but no new
    // layout is requested.
    if (parameters.lastScreen && parameters.lastScreen == parameters.newScreen) {
        if (_definitionScreenContainerPanel->IsOpen())
            _definitionScreenContainerPanel->Hide(true);
        return;
    }
    _layoutNeedsUpdate = true;
    UpdateCompleteLayoutDelayed();
    SetSwitchLook();
    _definitionScreenContainerPanel->Hide(false);
}

} // namespace OZEL::Controllers
