#pragma once

#include "platform/scene/Tween.h"
#include "widgets/carousel/ScrollRectExtended.h"
#include "widgets/carousel/SwipeTracker.h"

/// Makes a scroll view a carousel of equally sized pages, which snaps to a whole page when a drag ends.
///
/// The pages are as large as the grid's own object. A grid is horizontal when its cells have a width, else vertical.
/// It has no current page until the first MoveTo().
class ScrollRectGrid : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The one on the same object, unless set.
    Q_PROPERTY(ScrollRectExtended* scrollRectExtended MEMBER _scrollRectExtended)
    /// How far a fast swipe must go, in reference pixels.
    Q_PROPERTY(QPointF dragSpeedForPageSwitch MEMBER _dragSpeedForPageSwitch)
    Q_PROPERTY(double maxTimeForFastSwipePageSwitch MEMBER _maxTimeForFastSwipePageSwitch)
    Q_PROPERTY(bool snapToGrid MEMBER _snapToGrid)
    Q_PROPERTY(double animTime MEMBER _animTime)
    /// While false the content still follows the finger, but the end of a drag does nothing.
    Q_PROPERTY(bool interactable MEMBER _interactable)
    Q_PROPERTY(bool loopable READ Loopable WRITE SetLoopable)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentIndexChanged)

public:
    bool Loopable() const { return _loopable; }
    void SetLoopable(bool loopable);
    int CurrentIndex() const { return _currentIndex; }
    int GetCellCount() const;

    void UpdateSizeToRectTransform();
    void SetCellSize(QSizeF size) { _cellSize = size; }
    void SetPageSwitchThreshold(QPointF threshold);
    /// Puts the current page back in view after the pages have changed their size, without any signal.
    void Realign();

    Q_INVOKABLE void MoveTo(int index, bool animated = true);
    /// These never wrap, and raise their switch signal even at the end.
    int MoveToNext(bool animated = true);
    int MoveToPrevious(bool animated = true);
    Q_INVOKABLE void MoveToNextImmediately() { MoveToNext(false); }
    Q_INVOKABLE void MoveToPreviousImmediately() { MoveToPrevious(false); }
    Q_INVOKABLE void MoveToNextAnimated() { MoveToNext(true); }
    Q_INVOKABLE void MoveToPreviousAnimated() { MoveToPrevious(true); }

    void OnBeginDrag(const Platform::PointerEvent& event);
    void OnDrag(const Platform::PointerEvent& event) { _swipe.Add(event.delta); }
    void OnEndDrag(const Platform::PointerEvent& event);

signals:
    void onDragBegin(int index);
    /// After a drag these two carry the index before it is clamped: the page count past the last page, -1 before the
    /// first.
    void onSwitchToNextElement(int index);
    void onSwitchToPreviousElement(int index);
    /// Also after a move without animation.
    void onSnapFinished(int index);
    void currentIndexChanged();

private:
    void Start() override;

    ScrollRectExtended* ScrollView() const;
    Platform::SceneObject* Content() const;
    bool IsHorizontal() const { return _cellSize.width() > 0; }
    bool IsVertical() const { return !IsHorizontal() && _cellSize.height() > 0; }
    QPointF PositionOf(int index) const;
    int PageAfterHorizontalDrag() const;
    int PageAfterVerticalDrag() const;
    int SwipeDirection(qreal distance, qreal fastDistance, qreal threshold) const;
    void SetCurrentIndex(int index);
    void FinishSnap();

    QPointer<ScrollRectExtended> _scrollRectExtended;
    QSizeF _cellSize{0, 0};
    QPointF _pageSwitchThreshold;
    QPointF _dragSpeedForPageSwitch{20, 20};
    double _maxTimeForFastSwipePageSwitch = 0.2;
    bool _snapToGrid = false;
    double _animTime = 0.2;
    bool _interactable = true;
    bool _loopable = false;
    int _currentIndex = -1;
    VONK::Library::UI::SwipeTracker _swipe;
    Platform::Tween _tweener;
};
