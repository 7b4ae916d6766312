/*
 * Builds a catalogue row from a series' entry: an empty or unreadable colour becomes the app's,
 * another is darkened where needed, and without an entry the row keeps its empty texts and
 * transparent colour.
 */
#include "app/content/state/PublicationSeriesViewModel.h"

#include "app/content/state/ColorBranding.h"

namespace OZEL::ViewModels {

using UI::ColorBranding;

PublicationSeriesViewModelPtr
PublicationSeriesViewModel::Create(const std::optional<Meta::PublicationSeriesInfo>& seriesInfo)
{
    auto row = std::make_shared<PublicationSeriesViewModel>();
    if (seriesInfo) {
        row->SetSeriesTitle(seriesInfo->seriesTitle);
        row->SetSeriesSubtitle(seriesInfo->seriesSubtitle);
        row->SetColor(seriesInfo->color.isEmpty() ? ColorBranding::BasicAppColor()
                                                  : ColorBranding::ParseOrAppColor(seriesInfo->color));
    }
    return row;
}

} // namespace OZEL::ViewModels
