/*
 * Fills a menu with one row per entry and hides the menu after a click. Rows are kept and reused:
 * each new view model first hides them all, then takes as many as it needs.
 */
#include "app/shell/contextmenu/ContextMenuView.h"

#include "app/shell/OverlayPool.h"

using namespace Platform;

namespace VONK::Lumra {

void ContextMenuView::ViewModelUpdated()
{
    // After a menu of five entries, one of three leaves two rows hidden.
    HideAllButtons();
    size_t index = 0;
    for (const auto& entry : ViewModel()->ButtonViewModels()) {
        ContextMenuButtonView& button = ButtonAt(index++);
        // Set before the row gets the entry, so the row finds the colour there.
        entry->SetIconAndTextColor(ViewModel()->IconAndTextColor());
        button.SetViewModel(entry);
        connect(entry.get(), &ContextMenuButtonViewModel::buttonClickedEvent, this,
                &ContextMenuView::OnContextButtonClicked, Qt::UniqueConnection);
        button.Object()->SetActive(true);
    }
}

void ContextMenuView::HideAllButtons()
{
    if (_contextButtonViews.empty())
        std::ranges::copy(OZEL::UI::AdoptChildren<ContextMenuButtonView>(*_buttonsHolder),
                          std::back_inserter(_contextButtonViews));
    for (const ContextMenuButtonView* button : _contextButtonViews) {
        // The entry may next be shown by another menu of the pool.
        button->ViewModel()->disconnect(this);
        button->Object()->SetActive(false);
    }
}

ContextMenuButtonView& ContextMenuView::ButtonAt(size_t index)
{
    // The index rises by one from zero, so at most one row is lacking: with three rows, index 3
    // creates the fourth.
    if (index == _contextButtonViews.size()) {
        const SceneObject* row = SceneObject::Instantiate(_contextMenuButtonTemplate, _buttonsHolder);
        _contextButtonViews.emplace_back(row->GetComponent<ContextMenuButtonView>());
    }
    return *_contextButtonViews[index];
}

void ContextMenuView::OnContextButtonClicked()
{
    emit contextButtonClickedEvent();
    MenuPanel()->Hide();
}

} // namespace VONK::Lumra
