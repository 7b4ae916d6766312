#pragma once

#include "platform/ui/ScrollRect.h"

/// A scroll view that reports its drags, and hands a drag that starts across its own axis to the scroll view around it.
/// The choice holds for the whole drag, and the signals come either way.
class ScrollRectExtended : public Platform::ScrollRect {
    Q_OBJECT
    QML_ELEMENT
    /// The nearest one above, unless set.
    Q_PROPERTY(Platform::ScrollRect* parentScrollRect MEMBER _parentScrollRect)

public:
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

signals:
    void onDragStart(const Platform::PointerEvent& event);
    void onDragging(const Platform::PointerEvent& event);
    void onDragEnd(const Platform::PointerEvent& event);

private:
    void Start() override;
    bool BelongsToParent(QPointF movement) const;

    QPointer<ScrollRect> _parentScrollRect;
    bool _sendEventsToParent = false;
};
