/*
 * Fills the sub-menu with pooled entry views and mirrors its handle icon vertically whenever the
 * panel starts to show or hide.
 */
#include "app/media/list/SubmenuMediaList.h"

#include "app/media/list/ShowEntries.h"
#include "platform/ui/Layout.h"

using VONK::Library::Navigation::Panel;

namespace OZEL::Views {

void SubmenuMediaList::Awake()
{
    connect(_panel, &Panel::showStarted, this, [this] { FlipIcon(true); });
    connect(_panel, &Panel::hideStarted, this, [this] { FlipIcon(false); });
}

void SubmenuMediaList::BuildButtonList(const std::vector<ViewModels::ContentButtonViewModelPtr>& entries)
{
    ShowEntries(*_entryPool, entries, false);
    // The rebuild comes last, so that the height it works out covers the new entries.
    Object()->SetActive(true);
    Platform::RebuildLayoutNow(*Object());
}

void SubmenuMediaList::FlipIcon(bool flipped)
{
    if (_openCloseIcon)
        _openCloseIcon->SetLocalScale(QPointF(1, flipped ? -1 : 1));
}

} // namespace OZEL::Views
