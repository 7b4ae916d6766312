/*
 * Puts one fixed object in front of whichever AR engine is in use. Nearly all calls go straight
 * through PlugIn() to the object in _arPlugInController, so answers such as IsInitialized() are
 * the plug-in's own and no copy is kept here that could go stale. The holder, the template and the
 * normalizer flag are different: the base class has a field for each, in the facade as well as in
 * the plug-in. Facade and plug-in share one interface, signals included, but they are separate
 * objects, and a signal emitted by one is not heard by listeners of the other unless it is
 * relayed.
 */
#pragma once

#include "ar/ARControllerBridge.h"

namespace VONK::AR {

/// The scene's facade over the one configured plug-in; the rest of the app talks to nothing else. Without a plug-in, a
/// stand-by that only logs takes its place.
class ARController : public ARControllerBridge {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::AR::ARControllerBridge* arPlugInController MEMBER _arPlugInController)

public:
    /// The facade of the running scene, once it has woken.
    static ARController* Instance();

    /// How squarely the camera looks at a target: 1 from straight above, 0.5 from the side, -1 if it is not found.
    float GetTrackingRating(const TrackableEventHandler& handler) const;

    // The getters that belong to these three setters are not virtual and read the fields of the
    // object they are called on. The plug-in reads its own fields when it sets targets up, so a
    // value kept only in the facade would have no effect there.
    void SetImageTargetsHolder(Platform::SceneObject* holder) override;
    void SetContentRootTemplate(QQmlComponent* rootTemplate) override;
    void SetUsePrescaledScaleNormalizer(bool use) override;
    // Also reached through the inherited Start(), which calls it with an empty callback when
    // initializeOnStart is set.
    void Initialize(std::function<void()> onInitialized = {}) override;

    Vision::RenderCamera* RenderCamera() const override { return PlugIn().RenderCamera(); }
    // The handler is connected to the plug-in, not to the facade: a found event goes from the
    // handler to the plug-in, which then emits its own arTargetFound.
    void RegisterTrackableEventHandler(TrackableEventHandler& handler) override
    {
        PlugIn().RegisterTrackableEventHandler(handler);
    }
    void UnregisterTrackableEventHandler(TrackableEventHandler& handler) override
    {
        PlugIn().UnregisterTrackableEventHandler(handler);
    }
    bool IsInitialized() const override { return PlugIn().IsInitialized(); }
    bool BacklightEnabled() const override { return PlugIn().BacklightEnabled(); }
    void SetBacklightEnabled(bool enabled) override { PlugIn().SetBacklightEnabled(enabled); }
    bool CameraEnabled() const override { return PlugIn().CameraEnabled(); }
    void SetCameraEnabled(bool enabled) override { PlugIn().SetCameraEnabled(enabled); }
    bool TrackingEnabled() const override { return PlugIn().TrackingEnabled(); }
    void SetTrackingEnabled(bool enabled) override { PlugIn().SetTrackingEnabled(enabled); }
    bool ExtendedTrackingSupported() const override { return PlugIn().ExtendedTrackingSupported(); }
    bool ExtendedTrackingEnabled() const override { return PlugIn().ExtendedTrackingEnabled(); }
    void SetExtendedTrackingEnabled(bool enabled) override { PlugIn().SetExtendedTrackingEnabled(enabled); }
    bool GroundPlaneSupported() const override { return PlugIn().GroundPlaneSupported(); }
    bool GroundPlaneEnabled() const override { return PlugIn().GroundPlaneEnabled(); }
    void SetGroundPlaneEnabled(bool enabled) override { PlugIn().SetGroundPlaneEnabled(enabled); }
    bool RuntimeTargetsSupported() const override { return PlugIn().RuntimeTargetsSupported(); }
    // Paths are handed on exactly as given. A data set is known by the path it was loaded from, so
    // use the same spelling to activate, query and unload it.
    void LoadDataSet(const QString& path, bool async) override { PlugIn().LoadDataSet(path, async); }
    void ActivateDataSet(const QString& path) override { PlugIn().ActivateDataSet(path); }
    void ActivateAllDataSets() override { PlugIn().ActivateAllDataSets(); }
    void DeactivateDataSet(const QString& path) override { PlugIn().DeactivateDataSet(path); }
    void DeactivateAllDataSets() override { PlugIn().DeactivateAllDataSets(); }
    void UnloadDataSet(const QString& path) override { PlugIn().UnloadDataSet(path); }
    void UnloadAllDataSets() override { PlugIn().UnloadAllDataSets(); }
    bool IsDataSetLoaded(const QString& path) const override { return PlugIn().IsDataSetLoaded(path); }
    void EnableTracking() override { PlugIn().EnableTracking(); }
    void DisableTracking() override { PlugIn().DisableTracking(); }
    void StartCamera() override { PlugIn().StartCamera(); }
    void StopCamera() override { PlugIn().StopCamera(); }
    bool SetFlashlightEnabled(bool enabled) override { return PlugIn().SetFlashlightEnabled(enabled); }
    QImage GetCameraTexture() const override { return PlugIn().GetCameraTexture(); }
    // Callers have to expect null, which is what the stand-by returns.
    TrackableEventHandler* AddImageTarget(const QString& dataSetPath, const QImage& texture, const QString& targetId,
                                          bool activateDataSet) override;
    void UnloadImageTarget(const QString& dataSetPath, const QString& targetId) override;
    std::optional<TrackingQualityInfo> GetDeviceTrackingQualityInfo() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Returns a reference, so the forwarding methods above use the result without a null check.
    ARControllerBridge& PlugIn() const;
    void RelayEvents();

    // Mutable so that const getters can fill it in through PlugIn(). As a QPointer it becomes null
    // by itself when the plug-in object is destroyed.
    mutable QPointer<ARControllerBridge> _arPlugInController;
};

} // namespace VONK::AR
