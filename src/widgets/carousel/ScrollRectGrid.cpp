/*
 * Turns drags and move calls into a snap onto one page. The scroll view's signals feed the swipe
 * tracker, and the end of a drag picks a page from the swipe and the content's position. MoveTo()
 * stores that page and slides or sets the content, and FinishSnap() closes both ways. Start() has
 * to run first, since it measures the page and makes the connections.
 */
#include "widgets/carousel/ScrollRectGrid.h"

#include "framework/util/Errors.h"
#include "platform/Log.h"
#include "platform/ui/Tweens.h"
#include "widgets/Rounding.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Platform;
using VONK::Library::UI::CellsIn;
using VONK::Library::UI::ScreenValues;
using VONK::Library::UI::SwipeTracker;

void ScrollRectGrid::SetLoopable(bool loopable)
{
    _loopable = loopable;
    // Without a view the flag is just stored, and Start() applies it later. A loop needs
    // unrestricted movement because it slides past its ends.
    if (ScrollRect* view = ScrollView(); view && loopable)
        view->SetMovement(ScrollRect::MovementType::Unrestricted);
}

int ScrollRectGrid::GetCellCount() const
{
    // The count comes from the content's size, not from its number of children.
    return IsVertical() ? CellsIn(Content()->height(), _cellSize.height())
                        : CellsIn(Content()->width(), _cellSize.width());
}

void ScrollRectGrid::UpdateSizeToRectTransform()
{
    _cellSize = Object()->size();
    _pageSwitchThreshold = {_cellSize.width() / 2, _cellSize.height() / 2};
}

void ScrollRectGrid::SetPageSwitchThreshold(QPointF threshold)
{
    _pageSwitchThreshold = VONK::Library::UI::WithDefaultThreshold(threshold, _cellSize, 0.5);
}

void ScrollRectGrid::Realign()
{
    // A running tween still heads for a position worked out from the old cell size, so it is
    // started afresh. An index of -1 means no page yet, and nothing moves.
    if (_tweener.IsActive())
        MoveTo(_currentIndex);
    else if (_currentIndex >= 0)
        Content()->SetAnchoredPosition(PositionOf(_currentIndex));
}

void ScrollRectGrid::MoveTo(int index, bool animated)
{
    _tweener.Kill();
    SetCurrentIndex(index);
    if (!ScrollView())
        return Log::Error("The grid of " + Name() + " has no scroll view to move");
    // Without a cell size PositionOf() gives the origin for every index, which is right for the
    // first page alone.
    if (!IsHorizontal() && !IsVertical() && index != 0)
        return;

    const QPointF target = PositionOf(index);
    if (animated) {
        _tweener =
            IsHorizontal() ? MoveXTo(Content(), target.x(), _animTime) : MoveYTo(Content(), target.y(), _animTime);
        _tweener.OnComplete(this, [this] { FinishSnap(); });
    } else {
        Content()->SetAnchoredPosition(target);
        FinishSnap();
    }
}

int ScrollRectGrid::MoveToNext(bool animated)
{
    // Stored before the signals, so listeners already read the new index. MoveTo() then finds it
    // unchanged and does not raise currentIndexChanged again.
    if (_currentIndex < GetCellCount() - 1)
        SetCurrentIndex(_currentIndex + 1);
    emit onSwitchToNextElement(_currentIndex);
    MoveTo(_currentIndex, animated);
    return _currentIndex;
}

int ScrollRectGrid::MoveToPrevious(bool animated)
{
    if (_currentIndex > 0)
        SetCurrentIndex(_currentIndex - 1);
    emit onSwitchToPreviousElement(_currentIndex);
    MoveTo(_currentIndex, animated);
    return _currentIndex;
}

void ScrollRectGrid::OnBeginDrag(const PointerEvent& event)
{
    emit onDragBegin(_currentIndex);
    // Stops a snap still under way, which would otherwise pull against the finger.
    _tweener.Kill();
    _swipe.Begin(event.delta);
}

void ScrollRectGrid::OnEndDrag(const PointerEvent& event)
{
    if (!_interactable || !_snapToGrid)
        return;
    _swipe.Add(event.delta);

    const int count = GetCellCount();
    const int page = IsHorizontal() ? PageAfterHorizontalDrag()
                     : IsVertical() ? PageAfterVerticalDrag()
                                    : _currentIndex;
    if (page > _currentIndex)
        emit onSwitchToNextElement(page);
    else if (page < _currentIndex)
        emit onSwitchToPreviousElement(page);
    // With five pages, 5 becomes 4 here, and an empty grid ends at 0. A loop passes 5 or -1 on
    // unclamped, so that the slide continues in the direction of the drag until FinishSnap() wraps
    // it.
    MoveTo(_loopable ? page : std::max(0, std::min(page, count - 1)));
}

void ScrollRectGrid::Start()
{
    UpdateSizeToRectTransform();
    // Scaled in place, so running this twice would scale the distance twice.
    _dragSpeedForPageSwitch *= ScreenValues::DPIScaleFactor();

    ScrollRectExtended* view = ScrollView();
    if (!view)
        throw VONK::Library::MissingReferenceError("The grid of " + Name() + " has no scroll view");
    // Inertia would keep the content moving while the snap tween places it.
    view->SetInertia(false);
    SetLoopable(_loopable);
    connect(view, &ScrollRectExtended::onDragStart, this, &ScrollRectGrid::OnBeginDrag);
    connect(view, &ScrollRectExtended::onDragging, this, &ScrollRectGrid::OnDrag);
    connect(view, &ScrollRectExtended::onDragEnd, this, &ScrollRectGrid::OnEndDrag);
}

ScrollRectExtended* ScrollRectGrid::ScrollView() const
{
    if (_scrollRectExtended)
        return _scrollRectExtended;
    return Object() ? GetComponent<ScrollRectExtended>() : nullptr;
}

SceneObject* ScrollRectGrid::Content() const
{
    return ScrollView()->Content();
}

QPointF ScrollRectGrid::PositionOf(int index) const
{
    // Keeps the position on the other axis. For index 2, pages 300 wide give x = -600, while pages
    // 200 high give y = 400.
    const QPointF position = Content()->AnchoredPosition();
    if (IsHorizontal())
        return {-_cellSize.width() * index, position.y()};
    return IsVertical() ? QPointF(position.x(), _cellSize.height() * index) : QPointF();
}

int ScrollRectGrid::PageAfterHorizontalDrag() const
{
    // A swipe to the right is positive and leads back, hence the subtraction. Without a clear
    // swipe the content's position decides.
    const int direction = SwipeDirection(_swipe.Distance().x(), _dragSpeedForPageSwitch.x(), _pageSwitchThreshold.x());
    return direction != 0 ? _currentIndex - direction : CellsIn(-Content()->AnchoredPosition().x(), _cellSize.width());
}

int ScrollRectGrid::PageAfterVerticalDrag() const
{
    // Here the position goes first, and the swipe counts only while the content is still nearest
    // to the current page. The sign is opposite to the horizontal case, as y grows towards later
    // pages.
    const int nearest = CellsIn(Content()->AnchoredPosition().y(), _cellSize.height());
    if (nearest != _currentIndex)
        return nearest;
    return _currentIndex + SwipeDirection(_swipe.Distance().y(), _dragSpeedForPageSwitch.y(), _pageSwitchThreshold.y());
}

// The fast-swipe distance is in screen pixels, the threshold in the units of the page.
int ScrollRectGrid::SwipeDirection(qreal distance, qreal fastDistance, qreal threshold) const
{
    // With a fast distance of 20, a swipe of 25 pixels in 0.1 seconds turns the page under the
    // default time limit. After 0.5 seconds the same swipe has to reach the page threshold
    // instead.
    const int fast =
        _swipe.IsWithin(_maxTimeForFastSwipePageSwitch) ? SwipeTracker::Direction(distance, fastDistance) : 0;
    return fast != 0 ? fast : SwipeTracker::Direction(distance * ScreenValues::UIUnitsPerScreenPixel(), threshold);
}

void ScrollRectGrid::SetCurrentIndex(int index)
{
    if (std::exchange(_currentIndex, index) != index)
        emit currentIndexChanged();
}

void ScrollRectGrid::FinishSnap()
{
    // A loop slides one page beyond its end, and then jumps to the other end.
    if (_loopable) {
        const int count = GetCellCount();
        // With three pages, 3 becomes 0 and -1 becomes 2. This happens before onSnapFinished, so
        // its listeners get an index within the pages.
        SetCurrentIndex(_currentIndex >= count ? 0 : _currentIndex < 0 ? count - 1 : _currentIndex);
        Content()->SetAnchoredPosition(PositionOf(_currentIndex));
    }
    emit onSnapFinished(_currentIndex);
}
