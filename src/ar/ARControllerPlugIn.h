#pragma once

#include "ar/ARControllerBridge.h"

namespace VONK::AR {

/// The part of a plug-in that is the same for every engine: it sets targets up and passes their events on.
class ARControllerPlugIn : public ARControllerBridge {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Vision::RenderCamera* renderCamera MEMBER _renderCamera)

public:
    Vision::RenderCamera* RenderCamera() const override { return _renderCamera; }

    void RegisterTrackableEventHandler(TrackableEventHandler& handler) override;
    void UnregisterTrackableEventHandler(TrackableEventHandler& handler) override;

    /// Gives the object a registered handler and, unless it is predefined, a content root.
    virtual TrackableEventHandler* SetupTrackableEventHandler(const QString& targetId, Platform::SceneObject& target,
                                                              QVector2D targetSize, bool isPredefined);

    /// A path that names nothing on disk is taken to lie among the app's packaged files.
    virtual QString UpdatePathIfInStreamingAssets(const QString& path) const;
    virtual bool IsPathInStreamingAssets(const QString& path) const;

signals:
    void trackingEnabledEvent();
    void trackingDisabledEvent();

protected:
    void Start() override;

    virtual void InitPredefinedTrackableEventHandlers();
    virtual void ARTrackingFound(TrackableEventHandler* handler);
    virtual void ARTrackingLost(TrackableEventHandler* handler);
    virtual void ARTrackingTrackingQualityChanged(TrackableEventHandler* handler,
                                                  const TrackingQualityInfo& qualityInfo);
    virtual void SetupPrescaledContentRootScale(TrackableEventHandler& handler, Platform::SceneObject& contentRoot) = 0;

private:
    QPointer<Vision::RenderCamera> _renderCamera;
};

} // namespace VONK::AR
