/*
 * Splits the bar evenly among the topics and turns a pointer position into an entry, which is
 * announced by its id and repeated in the bubble. New topics reset the selection and the press.
 */
#include "app/glossary/list/ScrollBarTopicsView.h"

#include "platform/scene/SceneObject.h"

namespace OZEL::Views {

// On a bar of 240, 20 topics get 12 each; 5 would get 48 but stop at the maximum, 24 by default.
qreal ScrollBarTopicsView::EntryHeight(qreal barHeight) const
{
    return _titles.isEmpty() ? 0 : std::min(_maximumEntryHeight, barHeight / _titles.size());
}

qreal ScrollBarTopicsView::BubbleY() const
{
    const qreal barHeight = Object()->height();
    const qreal entry = EntryHeight(barHeight);
    return std::clamp((_current + 0.5) * entry - _bubbleSize / 2, 0.0, std::max(0.0, barHeight - _bubbleSize));
}

void ScrollBarTopicsView::OnPointerDown(const Platform::PointerEvent& event)
{
    _isPointerDown = true;
    // Forgotten on each press, so that touching the same entry again selects it again.
    _current = -1;
    Select(EntryAt(event.position));
}

void ScrollBarTopicsView::OnPointerUp(const Platform::PointerEvent&)
{
    _isPointerDown = false;
    emit bubbleChanged();
}

void ScrollBarTopicsView::ViewModelUpdated()
{
    _titles.clear();
    _icons.clear();
    _ids.clear();
    for (const auto& topic : ViewModel()->Topics()) {
        _titles.append(topic.title);
        _icons.append(topic.icon);
        _ids.push_back(topic.id);
    }
    _current = -1;
    _isPointerDown = false;
    emit bubbleChanged();
}

int ScrollBarTopicsView::EntryAt(QPointF screenPoint) const
{
    const Platform::SceneObject& bar = *Object();
    const QRectF rect = bar.Rect();
    // Local y grows upwards here, so the distance is taken from the upper edge.
    const qreal fromTop = rect.y() + rect.height() - bar.ScreenToLocal(screenPoint).y();
    const qreal entry = EntryHeight(rect.height());
    if (entry <= 0)
        return -1;
    return std::clamp(int(fromTop / entry), 0, int(_titles.size()) - 1);
}

void ScrollBarTopicsView::Select(int entry)
{
    if (entry < 0)
        return;
    const bool moved = entry != _current;
    _current = entry;
    // Sent even without a move, while the selection is announced only when the entry changes, so a
    // slide within one entry does not repeat it.
    emit bubbleChanged();
    if (moved)
        emit buttonSelected(_ids[entry]);
}

} // namespace OZEL::Views
