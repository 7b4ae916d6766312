#pragma once

#include "platform/scene/Component.h"

namespace VONK::AR {

class TrackableSharedContent;

/// Lets the targets below it share one piece of content. The member that was found last carries it, or, with
/// `useBestRatedTarget`, the one that the camera sees best.
class ARTargetGroup : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useBestRatedTarget READ UseBestRatedTarget WRITE SetUseBestRatedTarget)
    Q_PROPERTY(QString targetGroupID READ TargetGroupID WRITE SetTargetGroupID)
    Q_PROPERTY(Platform::SceneObject* sharedContent READ SharedContent WRITE SetSharedContent)

public:
    bool UseBestRatedTarget() const { return _useBestRatedTarget; }
    void SetUseBestRatedTarget(bool use) { _useBestRatedTarget = use; }
    QString TargetGroupID() const { return _targetGroupID; }
    void SetTargetGroupID(const QString& id) { _targetGroupID = id; }
    Platform::SceneObject* SharedContent() const { return _sharedContent; }
    void SetSharedContent(Platform::SceneObject* content) { _sharedContent = content; }

    /// In the order in which they were found.
    const QList<TrackableSharedContent*>& FoundTrackables() const { return _foundTrackables; }
    TrackableSharedContent* CurrentUsedTrackable() const { return _currentUsedTrackable; }
    bool SharedTrackableAvailable() const { return !_foundTrackables.isEmpty(); }

    void TrackableFound(TrackableSharedContent* member);
    void TrackableLost(TrackableSharedContent* member);

signals:
    /// The first member has come into view, and the last has left it.
    void arTrackableFoundEvent(VONK::AR::ARTargetGroup* group);
    void arTrackableLostEvent(VONK::AR::ARTargetGroup* group);

private:
    void Update() override;
    void UseNextAvailableFoundTrackableHandler();
    void UseBestRatedAvailableTrackableHandler();
    void CheckForSettingAsCurrentTrackable(TrackableSharedContent* member);

    bool _useBestRatedTarget = false;
    QString _targetGroupID;
    QPointer<Platform::SceneObject> _sharedContent;
    QList<TrackableSharedContent*> _foundTrackables;
    TrackableSharedContent* _currentUsedTrackable = nullptr;
};

} // namespace VONK::AR
