/*
 * Holds section headers at the top of a scroll view. At the end of each frame it gathers the shown
 * headers from top to bottom, lets StickyHeaderRules work out their places from plain numbers, and
 * moves the stuck ones accordingly. Those stuck in the last frame but not in this one are released
 * into their sections. Homes, not headers, are measured, because a stuck header no longer tells
 * where its section is.
 */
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

using VONK::Library::UI::StickyHeaderRules;

// Climbs towards the content and stops at the first object that has given up its place, so a
// section within a hidden group does not count. A row that is off only for being out of view still
// does.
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
    // The tolerance keeps a rectangle that lies on the border, give or take rounding, from
    // counting as past it.
    return top > movementBorder + StickyHeaderRules::SAME_LINE;
}

QPointF ScrollRectStickyViewport::GetTopLeftCornerWorldPosition(const SceneObject* rect)
{
    // Scene coordinates grow downwards, while the corners are compared with y pointing up.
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

    // Holds the headers that are being pushed out: as a child of the content it scrolls along with
    // the rows. Its z of 1 puts it over rows at the default of 0.
    _tempParentInContent = SceneObject::Create("StickyHeadersTempParent", _scrollRect->Content());
    _tempParentInContent->SetPlacement(RectTransform::Placement::Top);
    _tempParentInContent->setZ(1);
    // Both kinds of layout have to skip it, or it would take up room among the rows.
    _tempParentInContent->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    _tempParentInContent->AddComponent<VONK::UI::SimpleLayoutElement>()->SetIgnoreElement(true);
    connect(&FrameLoop::Current(), &FrameLoop::frameEnded, this, &ScrollRectStickyViewport::PlaceHeaders);
}

void ScrollRectStickyViewport::PlaceHeaders()
{
    if (!IsActiveAndEnabled() || !_scrollRect || !_tempParentInContent)
        return;

    // The rules count downwards; the screen counts upwards.
    const Headers headers = ShownHeaders();
    std::vector<StickyHeaderRules::Header> ruled;
    ruled.reserve(headers.size());
    for (const ScrollRectStickyContent* header : headers) {
        const SceneObject* item = header->StickyContent();
        // With the viewport's top at 1000 on the screen and a home at 700, the rules get -1000 and
        // -700: the home lies 300 below the top.
        ruled.push_back(
            {.home = -GetTopLeftCornerScreenPosition(header->SourceParent()).y(),
             .height = GetTopLeftCornerScreenPosition(item).y() - GetBottomLeftCornerScreenPosition(item).y(),
             .priority = header->Priority});
    }
    const auto places = StickyHeaderRules::Places(ruled, -GetTopLeftCornerScreenPosition(Viewport()).y());

    // Emptied here and filled again by Stick, so that comparing the two lists shows which headers
    // to release.
    const auto stuckBefore = std::exchange(_contentsSticked, {});
    for (std::size_t i = 0; i < headers.size(); ++i) {
        if (places[i].stuck)
            Stick(*headers[i], places[i], ruled[i].height);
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
        // The depth is that of the home, which stays in the list while its header is held
        // elsewhere.
        if (header && header->SourceParent() && header->StickyContent() && IsShownIn(header->Object(), content))
            byDepth.emplace_back(header->SourceParent()->mapToScene({}).y(), header);
    }
    // Pools reorder their sections without notice.
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    // PlaceHeaders matches places to headers by index, so this order has to stay the same until
    // they are stuck.
    const auto headers = byDepth | std::views::values;
    return {headers.begin(), headers.end()};
}

void ScrollRectStickyViewport::Stick(ScrollRectStickyContent& header, const StickyHeaderRules::Place& place,
                                     qreal height)
{
    // Has to come before the change of parent, because on the first call it saves the header's
    // position and z in its section.
    header.SetSticked();
    _contentsSticked.emplace_back(&header);
    // Negated back from the downward count of the rules to the screen's upward one.
    header.StickBorderOnScreen = {GetTopLeftCornerScreenPosition(Viewport()).x(), -place.top};
    header.BottomBorderOnScreen = {header.StickBorderOnScreen.x(), -place.Bottom(height)};

    // Only the parent item changes: the section goes on owning its header, and takes it along when it is destroyed.
    SceneObject* item = header.StickyContent();
    // A header at rest hangs on the viewport and stays put while the content scrolls; one being
    // pushed out moves with the content. The parent is set only when it differs, so the log has
    // one entry for each change.
    if (SceneObject* holder = place.movingOut ? TempParentInContent() : Viewport(); item->parentItem() != holder) {
        Log::Info(QString("Sticky Header Parent set to %1 : %2")
                      .arg(place.movingOut ? "TempParentInContent" : "viewport", header.GetTopName()));
        item->setParentItem(holder);
    }
    // Measured after the change of parent, as the same local position under another parent is
    // another place on the screen. Differences within the tolerance are left alone, which spares
    // moving a resting header in every frame.
    const QPointF offset = header.StickBorderOnScreen - GetTopLeftCornerScreenPosition(item);
    if (offset.manhattanLength() > StickyHeaderRules::SAME_LINE)
        item->SetScreenPosition(item->ScreenPosition() + offset);
}
