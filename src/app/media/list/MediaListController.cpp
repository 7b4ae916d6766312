/*
 * Filters the sections, fills the pooled views with the rest, and marks the layout dirty for
 * whoever rebuilds it.
 */
#include "app/media/list/MediaListController.h"

#include "app/media/list/MediaTopicListView.h"

using OZEL::ViewModels::MediaCollectionViewModel;

namespace OZEL::Controllers {

void MediaListController::SetupButtonsList(const Meta::MediaCollectionViewModels& collections)
{
    const auto hasEntries = [](const auto& section) { return !section->ContentViewModels().empty(); };
    // A copy, so that erasing leaves the caller's collections whole for a later build.
    auto shown = collections.CollectionVMs();
    std::erase_if(shown, [&](const auto& section) {
        return !hasEntries(section) && section->ViewType() != MediaCollectionViewModel::ModelType::Headline;
    });

    const int count = int(shown.size());
    _listPool->Populate(count, "MediaTopic_", [&](Platform::SceneObject& object, int index) {
        auto* view = object.GetComponent<Views::MediaTopicListView>();
        view->SetIsLastListView(index + 1 == count);
        view->SetViewModel(shown[index]);
    });

    // Headlines survive the filter without having entries, so two headlines and no chapter still
    // count as a list without entries.
    _hasEntries = std::ranges::any_of(shown, hasEntries);
    _layoutIsDirty = true;
    emit listsBuilt();
}

} // namespace OZEL::Controllers
