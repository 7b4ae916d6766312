#include "widgets/lists/ScrollRectStickyViewport.h"

#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Layout.h"
#include "widgets/lists/RectTransformUtils.h"
#include "widgets/lists/ScrollRectContentObject.h"
#include "widgets/lists/SimpleLayoutGroup.h"

using namespace Platform;
using namespace VONK::Library::Utils::RectTransformUtils;

namespace {

// Edges that meet in the layout may differ by a rounding error on the screen.
constexpr qreal SAME_LINE = 0.01;

bool IsShownIn(const SceneObject* object, const SceneObject* content)
{
    while (object && object != content && VONK::Library::UI::HoldsItsPlace(*object))
        object = object->Parent();
    return object == content;
}

} // namespace

bool ScrollRectStickyViewport::IsRectTopBorderOutSideMovementBorder(const SceneObject* rect, qreal movementBorder) const
{
    const qreal top = GetTopLeftCornerScreenPosition(rect).y();
    if (Log) {
        Log::Info(QString("movementBorder : %1").arg(movementBorder));
        Log::Info(QString("topBorder.y : %1").arg(top));
    }
    return top > movementBorder + SAME_LINE;
}

QPointF ScrollRectStickyViewport::GetTopLeftCornerWorldPosition(const SceneObject* rect)
{
    return FlipScreenY(rect->mapToScene({0, 0}));
}

QPointF ScrollRectStickyViewport::GetBottomLeftCornerWorldPosition(const SceneObject* rect)
{
    return FlipScreenY(rect->mapToScene({0, rect->height()}));
}

QPointF ScrollRectStickyViewport::GetTopLeftCornerScreenPosition(const SceneObject* rect)
{
    return GetScreenPoint(GetTopLeftCornerWorldPosition(rect));
}

QPointF ScrollRectStickyViewport::GetBottomLeftCornerScreenPosition(const SceneObject* rect)
{
    return GetScreenPoint(GetBottomLeftCornerWorldPosition(rect));
}

void ScrollRectStickyViewport::Start()
{
    _scrollRect = Object()->GetComponentInParent<ScrollRect>();
    if (!_scrollRect || !_scrollRect->Content())
        return;

    _tempParentInContent = SceneObject::Create("StickyHeadersTempParent", _scrollRect->Content());
    _tempParentInContent->SetPlacement(RectTransform::Placement::Top);
    _tempParentInContent->setZ(1);
    _tempParentInContent->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    _tempParentInContent->AddComponent<VONK::UI::SimpleLayoutElement>()->SetIgnoreElement(true);
    connect(&FrameLoop::Current(), &FrameLoop::frameEnded, this, &ScrollRectStickyViewport::PlaceHeaders);
}

void ScrollRectStickyViewport::PlaceHeaders()
{
    if (!IsActiveAndEnabled() || !_scrollRect || !_tempParentInContent)
        return;

    const Headers headers = ShownHeaders();
    const auto stuckBefore = std::exchange(_contentsSticked, {});
    int freeInARow = 0;
    for (std::size_t i = 0; i < headers.size() && freeInARow < 2; ++i) {
        ScrollRectStickyContent& header = *headers[i];
        header.StickBorderOnScreen = StickLine(headers, i);
        if (!IsRectTopBorderOutSideMovementBorder(header.SourceParent(), header.StickBorderOnScreen.y())) {
            header.Release();
            ++freeInARow;
            continue;
        }
        const auto pusher = std::find_if(headers.begin() + std::ptrdiff_t(i) + 1, headers.end(),
                                         [&](const auto* next) { return next->Priority >= header.Priority; });
        Stick(header, pusher != headers.end() ? *pusher : nullptr);
        freeInARow = 0;
    }

    const std::unordered_set<const ScrollRectStickyContent*> stuckNow(_contentsSticked.begin(), _contentsSticked.end());
    for (ScrollRectStickyContent* header : stuckBefore) {
        if (header && !stuckNow.contains(header))
            header->Release();
    }
}

ScrollRectStickyViewport::Headers ScrollRectStickyViewport::ShownHeaders()
{
    const SceneObject* content = _scrollRect->Content();
    std::vector<std::pair<qreal, ScrollRectStickyContent*>> byDepth;
    for (ScrollRectStickyContent* header : _contents.Of(*content)) {
        if (header && header->SourceParent() && header->StickyContent() && IsShownIn(header->Object(), content))
            byDepth.emplace_back(header->SourceParent()->mapToScene({}).y(), header);
    }
    // Pools reorder their sections without notice.
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    const auto headers = byDepth | std::views::values;
    return {headers.begin(), headers.end()};
}

QPointF ScrollRectStickyViewport::StickLine(const Headers& headers, std::size_t index) const
{
    for (std::size_t i = index; i-- > 0;) {
        if (headers[i]->Priority > headers[index]->Priority)
            return GetBottomLeftCornerScreenPosition(headers[i]->StickyContent());
    }
    return GetTopLeftCornerScreenPosition(Viewport());
}

void ScrollRectStickyViewport::Stick(ScrollRectStickyContent& header, const ScrollRectStickyContent* pusher)
{
    header.SetSticked();
    _contentsSticked.emplace_back(&header);

    SceneObject* item = header.StickyContent();
    const QPointF extent = GetTopLeftCornerScreenPosition(item) - GetBottomLeftCornerScreenPosition(item);
    const QPointF restingBottom = header.StickBorderOnScreen - extent;
    header.BottomBorderOnScreen = pusher ? GetTopLeftCornerScreenPosition(pusher->SourceParent()) : restingBottom;
    const qreal push = std::max(0.0, header.BottomBorderOnScreen.y() - restingBottom.y());

    // Only the parent item changes: the section goes on owning its header, and takes it along when it is destroyed.
    const bool movingOut = push > SAME_LINE;
    if (SceneObject* holder = movingOut ? TempParentInContent() : Viewport(); item->parentItem() != holder) {
        Log::Info(QString("Sticky Header Parent set to %1 : %2")
                      .arg(movingOut ? "TempParentInContent" : "viewport", header.GetTopName()));
        item->setParentItem(holder);
    }
    const QPointF offset = header.StickBorderOnScreen + QPointF(0, push) - GetTopLeftCornerScreenPosition(item);
    if (offset.manhattanLength() > SAME_LINE)
        item->SetScreenPosition(item->ScreenPosition() + offset);
}
