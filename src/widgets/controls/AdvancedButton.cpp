/*
 * Tracks whether the canvas groups above the button allow interaction, and signals when the answer
 * changes. A change that arrives while the button is inactive waits for OnEnable().
 */
#include "widgets/controls/AdvancedButton.h"

#include "platform/ui/CanvasGroup.h"

using namespace Platform;

namespace VONK::UI {

void AdvancedButton::OnEnable()
{
    // The flag starts out true, so the first enable evaluates and makes the connections.
    if (std::exchange(_canvasGroupChanged, false))
        EvaluateGroups();
}

void AdvancedButton::OnCanvasGroupChanged()
{
    if (Object()->IsActiveInHierarchy())
        EvaluateGroups();
    _canvasGroupChanged = true;
}

void AdvancedButton::EvaluateGroups()
{
    for (const SceneObject* object = Object(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>()) {
            // The walk is repeated on each evaluation, and the unique connection keeps a group
            // from being connected twice.
            connect(group, &CanvasGroup::interactableChanged, this, &AdvancedButton::OnCanvasGroupChanged,
                    Qt::UniqueConnection);
        }
    }
    const bool allowed = CanvasGroup::AllowInteraction(Object());
    if (std::exchange(_groupsAllowInteraction, allowed) != allowed)
        emit groupsAllowInteractionChanged();
}

} // namespace VONK::UI
