/*
 * Builds one copy per header and moves the copies as the list scrolls. A rebuild drops the old
 * copies, waits for the end of the frame, makes new ones in the viewport and places them; after
 * that each scroll signal runs the placing alone. Copies and headers are matched by their index in
 * the two lists.
 */
#include "widgets/scrollviews/VKFixedScrollviewHeader.h"

#include "framework/mvvm/ViewModelBase.h"
#include "platform/scene/Waits.h"
#include "widgets/scrollviews/VKScrollRect.h"

using namespace Platform;

namespace VONK::Library::UI {

void VKFixedScrollviewHeader::Start()
{
    _rebuild = StartRoutine(Rebuild());
    if (auto* list = GetComponent<VKScrollRect>())
        connect(list, &ScrollRect::scrolled, this, &VKFixedScrollviewHeader::Place);
}

void VKFixedScrollviewHeader::SetHeaderObjects(const QList<SceneObject*>& headers)
{
    _headerObjects = headers;
    // A rebuild still waiting for the frame's end would otherwise go on beside the new one and add
    // a second set of copies.
    _rebuild.Stop();
    _rebuild = StartRoutine(Rebuild());
}

Routine VKFixedScrollviewHeader::Rebuild()
{
    // The list is emptied first, so a scroll during the wait below finds no copies to place.
    for (const auto& copy : std::exchange(_fixedObjects, {})) {
        if (copy)
            copy->DestroyImmediate();
    }
    // The headers' places are known once the layouts have run.
    co_await EndOfFrame();

    for (SceneObject* header : std::as_const(_headerObjects)) {
        if (!header || !_viewport)
            continue;
        SceneObject* copy = SceneObject::Instantiate(_headerTemplate, _viewport);
        // Setting an undeclared name would only create a dynamic property on the copy, which its
        // template could not bind to.
        if (copy->metaObject()->indexOfProperty("header") >= 0)
            copy->setProperty("header", QVariant::fromValue(header));
        const auto* headerView = header->GetComponentInChildren<VONK::Library::MVVM::IView>(Inactive::Include);
        if (auto* copyView = copy->GetComponentInChildren<VONK::Library::MVVM::IView>(Inactive::Include);
            _copyViewModels && copyView && headerView)
            copyView->SetIViewModel(headerView->IViewModel());
        // With the pivot at the top left, the y that Place sets is the copy's top edge.
        copy->SetPivot({0, 1});
        copy->SetSize(header->size());
        copy->setObjectName("ScrollingHeader_" + copy->objectName());
        _fixedObjects.emplace_back(copy);
    }
    Place();
}

void VKFixedScrollviewHeader::Place()
{
    if (!_viewport)
        return;
    for (size_t i = 0; i < _fixedObjects.size() && i < size_t(_headerObjects.size()); ++i) {
        SceneObject* copy = _fixedObjects[i];
        const SceneObject* header = _headerObjects[int(i)];
        if (!copy || !header)
            continue;
        // The header's top edge in viewport coordinates, where 0 is the top and lower places are
        // negative. Height 80, pivot 0.5 and a local y of -100 give -60, so the copy lies over its
        // header; a local y of 30 gives 70, so it is pinned at 0.
        const qreal top =
            header->height() * (1 - header->Pivot().y()) + _viewport->ScreenToLocal(header->ScreenPosition()).y();
        const bool pinned = top > 0;
        copy->SetLocalPosition({0, pinned ? 0 : top});
        const bool lowerEdgeInView = _viewport->Rect().contains(QPointF(0, top - copy->height()));
        // A header far above the viewport has its lower edge out of view too, so the test for 0 is
        // what keeps a pinned copy visible.
        copy->SetActive(lowerEdgeInView || copy->LocalPosition().y() == 0);
    }
}

} // namespace VONK::Library::UI
