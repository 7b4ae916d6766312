/*
 * Passes the target's found and lost events on to a group, and takes the shared content when the
 * group hands it over. The group told of the find is remembered in _foundIn, so the loss reaches
 * the same group even if the object has since moved in the hierarchy. Destruction while found
 * counts as a loss.
 */
#include "ar/groups/TrackableSharedContent.h"

#include "ar/ARController.h"

namespace VONK::AR {

void TrackableSharedContent::Awake()
{
    const auto* handler = Object()->RequireComponent<AR::TrackableEventHandler>();
    connect(handler, &AR::TrackableEventHandler::arTrackableFoundEvent, this, [this] {
        if ((_foundIn = NearestGroup()))
            _foundIn->TrackableFound(this);
    });
    connect(handler, &AR::TrackableEventHandler::arTrackableLostEvent, this, [this] {
        // Clearing _foundIn here keeps OnDestroy from reporting the same loss twice.
        if (ARTargetGroup* group = _foundIn ? std::exchange(_foundIn, nullptr).data() : NearestGroup())
            group->TrackableLost(this);
    });
}

void TrackableSharedContent::OnDestroy()
{
    if (_foundIn)
        _foundIn->TrackableLost(this);
}

Platform::SceneObject* TrackableSharedContent::SharedContentHolder() const
{
    return _sharedContentHolder ? _sharedContentHolder.data() : Object();
}

ARTargetGroup* TrackableSharedContent::ArTargetGroup() const
{
    return _arTargetGroup ? _arTargetGroup.data() : NearestGroup();
}

void TrackableSharedContent::AssignContent(Platform::SceneObject* content)
{
    if (!content)
        return;
    content->SetParent(SharedContentHolder(), false);
    emit sharedContentAssignedEvent(this);
}

float TrackableSharedContent::GetTrackingRating() const
{
    const ARController* controller = ARController::Instance();
    // -1 can never win in the group, which starts its comparison at 0.
    return controller && TrackableEventHandler() ? controller->GetTrackingRating(*TrackableEventHandler()) : -1;
}

} // namespace VONK::AR
