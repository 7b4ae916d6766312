/*
 * Carries out the extension actions on a panel's object, at once and without animation.
 */
#include "framework/transitions/ZLMTransitionExtensions.h"

#include "framework/transitions/ZLMPanel.h"
#include "platform/Log.h"

namespace VONK::Library::Navigation {

void ZLMSetInactiveExt::Act(ZLMPanel& panel) const
{
    panel.Object()->SetActive(false);
}

void ZLMSetSiblingIndexExt::Act(ZLMPanel& panel) const
{
    // The highest position is one below the number of children: with 3, an index of 2 is applied
    // and 3 is just logged. The object needs a parent.
    if (_parameters.index >= panel.Object()->Parent()->ChildCount())
        Platform::Log::Error("Error: Can not set sibling index to a value higher than the number of silblings");
    else
        panel.Object()->SetSiblingIndex(_parameters.index);
}

} // namespace VONK::Library::Navigation
