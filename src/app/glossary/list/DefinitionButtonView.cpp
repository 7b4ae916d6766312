/*
 * Binds a pooled list row to a term and passes clicks on to the glossary screen around it. Show
 * fills the row's view model, and ViewModelUpdated carries the term on to the nested term view.
 */
#include "app/glossary/list/DefinitionButtonView.h"

#include "app/glossary/screens/DefinitionsScreenController.h"
#include "platform/Log.h"

namespace OZEL::Views {

using ViewModels::DefinitionViewModelPtr;

void DefinitionButtonView::Show(const DefinitionViewModelPtr& term, bool showsBottomLine, const QColor& highlightColor)
{
    ViewModels::DefinitionButtonViewModel& row = *ViewModel();
    // The list calls this for each visible row whenever it places them, so an unchanged row
    // returns before touching its view model.
    if (row.GetDefinitionViewModel() == term && row.ShowsBottomLine() == showsBottomLine
        && row.HighlightColor() == highlightColor)
        return;
    row.SetDefinitionViewModel(term);
    row.SetShowsBottomLine(showsBottomLine);
    row.SetHighlightColor(highlightColor);
}

void DefinitionButtonView::OnClick()
{
    Platform::Guarded([this] {
        // The screen is looked up among the row's parents; a row outside such a screen ignores the
        // click.
        if (auto* screen = Object()->GetComponentInParent<Controllers::DefinitionsScreenController>())
            screen->OpenDefinition(ViewModel()->GetDefinitionViewModel());
    });
}

void DefinitionButtonView::ViewModelUpdated()
{
    const DefinitionViewModelPtr& term = ViewModel()->GetDefinitionViewModel();
    if (!term)
        return;
    // The same term is not set again, so a change of line or colour alone leaves the nested view's
    // texts as they are.
    if (_definitionView && _definitionView->ViewModel() != term)
        _definitionView->SetViewModel(term);
    _isUserDefined = term->IsUserDefined();
}

} // namespace OZEL::Views
