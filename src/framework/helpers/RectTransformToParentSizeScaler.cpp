/*
 * Keeps the target's scale at the parent's width divided by the target's own, working it out again
 * when the parent's size has changed.
 */
#include "framework/helpers/RectTransformToParentSizeScaler.h"

namespace VONK::Utils {

void RectTransformToParentSizeScaler::Start()
{
    if (!_targetRT)
        _targetRT = Object();
    if (!_parentRT)
        _parentRT = _targetRT->Parent();
}

void RectTransformToParentSizeScaler::Update()
{
    if (!_parentRT || !_targetRT || _targetRT->width() <= 0 || _parentRT->size() == _lastParentSize)
        return;
    _lastParentSize = _parentRT->size();
    // A parent 300 wide and a target 200 wide give 1.5.
    _targetRT->SetLocalScale(_parentRT->width() / _targetRT->width());
}

} // namespace VONK::Utils
