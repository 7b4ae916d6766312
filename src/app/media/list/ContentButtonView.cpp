/*
 * Copies what a list entry shows from its view model into the fields behind the properties, with a
 * fallback for a missing description or icon.
 */
#include "app/media/list/ContentButtonView.h"

#include "framework/helpers/SpritesContainer.h"
#include "platform/Enums.h"

using VONK::Utils::SpritesContainer;

namespace OZEL::Views {

void ContentButtonView::ViewModelUpdated()
{
    const ViewModels::ContentButtonViewModel& entry = *ViewModel();
    const Meta::Content& content = *entry.Content();
    const ContentType type = entry.ContentType();

    _title = content.title;
    // Without a description the name of the content type stands in.
    _subtitle = content.description.isEmpty() ? Platform::EnumName(type) : content.description;
    _typeIcon = SpritesContainer::GetSpriteFromContainerInstance(content.type);
    if (_typeIcon.IsNull())
        _typeIcon = SpritesContainer::GetSpriteFromContainerInstance("Media");
    _highlightColor = entry.HighlightColor();
    _showsBottomLine = entry.ShowBottomLine();
    // A started entry of any type but audio leaves this false.
    _showsControls = type == ContentType::Audio && entry.ContentIsSelectedForPlaying();
    _opensBrowser = type == ContentType::WebLink || type == ContentType::WebVideo;
}

} // namespace OZEL::Views
