/*
 * Snaps by tweening a plain number instead of the content, so that a loop jump on the way does not
 * upset the tween. Update() places the content at that number plus an offset before the base class
 * does its work for the frame, and completion places it once more before finishing the snap.
 */
#include "widgets/carousel/loopable/OldScrollRectGridLoopable.h"

#include "widgets/metrics/ScreenValues.h"

#include <limits>

using VONK::Library::UI::ScreenValues;

namespace VONK::OldScripts {

void ScrollRectGridLoopable::OnEnable()
{
    // Before Start() the cell size has not been taken from the scene, so the loop rules must not
    // run yet.
    if (_initialized && Content())
        UpdateContentPosition(Content()->AnchoredPosition());
}

void ScrollRectGridLoopable::Start()
{
    LoopableGrid::Start();
    _initialized = true;
}

void ScrollRectGridLoopable::Update()
{
    if (Content() && _tweener.IsActive())
        PlaceAtTweenValue();
    LoopableGrid::Update();
}

QSizeF ScrollRectGridLoopable::CellSizeSource() const
{
    return _contentElementSizer ? _contentElementSizer->size() : QSizeF(0, 0);
}

double ScrollRectGridLoopable::ScreenToContentFactor() const
{
    return 1 / (ScreenValues::IsDPIScaledUI() ? ScreenValues::DPIScaleFactor() : ScreenValues::ScreenScaleFactor());
}

bool ScrollRectGridLoopable::IsUnset(qreal threshold, qreal cellSize) const
{
    constexpr qreal smallest = std::numeric_limits<float>::min();
    return std::abs(threshold) < smallest && cellSize > smallest;
}

int ScrollRectGridLoopable::ComparedAfterDrag(int unwrapped, int target) const
{
    // Swiping on from cell 3 of 4 gives 4 unwrapped, which still counts as next although the
    // target is 0.
    return IsLoopable() ? unwrapped : target;
}

void ScrollRectGridLoopable::StartSnap(double targetX)
{
    _deltaXTweenValue = ContentX();
    _deltaXTweenOffset = 0;
    _tweener = Platform::TweenValue(
        this, [this] { return _deltaXTweenValue; }, [this](double x) { _deltaXTweenValue = x; }, targetX, _animTime);
    _tweener.OnComplete(this, [this] {
        PlaceAtTweenValue();
        FinishSnap();
    });
}

/// When the loop makes the content jump by its width, the rest of the snap goes on from there.
void ScrollRectGridLoopable::PlaceAtTweenValue()
{
    const double given = _deltaXTweenValue + _deltaXTweenOffset;
    UpdateContentPosition({given, Content()->AnchoredPosition().y()});
    // If the tween gives -390 and the loop puts the content at 10, the offset becomes 400, and the
    // next value of -395 is placed at 5.
    _deltaXTweenOffset += ContentX() - given;
}

} // namespace VONK::OldScripts
