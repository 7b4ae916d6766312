/*
 * Draws one section on each view model update: colour and title first, then its entries through
 * the shared ShowEntries.
 */
#include "app/media/list/MediaTopicListView.h"

#include "app/content/state/ColorBranding.h"
#include "app/media/list/ShowEntries.h"

using OZEL::ViewModels::MediaCollectionViewModel;

namespace OZEL::Views {

void MediaTopicListView::ViewModelUpdated()
{
    const MediaCollectionViewModel& section = *ViewModel();
    _color = section.Publication() ? section.Publication()->ColorProcessed : UI::ColorBranding::BasicAppColor();
    _isHeadline = section.ViewType() == MediaCollectionViewModel::ModelType::Headline;
    // Chapter 3 gives "3. " before the title; zero or less leaves the title bare.
    _title = section.ChapterNumber() > 0 ? QString::number(section.ChapterNumber()) + ". " + section.Title()
                                         : section.Title();

    // Done before ShowEntries, which hands the entries to their views.
    for (const auto& entry : section.ContentViewModels())
        entry->SetHighlightColor(_color);
    ShowEntries(*_entryPool, section.ContentViewModels(), _isLastListView);
}

} // namespace OZEL::Views
