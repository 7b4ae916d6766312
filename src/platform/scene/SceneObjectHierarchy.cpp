/*
 * Finds and changes a scene object's place among the others, although plain items may lie between
 * them. Parent() climbs past such items and Children() descends through them, so indices and
 * visits see scene objects only. The order is that of the Qt item tree; no list of its own is kept
 * here.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/SceneManager.h"

namespace Platform {

namespace {

void CollectNearestObjects(const QQuickItem& item, std::vector<SceneObject*>& found)
{
    for (QQuickItem* child : item.childItems()) {
        if (auto* object = qobject_cast<SceneObject*>(child))
            found.push_back(object);
        else
            CollectNearestObjects(*child, found);
    }
}

} // namespace

SceneObject* SceneObject::Parent() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(item))
            return object;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepScreenPosition)
{
    if (!parent)
        parent = SceneManager::Current().ActiveSceneRoot();
    // Read before the move, since a new parent changes what the same local position means on
    // screen.
    const std::optional position = keepScreenPosition ? std::optional(ScreenPosition()) : std::nullopt;
    setParent(parent);
    setParentItem(parent);
    if (position)
        SetScreenPosition(*position);
}

bool SceneObject::IsInside(const SceneObject* ancestorOrSelf) const
{
    return ancestorOrSelf && (ancestorOrSelf == this || ancestorOrSelf->isAncestorOf(this));
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    CollectNearestObjects(*this, children);
    // Objects torn down stay in the item tree until they are deleted.
    std::erase_if(children, [](const SceneObject* child) { return child->_tornDown; });
    return children;
}

int SceneObject::SiblingIndex() const
{
    const SceneObject* above = Parent();
    if (!above)
        return 0;
    const auto siblings = above->Children();
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!Parent())
        return;
    const auto siblings = Parent()->Children();
    index = std::clamp(index, 0, int(siblings.size()) - 1);

    const SceneObject* displaced = siblings[index];
    // Qt restacks only items that share a parent item, so across different plain items the call
    // does nothing.
    if (displaced == this || displaced->parentItem() != parentItem())
        return;
    // Taking an object out shifts those behind it. In A B C D, moving D to 1 puts it before B,
    // while moving A to 2 puts it after C and gives B C A D.
    if (index < SiblingIndex())
        stackBefore(displaced);
    else
        stackAfter(displaced);
}

bool SceneObject::Visit(Inactive inactive, const std::function<bool(const SceneObject&)>& visitor) const
{
    // The starting object is visited even when it is inactive; Skip applies to the objects below
    // it.
    return visitor(*this) || std::ranges::any_of(Children(), [&](const SceneObject* child) {
               return (inactive == Inactive::Include || child->_active) && child->Visit(inactive, visitor);
           });
}

} // namespace Platform
