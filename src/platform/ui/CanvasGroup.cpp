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
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && !group->_interactable)
            return false;
    }
    return true;
}

} // namespace Platform
