/*
 * Moves a strip of pages by itself, without a scroll view, and reports which pages come into and
 * go out of view. Drags and Update() both pass the content's position through
 * UpdateContentPosition(), where a loop can correct it. The end of a drag picks a page and hands
 * it to MoveTo(), which announces the change, moves the content and ends in FinishSnap(). Start()
 * must run before drags, because it sets the page size that they are measured against.
 */
#include "widgets/carousel/library/LibraryScrollRectGrid.h"

#include "platform/ui/Tweens.h"
#include "widgets/Rounding.h"
#include "widgets/carousel/LoopRules.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr double VISIBLE_OFFSET_TOLERANCE = 0.001;

} // namespace

int ScrollRectGrid::PageCount() const
{
    return _content ? _content->ChildCount() : 0;
}

void ScrollRectGrid::SetPageSwitchThreshold(QPointF threshold)
{
    _pageSwitchThreshold = WithDefaultThreshold(threshold, _pageSize, 0.5);
}

void ScrollRectGrid::Start()
{
    // The thresholds below are derived from this size, so it has to be set first.
    _pageSize = Object()->size();
    SetPageSwitchThreshold({_pageSize.width() / 2, _pageSize.height() / 2});
    _dragSpeed = {ScreenValues::GetUIPixelDistanceByDPI(float(_dragSpeed.x())),
                  ScreenValues::GetUIPixelDistanceByDPI(float(_dragSpeed.y()))};
    SetPageSwitchThreshold(_pageSwitchThreshold);
}

void ScrollRectGrid::Update()
{
    if (!_content)
        return;
    // Passing the current position back in lets the loop rules also act on content that a tween
    // has moved. Visibility is checked afterwards, on the corrected position.
    UpdateContentPosition(_content->AnchoredPosition());
    CheckVisibility();
}

void ScrollRectGrid::UpdateContentPosition(QPointF position)
{
    if (_loopable) {
        const LoopRules rules{_content, _pageSize.width(), _visiblePagesLeft, _visiblePagesRight};
        position.setX(rules.Apply(position.x(), _lastContentPosition.x(), ContentX() > 0));
    }
    _content->SetAnchoredPosition(position);
    // Kept as the previous position that the loop rules compare with on the next call.
    _lastContentPosition = _content->AnchoredPosition();
}

double ScrollRectGrid::ContentX() const
{
    return _content->AnchoredPosition().x();
}

double ScrollRectGrid::ScrollValue() const
{
    const double width = _content->width();
    // The length matches the factor in GetVisiblePageIndexes(). Five pages of 100 give 500 with a
    // factor of 5 in a loop, or 400 with a factor of 4 otherwise; both come to 100 per page.
    return _loopable ? ScrollShare(ContentX(), width) : ScrollShare(ContentX(), width - _pageSize.width());
}

QList<int> ScrollRectGrid::GetVisiblePageIndexes() const
{
    const int count = PageCount();
    int current = RoundToInt(ScrollValue() * (_loopable ? count : count - 1));
    if (current < count)
        current = std::max(current, 0);
    else
        current = _loopable ? current - count : count - 1;
    const double offset = std::abs(ContentX()) - _pageSize.width() * current;
    return PagesAround(current, count, _visiblePagesLeft, _visiblePagesRight, offset, VISIBLE_OFFSET_TOLERANCE);
}

void ScrollRectGrid::CheckVisibility()
{
    const QList<int> indexes = GetVisiblePageIndexes();
    QList<QPointer<SceneObject>> pages;
    if (const auto children = _content->Children(); !children.empty()) {
        for (const int index : indexes) {
            if (index < 0 || index >= int(children.size()))
                continue;
            SceneObject* page = children[index];
            pages.append(page);
            // Compares objects, not indexes, so a different page that takes over a visible index
            // is reported too. The loop below compares indexes.
            if (!_visiblePageTransforms.contains(page))
                emit pageBecameVisible(index);
        }
        // The exchange empties the member and iterates over the old list, so a listener that calls
        // Reset() does not disturb the loop.
        for (const int old : std::exchange(_visiblePageIndexes, {})) {
            if (!indexes.contains(old))
                emit pageBecameInvisible(old);
        }
    }
    _visiblePageIndexes = indexes;
    _visiblePageTransforms = pages;
}

void ScrollRectGrid::OnBeginDrag(const PointerEvent& event)
{
    if (!_interactable)
        return;
    _tweener.Kill();
    _deltaDrag.Begin(event.delta);
    emit beginDrag(_currentPageIndex);
}

void ScrollRectGrid::OnDrag(const PointerEvent& event)
{
    if (!_interactable || !_content)
        return;
    _deltaDrag.Add(event.delta);
    // The tracker sums screen pixels, while the content moves in its own units, hence the
    // conversion here.
    UpdateContentPosition(
        {ContentX() + event.delta.x() * ScreenValues::UIUnitsPerScreenPixel(), _content->AnchoredPosition().y()});
}

void ScrollRectGrid::OnEndDrag(const PointerEvent& event)
{
    if (!_interactable || !_content)
        return;
    _deltaDrag.Add(event.delta);
    // PageAfterDrag() divides by this width.
    if (_pageSize.width() <= 0)
        return;

    const int count = PageCount();
    int page = PageAfterDrag();
    if (page < 0) {
        page = _loopable ? count - 1 : 0;
    } else if (page >= count) {
        // Raised in a loop as well, before the index wraps. With four pages, 4 then becomes 0 in a
        // loop and 3 otherwise.
        emit draggedFurtherLastPage();
        page = _loopable ? 0 : count - 1;
    }
    // A grid without pages stays on the first.
    page = std::max(page, 0);
    MoveTo(page, true);
}

// The fast-swipe distance is in screen pixels, the threshold and the page in the units of the content.
int ScrollRectGrid::PageAfterDrag() const
{
    const double pixels = _deltaDrag.Distance().x(), width = _pageSize.width();
    // A quick drag that is too short for a fast swipe falls through to the tests below.
    if (_deltaDrag.IsWithin(_maxTimeForFastSwipePageSwitch)) {
        if (const int fast = SwipeTracker::Direction(pixels, _dragSpeed.x()))
            return _currentPageIndex - fast;
    }
    // One step is enough for a drag of up to a page: with a width of 300 and a threshold of 150,
    // -200 leads to the next page. A longer drag goes by position instead, so content at x = -700
    // lands on page 2.
    if (const double distance = pixels * ScreenValues::UIUnitsPerScreenPixel(); std::abs(distance) <= width) {
        if (const int slow = SwipeTracker::Direction(distance, _pageSwitchThreshold.x()))
            return _currentPageIndex - slow;
    }
    return RoundToInt(-ContentX() / width);
}

void ScrollRectGrid::MoveTo(int newPageIndex, bool animated)
{
    // These signals come while CurrentPage still holds the old index; switchToPage follows once
    // the new one is stored.
    if (newPageIndex > _currentPageIndex)
        emit switchToNextPage(newPageIndex);
    else if (newPageIndex < _currentPageIndex)
        emit switchToPreviousPage(newPageIndex);
    _tweener.Kill();

    const bool exists = _content && newPageIndex >= 0 && newPageIndex < PageCount();
    // Taken from where the page really stands, not from index times width. An index without a page
    // leads to 0.
    const double target = exists ? -_content->Child(newPageIndex)->AnchoredPosition().x() : 0;
    if (std::exchange(_currentPageIndex, newPageIndex) != newPageIndex)
        emit switchToPage(newPageIndex);
    if (!_content)
        return;

    if (animated) {
        _tweener = MoveXTo(_content, target, _snapSpeed);
        _tweener.OnComplete(this, [this] { FinishSnap(); });
    } else {
        _tweener = {};
        _content->SetAnchoredX(target);
        FinishSnap();
    }
}

int ScrollRectGrid::MoveToNext(bool animated)
{
    int next = _currentPageIndex + 1;
    // With three pages, the step after 2 is 0 when looping or rewinding. Otherwise it stays 2, and
    // MoveTo() still snaps there without a switch signal.
    if (next >= PageCount())
        next = _loopable || _autoRewind ? 0 : PageCount() - 1;
    MoveTo(next, animated);
    return next;
}

int ScrollRectGrid::MoveToPrevious(bool animated)
{
    int previous = _currentPageIndex - 1;
    if (previous < 0)
        previous = _loopable || _autoRewind ? PageCount() - 1 : 0;
    MoveTo(previous, animated);
    return previous;
}

void ScrollRectGrid::Reset()
{
    // Forgetting the visible pages makes the next CheckVisibility() report them as visible again,
    // with no pageBecameInvisible for the old ones.
    _visiblePageIndexes.clear();
    _visiblePageTransforms.clear();
    MoveTo(0, false);
}

void ScrollRectGrid::FinishSnap()
{
    // Both the animated and the immediate move end here, so snapped follows either.
    _tweener.Kill();
    emit snapped(_currentPageIndex);
}

} // namespace VONK::Library::UI
