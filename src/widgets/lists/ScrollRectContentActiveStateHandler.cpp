/*
 * Compares each target row's place with the viewport once the frame has ended, and switches the
 * rows whose active state disagrees. It first collects the changes and then applies them, so the
 * list is not altered while it is being walked.
 */
#include "widgets/lists/ScrollRectContentActiveStateHandler.h"

#include "platform/scene/FrameLoop.h"
#include "widgets/ObjectList.h"

using namespace Platform;

namespace VONK::Library::UI {

std::vector<ScrollRectContentObject*> ScrollRectContentActiveStateHandler::TargetContents()
{
    std::vector<ScrollRectContentObject*> contents(Targets().begin(), Targets().end());
    // Targets destroyed since they were set or found are null here.
    std::erase(contents, nullptr);
    return contents;
}

void ScrollRectContentActiveStateHandler::SetTargetContents(const std::vector<ScrollRectContentObject*>& contents)
{
    // An empty list brings back the search below this object.
    _targetContents.assign(contents.begin(), contents.end());
}

void ScrollRectContentActiveStateHandler::Start()
{
    _scrollRect = Object()->GetComponentInParent<ScrollRect>();
    connect(&FrameLoop::Current(), &FrameLoop::frameEnded, this, &ScrollRectContentActiveStateHandler::SwitchRows);
}

QQmlListProperty<ScrollRectContentObject> ScrollRectContentActiveStateHandler::SceneTargets()
{
    return ListProperty(this, _targetContents);
}

void ScrollRectContentActiveStateHandler::SwitchRows()
{
    if (!_scrollRect || !IsActiveAndEnabled())
        return;

    // The viewport is mapped once for each run of siblings, which leaves a few comparisons for each row.
    const QQuickItem* siblingsParent = nullptr;
    QRectF area;
    std::vector<std::pair<QPointer<SceneObject>, bool>> changes;
    for (const ScrollRectContentObject* content : Targets()) {
        // A row that has cleared its flag is left as it is, so one hidden on purpose does not come
        // back when scrolled into view.
        if (!content || !content->IsActiveScrollContent())
            continue;
        SceneObject* row = content->Object();
        // The exchange yields the previous row's parent, so the area is mapped again only where
        // the parent changes.
        if (std::exchange(siblingsParent, row->parentItem()) != row->parentItem())
            area = content->AreaInParent(*_scrollRect->Viewport());
        if (const bool inView = content->IsIn(area); inView != row->IsActive())
            changes.emplace_back(row, inView);
    }

    // Only now, since a row that wakes may change the targets.
    for (const auto& [row, inView] : changes) {
        // Switching an earlier row may have destroyed this one.
        if (row)
            row->SetActive(inView);
    }
}

} // namespace VONK::Library::UI
