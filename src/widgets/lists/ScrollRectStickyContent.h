#pragma once

#include "widgets/lists/ComponentsBelow.h"

/// On a section of a list: names its header, which a ScrollRectStickyViewport holds at the top while the section
/// scrolls past.
///
/// The header changes its parent item meanwhile, so place it with `placement: SceneObject.Top` and a height of its own,
/// not with Qt's anchors.
class ScrollRectStickyContent : public VONK::Library::UI::SoughtComponent<ScrollRectStickyContent> {
    Q_OBJECT
    QML_ELEMENT
    /// The header's home, which stays in the list: the header sticks once this has passed the top.
    Q_PROPERTY(Platform::SceneObject* sourceParent MEMBER _sourceParent)
    Q_PROPERTY(Platform::SceneObject* stickyContent MEMBER _stickyContent)
    Q_PROPERTY(int priority MEMBER Priority)

public:
    bool IsSticked() const { return _isSticked; }
    Platform::SceneObject* SourceParent() const { return _sourceParent; }
    Platform::SceneObject* StickyContent() const { return _stickyContent; }
    QString GetTopName() const;

    void SetSticked();
    /// Puts the header back into its section.
    void Release();

    /// A header sticks under the nearest one before it of a higher rank, and is pushed out by the next one of at least
    /// its own.
    int Priority = 0;
    /// Where the header's top left corner is held in this frame.
    QPointF StickBorderOnScreen;
    /// What the header's bottom may not pass in this frame.
    QPointF BottomBorderOnScreen;

private:
    bool _isSticked = false;
    QPointer<Platform::SceneObject> _sourceParent;
    QPointer<Platform::SceneObject> _stickyContent;
    QPointF _sourcePosition;
    qreal _sourceZ = 0;
};
