/*
 * Moves a strip of equally wide cells by drags, page calls and snaps. Each frame the content's
 * position goes back through UpdateContentPosition(), where the loop rules may shift it, and then
 * the cells in view and the most visible cell are compared with the last frame's. A drag moves the
 * content directly; its release picks a page, which MoveTo() snaps to. _currentIndex is the page
 * last asked for, while _currentIndexByCenterCrossing follows from where the content stands, so
 * the two differ during a drag or snap.
 */
#include "widgets/carousel/loopable/LoopableGrid.h"

#include "platform/ui/Tweens.h"
#include "widgets/Rounding.h"
#include "widgets/carousel/LoopRules.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Platform;
using VONK::Library::UI::RoundToInt;
using VONK::Library::UI::ScreenValues;
using VONK::Library::UI::SwipeTracker;

void LoopableGrid::Awake()
{
    // With no cells yet, the index keeps its initial -1.
    if (const int count = GetCellCount(); count > 0 && (_currentIndex < 0 || _currentIndex >= count))
        _currentIndex = 0;
}

void LoopableGrid::Start()
{
    _cellSize = CellSizeSource();
    _pageSwitchThreshold = {_cellSize.width() / 2, _cellSize.height() / 2};
    _scaleFactorScreenToReferenceScreen = ScreenToContentFactor();
    // The speeds are converted in place, so running this twice would convert them twice.
    _dragSpeedForPageSwitch = {ScreenValues::GetUIPixelDistanceByDPI(float(_dragSpeedForPageSwitch.x())),
                               ScreenValues::GetUIPixelDistanceByDPI(float(_dragSpeedForPageSwitch.y()))};
    SetPageSwitchThreshold(_pageSwitchThreshold);
}

void LoopableGrid::SetPageSwitchThreshold(QPointF threshold)
{
    if (IsUnset(threshold.x(), _cellSize.width()))
        threshold.setX(_cellSize.width() / 2);
    if (IsUnset(threshold.y(), _cellSize.height()))
        threshold.setY(_cellSize.height() / 2);
    _pageSwitchThreshold = threshold;
}

void LoopableGrid::Update()
{
    if (!_content)
        return;
    // Feeding the position back in lets a snap tween, which moves the content by itself, pass
    // through the loop rules too.
    UpdateContentPosition(_content->AnchoredPosition());
    CheckVisibility();
}

void LoopableGrid::UpdateContentPosition(QPointF position)
{
    if (_loopable) {
        const VONK::Library::UI::LoopRules rules{_content, _cellSize.width(), _visibleCellsLeft, _visibleCellsRight,
                                                 _floatZeroCompareValue};
        position.setX(rules.Apply(position.x(), _lastContentPosition.x(), position.x() > 0));
    }
    _content->SetAnchoredPosition(position);
    // Read back from the content, as the loop rules take it as the previous position on the next
    // call.
    _lastContentPosition = _content->AnchoredPosition();
}

double LoopableGrid::GetCurrentScrollValue() const
{
    const double width = _content->width();
    return VONK::Library::UI::ScrollShare(ContentX(), _loopable ? width : width - _cellSize.width());
}

QList<int> LoopableGrid::GetVisibleChildIndexes() const
{
    const int count = GetCellCount();
    // One index step is one cell width on either scale: 4 cells of 100 give 400 / 4 when looping
    // and 300 / 3 when not.
    int current = RoundToInt(GetCurrentScrollValue() * (_loopable ? count : count - 1));
    current = current < count ? std::max(current, 0) : current - count;
    const double offset = std::abs(ContentX()) - _cellSize.width() * current;
    return VONK::Library::UI::PagesAround(current, count, _visibleCellsLeft, _visibleCellsRight, offset, 0);
}

int LoopableGrid::GetCurrentMostVisibleElementIndex() const
{
    const double x = ContentX(), width = _content->width();
    const int count = GetCellCount();
    if (width <= 0)
        return 0;
    // With 4 cells in a width of 400, x = -130 gives 1.3 and so cell 1, x = 100 counts as 300 and
    // gives cell 3, and x = -380 rounds to 4, which wraps to cell 0.
    const int most = RoundToInt(std::abs(x > 0 ? width - x : x) / width * count);
    return most >= count ? 0 : most < 0 ? count - 1 : most;
}

void LoopableGrid::CheckVisibility()
{
    const auto children = _content->Children();
    QList<QPointer<SceneObject>> visible;
    for (const int index : GetVisibleChildIndexes()) {
        if (index < 0 || index >= int(children.size()))
            continue;
        SceneObject* cell = children[index];
        visible.append(cell);
        // Cells are compared as objects, not by index, and a cell that left the list is announced
        // again when it returns.
        if (!_visibleChildrenTransforms.contains(cell))
            emit childScrollsIn(index);
    }
    _visibleChildrenTransforms = visible;
    CheckCurrentCell();
}

void LoopableGrid::CheckCurrentCell()
{
    if (const int most = GetCurrentMostVisibleElementIndex(); most != _currentIndexByCenterCrossing) {
        // Stored before the signal, so that a handler reading CurrentIndex() does not raise it
        // again. The initial -1 makes the first check report even cell 0.
        _currentIndexByCenterCrossing = most;
        emit currentElementChanged(most);
    }
}

int LoopableGrid::CurrentIndex()
{
    if (_content)
        CheckCurrentCell();
    return _currentIndexByCenterCrossing;
}

void LoopableGrid::OnBeginDrag(const PointerEvent& event)
{
    if (!_interactable)
        return;
    _tweener.Kill();
    _deltaDrag.Begin(event.delta * _scaleFactorScreenToReferenceScreen);
    emit beginDrag(_currentIndex);
}

void LoopableGrid::OnDrag(const PointerEvent& event)
{
    if (!_interactable || !_content)
        return;
    _deltaDrag.Add(event.delta * _scaleFactorScreenToReferenceScreen);
    UpdateContentPosition(
        {ContentX() + event.delta.x() * _scaleFactorScreenToReferenceScreen, _content->AnchoredPosition().y()});
}

void LoopableGrid::OnEndDrag(const PointerEvent& event)
{
    if (!_interactable || !_content)
        return;
    _deltaDrag.Add(event.delta * _scaleFactorScreenToReferenceScreen);
    // PageAfterDrag() divides by the cell width, so a width of 0 must stop here.
    if (!_snapToGrid || _cellSize.width() <= 0)
        return;

    const int count = GetCellCount();
    const int unwrapped = PageAfterDrag();
    // With 4 looping cells, -1 becomes 3 and 4 becomes 0; without the loop they are held at 0 and
    // 3. The inner max keeps the clamp's bounds in order when there are no cells.
    const int target = _loopable ? (unwrapped < 0        ? count - 1
                                    : unwrapped >= count ? 0
                                                         : unwrapped)
                                 : std::clamp(unwrapped, 0, std::max(count - 1, 0));
    // Must run before MoveTo(), which overwrites _currentIndex. Equal indexes raise neither
    // signal, but the content still snaps back.
    if (const int compared = ComparedAfterDrag(unwrapped, target); compared > _currentIndex)
        emit switchToNextElement(target);
    else if (compared < _currentIndex)
        emit switchToPreviousElement(target);
    MoveTo(std::max(target, 0), true);
}

// May return an index outside the cells, which OnEndDrag() wraps or clamps. The direction is
// subtracted because dragging the content to the right uncovers the cell before.
int LoopableGrid::PageAfterDrag() const
{
    const double distance = _deltaDrag.Distance().x();
    if (_deltaDrag.IsWithin(_maxTimeForFastSwipePageSwitch) && _dragSpeedForPageSwitch.x() > 0)
        return _currentIndex - SwipeTracker::Direction(distance, _dragSpeedForPageSwitch.x());
    if (_pageSwitchThreshold.x() > 0 && std::abs(distance) <= _cellSize.width())
        return _currentIndex - SwipeTracker::Direction(distance, _pageSwitchThreshold.x());
    // Cell n rests at -n widths, so x = -260 with cells of 100 gives 2.6 and so cell 3.
    return RoundToInt(-ContentX() / _cellSize.width());
}

void LoopableGrid::MoveTo(int index, bool animated)
{
    _tweener.Kill();
    const bool exists = _content && index >= 0 && index < _content->ChildCount();
    // Taken from where the cell stands now, since the loop may have moved it. An index without a
    // cell leads to 0, yet is still stored as the current one.
    const double target = exists ? -_content->Child(index)->AnchoredPosition().x() : 0;
    _currentIndex = index;
    if (!_content)
        return;

    if (animated) {
        StartSnap(target);
    } else {
        _tweener = {};
        _content->SetAnchoredX(target);
        FinishSnap();
    }
}

// An override must also end in FinishSnap(), or snapToElementFinished is not raised for animated
// moves.
void LoopableGrid::StartSnap(double targetX)
{
    _tweener = MoveXTo(_content, targetX, _animTime);
    _tweener.OnComplete(this, [this] { FinishSnap(); });
}

void LoopableGrid::FinishSnap()
{
    _tweener.Kill();
    // Cleared before the signal, so that a handler may call MoveTo() without its new tween being
    // dropped here.
    _tweener = {};
    emit snapToElementFinished(_currentIndex);
}

int LoopableGrid::MoveToNext(bool animated)
{
    // Wraps even when the grid is not loopable: after cell 3 of 4 comes 0.
    const int next = _currentIndex + 1 >= GetCellCount() ? 0 : _currentIndex + 1;
    emit switchToNextElement(next);
    MoveTo(next, animated);
    return next;
}

int LoopableGrid::MoveToPrevious(bool animated)
{
    const int previous = _currentIndex - 1 < 0 ? std::max(GetCellCount() - 1, 0) : _currentIndex - 1;
    emit switchToPreviousElement(previous);
    MoveTo(previous, animated);
    return previous;
}

void LoopableGrid::KillTweenings()
{
    // _currentIndex stays at the page the snap was heading for, and the next step counts from
    // there.
    _tweener.Kill();
    _tweener = {};
}
