/*
 * Remembers where a header sat in its section before it was stuck, and puts it back there on
 * release.
 */
#include "widgets/lists/ScrollRectStickyContent.h"

#include "platform/Log.h"

QString ScrollRectStickyContent::GetTopName() const
{
    const Platform::SceneObject* section = _sourceParent ? _sourceParent->Parent() : nullptr;
    return section ? section->objectName() : QString();
}

void ScrollRectStickyContent::SetSticked()
{
    // Saved on the first call only: a header that stays stuck is set again each frame, and its
    // held position would overwrite the original.
    if (!std::exchange(_isSticked, true)) {
        _sourcePosition = _stickyContent->AnchoredPosition();
        _sourceZ = _stickyContent->z();
    }
    // Over the rows, and over the headers of lower rank that slide out beneath it.
    _stickyContent->setZ(1 + std::max(Priority, 0));
}

void ScrollRectStickyContent::Release()
{
    if (!std::exchange(_isSticked, false) || !_stickyContent || !_sourceParent)
        return;
    Platform::Log::Info("Sticky Header Parent set to original parent in scroll content : " + GetTopName());
    // The parent comes first, since the saved position was taken under it.
    _stickyContent->setParentItem(_sourceParent);
    _stickyContent->SetAnchoredPosition(_sourcePosition);
    _stickyContent->setZ(_sourceZ);
}
