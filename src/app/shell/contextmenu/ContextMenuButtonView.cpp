/*
 * Supplies a menu row's title and passes its click to the entry.
 */
#include "app/shell/contextmenu/ContextMenuButtonView.h"

#include "app/content/language/Language.h"
#include "platform/Log.h"

namespace VONK::Lumra {

// A localized text wins; without a text id, or when its text is empty, the plain title is used.
QString ContextMenuButtonView::Title() const
{
    const QString& id = ViewModel()->MultiLanguageTextId();
    const QString localized = id.isEmpty() ? QString() : Localization::Language::GetText(id);
    return localized.isEmpty() ? ViewModel()->Title() : localized;
}

void ContextMenuButtonView::OnItemClicked()
{
    Platform::Guarded([entry = ViewModel()] { entry->OnButtonClicked(); });
}

} // namespace VONK::Lumra
