#pragma once

#include "ar/TrackableEventHandler.h"
#include "ar/groups/ARTargetGroup.h"

namespace VONK::AR {

/// Makes its target a member of the nearest ARTargetGroup above it.
class TrackableSharedContent : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* sharedContentHolder MEMBER _sharedContentHolder)

public:
    AR::TrackableEventHandler* TrackableEventHandler() const { return GetComponent<AR::TrackableEventHandler>(); }

    /// Where the content goes: the member's own object unless another is set.
    Platform::SceneObject* SharedContentHolder() const;

    /// The assigned group, else the nearest. Found and lost are reported to the nearest in either case.
    ARTargetGroup* ArTargetGroup() const;
    void AssignTargetGroup(ARTargetGroup* group) { _arTargetGroup = group; }

    void AssignContent(Platform::SceneObject* content);
    void SharedContentRemoved() { emit sharedContentRemovedEvent(this); }
    float GetTrackingRating() const;

signals:
    void sharedContentAssignedEvent(VONK::AR::TrackableSharedContent* member);
    void sharedContentRemovedEvent(VONK::AR::TrackableSharedContent* member);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ARTargetGroup* NearestGroup() const { return Object()->GetComponentInParent<ARTargetGroup>(); }

    QPointer<ARTargetGroup> _arTargetGroup;
    QPointer<ARTargetGroup> _foundIn;
    QPointer<Platform::SceneObject> _sharedContentHolder;
};

} // namespace VONK::AR
