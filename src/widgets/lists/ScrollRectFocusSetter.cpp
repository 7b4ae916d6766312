/*
 * Waits for the end of the frame, then scrolls the content so that a row is in view or at the top.
 * A new request replaces the pending one and stops the running tween. Rectangles count upwards
 * from their lower edge, and with the pivots on top a row's distance below the content's top is
 * the scroll offset that brings it to the top.
 */
#include "widgets/lists/ScrollRectFocusSetter.h"

using namespace Platform;

namespace VONK::UI {

namespace {

constexpr double FOCUS_SECONDS = 1.2;

qreal TopEdge(const QRectF& rect)
{
    return rect.y() + rect.height();
}

} // namespace

void ScrollRectFocusSetter::SetFocusToElementVertically(SceneObject* targetRT, bool pinAtElementPosition)
{
    _focusPositionTween.Kill();
    _pendingFocus.Stop();
    if (!targetRT || !_scrollRect)
        return;
    // Taken now, since the layouts that run before the routine resumes may move the row.
    if (pinAtElementPosition)
        targetRectInViewport = targetRT->RectIn(VisibleArea());
    _pendingFocus = StartRoutine(SetFocusToButtonContentDelayed(targetRT, pinAtElementPosition));
}

void ScrollRectFocusSetter::SetScrollRectNormalizedVerticalPosition(qreal value)
{
    _focusPositionTween.Kill();
    if (!_scrollRect)
        return;
    _scrollRect->StopMovement();
    _scrollRect->SetVerticalNormalizedPosition(value);
}

ScrollRectFocusSetter::RectangleBorders ScrollRectFocusSetter::BordersOf(const QRectF& rect) const
{
    // A negative value is the length cut off. For a visible area from -400 to 0 and a row from
    // -450 to -350, top is 350 and bottom is -50.
    const QRectF visible = VisibleArea().Rect();
    return {.top = TopEdge(visible) - TopEdge(rect), .bottom = rect.y() - visible.y()};
}

Routine ScrollRectFocusSetter::SetFocusToButtonContentDelayed(QPointer<SceneObject> target, bool pinned)
{
    co_await EndOfFrame();
    // The row or the view may have gone during the wait.
    if (!target || !_scrollRect || !_scrollRect->Content())
        co_return;

    if (_focusMode == FocusMode::TopToTop) {
        BringToScreen(*target, true);
        co_return;
    }
    if (pinned)
        ReturnToPin(*target);
    BringIntoViewport(*target);
}

void ScrollRectFocusSetter::ReturnToPin(const SceneObject& target)
{
    SceneObject* content = _scrollRect->Content();
    // Only an upward shift is undone: a row pushed up by 30 lowers the content by 30.
    if (const qreal rise = TopEdge(target.RectIn(VisibleArea())) - TopEdge(targetRectInViewport); rise > 0)
        content->SetAnchoredY(content->AnchoredPosition().y() - rise);
}

void ScrollRectFocusSetter::BringIntoViewport(const SceneObject& target)
{
    const SceneObject& visible = VisibleArea();
    const QRectF content = _scrollRect->Content()->RectIn(visible);
    if (content.y() > 0 || content.height() - content.y() < visible.height())
        return;

    const QRectF row = target.RectIn(visible);
    const RectangleBorders borders = BordersOf(row);
    // A row taller than the area cannot fit, so its top is shown.
    if (borders.top < 0 || borders.bottom < 0)
        BringToScreen(target, borders.top < 0 || row.height() > visible.height());
}

void ScrollRectFocusSetter::BringToScreen(const SceneObject& target, bool toTop)
{
    ScrollRect* view = _scrollRect;
    // Content no higher than the viewport has nowhere to scroll; leaving here also keeps the
    // clamp's bounds in order and the division below from zero.
    const qreal range = view->Content()->height() - view->Viewport()->height();
    if (range <= 0)
        return;

    const RectangleBorders borders = BordersOf(target.RectIn(*view->Content()));
    // In an area 400 high, a row from 900 to 1000 below the content's top goes to 900 at the top.
    // At the bottom, with a padding of 20, it goes to 600 + 20 = 620. For a range of 1600 that is
    // a normalized position of 1 - 620 / 1600 = 0.6125.
    const qreal y = std::clamp(toTop ? borders.top : _bottomPadding - borders.bottom, 0.0, range);
    view->StopMovement();
    if (_animated) {
        _focusPositionTween = TweenValue(
            view, [view] { return view->NormalizedPosition().y(); },
            std::bind_front(&ScrollRect::SetVerticalNormalizedPosition, view), 1 - y / range, FOCUS_SECONDS);
    } else {
        view->Content()->SetAnchoredY(y);
    }
}

} // namespace VONK::UI
