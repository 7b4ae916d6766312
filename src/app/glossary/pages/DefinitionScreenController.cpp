/*
 * Links one page's panel and view to the glossary screen around it. Opening and closing start the
 * panel's movement and turn its completion into a signal with the page's object, which the page
 * stack waits for. Clicks on links and on the back arrow are handed to the screen found among the
 * parents, so the stack is changed in one place.
 */
#include "app/glossary/pages/DefinitionScreenController.h"

#include "app/glossary/GlossaryController.h"
#include "app/glossary/editor/AddDefinitionScreenView.h"
#include "app/glossary/screens/DefinitionsScreenController.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"

namespace OZEL::Controllers {

using namespace VONK::Library::Navigation;

void DefinitionScreenController::Open(const ViewModels::DefinitionViewModelPtr& term, bool animated)
{
    // Without a term the view keeps the one it has.
    if (term)
        _view->SetViewModel(term);
    Open(animated);
}

void DefinitionScreenController::Open(bool animated)
{
    // Connected before Show, so that a panel that finishes at once is still noticed.
    connect(
        _panel, &Panel::showCompleted, this, [this] { emit openCompleted(Object()); }, Qt::SingleShotConnection);
    _panel->Show(animated);
    if (auto* glossary = GlossaryController::Instance())
        emit glossary->definitionShown();
}

void DefinitionScreenController::Close(bool animated)
{
    emit closeStarted(Object());
    // An opening cut short by this close no longer reports openCompleted.
    disconnect(_panel, &Panel::showCompleted, this, nullptr);
    connect(
        _panel, &Panel::hideCompleted, this, [this] { emit closeCompleted(Object()); }, Qt::SingleShotConnection);
    _panel->Hide(animated);
}

void DefinitionScreenController::OnToggleFavoriteState(bool enabled)
{
    Platform::Guarded([&] {
        auto* glossary = GlossaryController::Instance();
        if (glossary && Term() && Term()->Definition())
            glossary->ChangeDefinitionViewModelFavoriteState(Term(), enabled);
    });
}

void DefinitionScreenController::OnClickEdit()
{
    Platform::Log::Info("OnClickEdit");
    if (Term() && Term()->IsUserDefined())
        NavigationHelper::NavigateTo<Views::AddDefinitionScreenView>(MakeParameters("DEFINITION_VM", Term()));
}

void DefinitionScreenController::OnClickLink(const QString& definitionId)
{
    Platform::Guarded([&] {
        // A page outside such a screen ignores the link.
        if (auto* screen = Object()->GetComponentInParent<DefinitionsScreenController>())
            screen->OpenDefinition(definitionId);
    });
}

void DefinitionScreenController::OnClickBack()
{
    Platform::Guarded([&] {
        if (auto* screen = Object()->GetComponentInParent<DefinitionsScreenController>())
            screen->OnBackPressed();
    });
}

} // namespace OZEL::Controllers
