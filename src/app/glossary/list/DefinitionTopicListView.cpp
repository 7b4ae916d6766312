/*
 * Derives the title, rank and colour of a list section. The static functions work without a view,
 * so the list can also use the colour for its rows.
 */
#include "app/glossary/list/DefinitionTopicListView.h"

#include "app/content/state/ColorBranding.h"

namespace OZEL::Views {

QString DefinitionTopicListView::TitleOf(const DefinitionCollectionViewModel& section)
{
    const auto* chapter = qobject_cast<const ChapterDefinitionsViewModel*>(&section);
    // Chapter indexes start at 0, so index 0 is shown as "1. " before the title. Other kinds of
    // section fail the cast and keep their plain title.
    if (chapter && !chapter->IsHeadline() && chapter->ChapterIndex() >= 0)
        return QString::number(chapter->ChapterIndex() + 1) + ". " + section.Title();
    return section.Title();
}

QColor DefinitionTopicListView::HighlightColorOf(const DefinitionCollectionViewModel& section)
{
    const bool ownBook = qobject_cast<const ChapterDefinitionsViewModel*>(&section) && !section.SpansSeries();
    // A fully transparent colour counts as none set, and the colour of the selected book or series
    // is used instead.
    if (ownBook && section.Publication() && section.Publication()->ColorProcessed.alpha() > 0)
        return section.Publication()->ColorProcessed;
    return UI::ColorBranding::SelectedBookOrSeriesColor();
}

void DefinitionTopicListView::ViewModelUpdated()
{
    _title = TitleOf(*ViewModel());
    _isHeadline = ViewModel()->IsHeadline();
    _highlightColor = HighlightColorOf(*ViewModel());
}

} // namespace OZEL::Views
