#pragma once

#include "platform/ui/ScrollRect.h"
#include "widgets/lists/ScrollRectStickyContent.h"
#include "widgets/lists/StickyHeaderRules.h"

/// In a vertical scroll view: holds the header of each section at the top while the section scrolls past.
///
/// A stuck header is a child of the viewport. While the next section pushes it out it is a child of a holder in the
/// content, and scrolls away. Both are worked out afresh by StickyHeaderRules at the end of each frame, so jumps, new
/// layouts and hidden sections need no reset. A section that is off only for being out of view still counts.
class ScrollRectStickyViewport : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool log MEMBER Log)

public:
    Platform::SceneObject* Viewport() const { return _scrollRect ? _scrollRect->Viewport() : nullptr; }
    Platform::SceneObject* TempParentInContent() const { return _tempParentInContent; }

    bool IsRectTopBorderOutSideMovementBorder(const Platform::SceneObject* rect, qreal movementBorder) const;

    static QPointF GetTopLeftCornerWorldPosition(const Platform::SceneObject* rect);
    static QPointF GetBottomLeftCornerWorldPosition(const Platform::SceneObject* rect);
    static QPointF GetTopLeftCornerScreenPosition(const Platform::SceneObject* rect);
    static QPointF GetBottomLeftCornerScreenPosition(const Platform::SceneObject* rect);

    /// Logs each border test.
    bool Log = false;

private:
    using Headers = std::vector<ScrollRectStickyContent*>;

    void Start() override;

    void PlaceHeaders();
    /// Those of the sections that are shown, from the top down.
    Headers ShownHeaders();
    void Stick(ScrollRectStickyContent& header, const VONK::Library::UI::StickyHeaderRules::Place& place, qreal height);

    QPointer<Platform::ScrollRect> _scrollRect;
    QPointer<Platform::SceneObject> _tempParentInContent;
    VONK::Library::UI::ComponentsBelow<ScrollRectStickyContent> _contents;
    std::vector<QPointer<ScrollRectStickyContent>> _contentsSticked;
};
