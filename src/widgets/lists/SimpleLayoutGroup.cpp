/*
 * Lays out a group's children in one pass: each child that counts is placed under the sum of the
 * heights before it, and the sum then becomes the height of the group or of a chosen object.
 * Nested groups run first, because the pass reads their heights. The enable and disable hooks work
 * the other way and ask the parent's group for a new layout.
 */
#include "widgets/lists/SimpleLayoutGroup.h"

#include "platform/ui/Layout.h"
#include "widgets/lists/ScrollRectContentObject.h"

using namespace Platform;

namespace VONK::UI {

namespace {

using enum SimpleLayoutGroup::UpdateChildrenMode;

bool IsStacked(const SceneObject& child)
{
    if (!Library::UI::HoldsItsPlace(child))
        return false;
    const auto* element = child.GetComponent<SimpleLayoutElement>();
    return !element || !element->IgnoreElement();
}

void UpdateNestedGroup(const SceneObject& child, SimpleLayoutGroup::UpdateChildrenMode mode, bool force)
{
    auto* group = child.GetComponent<SimpleLayoutGroup>();
    // OnlyChildren becomes DontUpdate here, so the update ends one level down, while
    // ChildrenOfChildren is handed on unchanged and goes deeper. A forced update also reaches
    // groups that do not allow updates by their parent.
    if (group && group->IsEnabled() && (force || group->AllowUpdateByParent()))
        group->UpdateLayout(mode == OnlyChildren ? DontUpdate : mode, force);
}

} // namespace

void SimpleLayoutGroup::UpdateLayout(UpdateChildrenMode updateChildrenLayouts, bool forceUpdateByParent)
{
    qreal total = 0;
    for (SceneObject* child : Object()->Children()) {
        if (!IsStacked(*child))
            continue;
        if (updateChildrenLayouts != DontUpdate || forceUpdateByParent)
            UpdateNestedGroup(*child, updateChildrenLayouts, forceUpdateByParent);
        child->SetAnchoredPosition({0, -total});
        // Must come before the height is added. Children fitted to 100 and 50 stand at 0 and -100,
        // and the total is 150.
        FitHeight(*child);
        if (_childrenControlHeight)
            total += child->height();
    }
    if (_childrenControlHeight)
        (_rectTransform ? _rectTransform.data() : Object())->SetHeight(total);
}

void SimpleLayoutGroup::Start()
{
    if (_resizeOnStart)
        UpdateLayout();
}

void SimpleLayoutGroup::OnEnable()
{
    if (_updateParentWhenEnabled)
        UpdateParent();
}

void SimpleLayoutGroup::OnDisable()
{
    if (_updateParentWhenDisabled)
        UpdateParent();
}

void SimpleLayoutGroup::UpdateParent()
{
    // When a whole list goes, its rows need not each lay it out once more.
    const SceneObject* above = Object()->Parent();
    // Goes up one level only, since UpdateLayout() does not call UpdateParent().
    if (auto* group = above && above->IsActiveInHierarchy() ? above->GetComponent<SimpleLayoutGroup>() : nullptr)
        group->UpdateLayout();
}

void SimpleLayoutGroup::FitHeight(SceneObject& child) const
{
    if (_contentSizeMode == ContentSizeMode::ChildrenRect)
        return;
    if (const auto* element = child.GetComponent<LayoutElement>()) {
        const bool minimal = _contentSizeMode == ContentSizeMode::ChildrenMinSize;
        child.SetHeight(minimal ? element->MinHeight() : element->PreferredHeight());
    }
}

} // namespace VONK::UI
