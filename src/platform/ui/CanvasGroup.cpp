/*
 * Decides whether a control may act by walking from its object up through its ancestors and asking
 * each canvas group on the way.
 */
#include "platform/ui/CanvasGroup.h"

namespace Platform {

void CanvasGroup::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        emit interactableChanged();
}

bool CanvasGroup::AllowInteraction(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        // Tested before the ignore flag, so a group that is off blocks even when it ignores its
        // parents.
        if (group && !group->_interactable)
            return false;
        if (group && group->_ignoreParentGroups)
            return true;
    }
    return true;
}

} // namespace Platform
