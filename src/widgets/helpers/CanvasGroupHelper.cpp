/*
 * Writes the configured values to the canvas group, which is looked up at first use and kept.
 */
#include "widgets/helpers/CanvasGroupHelper.h"

namespace VONK::Library::Utils {

void CanvasGroupHelper::SetHideInEditor(bool hide)
{
    _hideInEditor = hide;
    // Without a group only the flag is stored, since Group() would throw.
    if (!Object() || !Object()->GetComponent<Platform::CanvasGroup>())
        return;
    // The configured values go first, as hiding or showing then overrides two of them.
    Apply();
    Group()->SetAlpha(hide ? 0 : 1);
    Group()->SetBlocksRaycasts(!hide);
}

Platform::CanvasGroup* CanvasGroupHelper::Group()
{
    if (!_canvasGroup)
        _canvasGroup = GetComponent<Platform::CanvasGroup>();
    if (!_canvasGroup)
        throw std::logic_error(Name().toStdString() + " has no canvas group for its helper");
    return _canvasGroup;
}

void CanvasGroupHelper::Apply()
{
    Platform::CanvasGroup* group = Group();
    group->SetAlpha(_alpha);
    group->SetInteractable(_interactable);
    group->SetBlocksRaycasts(_blocksRaycasts);
    group->SetIgnoreParentGroups(_ignoreParentGroups);
}

} // namespace VONK::Library::Utils
