#pragma once

#include "app/media/list/ContentButtonView.h"
#include "framework/helpers/SimpleSceneObjectPool.h"

namespace OZEL::Views {

/// Shows these entries in a pool of entry templates, named "Content_1" and so on, with lines between them.
inline void ShowEntries(VONK::Utils::SimpleSceneObjectPool& pool,
                        const std::vector<ViewModels::ContentButtonViewModelPtr>& entries, bool lineBelowLast)
{
    const int count = int(entries.size());
    pool.Populate(count, "Content_", [&](Platform::SceneObject& object, int index) {
        entries[index]->SetShowBottomLine(index + 1 < count || lineBelowLast);
        object.GetComponent<ContentButtonView>()->SetViewModel(entries[index]);
    });
}

} // namespace OZEL::Views
