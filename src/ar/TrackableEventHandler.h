#pragma once

#include "ar/ITrackableEventHandler.h"
#include "platform/scene/Component.h"

namespace VONK::AR {

class ARControllerPlugIn;

/// The app's side of one image target: whether it is in view, and the object that carries what is shown on it.
class TrackableEventHandler : public Platform::Component, public ITrackableEventHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector2D targetSize READ TargetSize WRITE SetTargetSize)
    Q_PROPERTY(QString targetID READ TargetID WRITE SetTargetID)
    Q_PROPERTY(Platform::SceneObject* contentRoot READ ContentRoot WRITE SetContentRoot)

public:
    /// In scene units.
    QVector2D TargetSize() const override { return _targetSize; }
    void SetTargetSize(QVector2D size) override { _targetSize = size; }
    QString TargetID() const override { return _targetID; }
    void SetTargetID(const QString& id) override { _targetID = id; }
    bool IsFound() const override { return _isFound; }

    /// Activated when the target is found. Hiding it again is up to the listeners.
    Platform::SceneObject* ContentRoot() const { return _contentRoot; }
    void SetContentRoot(Platform::SceneObject* root) { _contentRoot = root; }

    void TrackingFound() override;
    void TrackingLost() override;
    void ForceTrackingLost() override;
    void TrackingQualityChanged(const TrackingQualityInfo& qualityInfo) override;

    /// While registered, a found target announces itself again when tracking is enabled, and is lost when it is
    /// disabled.
    virtual void RegisterTrackingEnabledCallbacks(ARControllerPlugIn& plugIn);
    virtual void UnregisterTrackingEnabledCallbacks(ARControllerPlugIn& plugIn);

    TrackingQualityInfo GetTrackableTrackingQualityInfo() const;

signals:
    void arTrackableFoundEvent(VONK::AR::TrackableEventHandler* handler);
    void arTrackableLostEvent(VONK::AR::TrackableEventHandler* handler);
    void arTrackableQualityChanged(VONK::AR::TrackableEventHandler* handler,
                                   const VONK::AR::TrackingQualityInfo& qualityInfo);

protected:
    void Awake() override;

private:
    QVector2D _targetSize;
    QString _targetID;
    bool _isFound = false;
    QPointer<Platform::SceneObject> _contentRoot;
};

} // namespace VONK::AR
