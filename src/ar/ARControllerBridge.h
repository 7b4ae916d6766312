#pragma once

#include "ar/ARDataSetLoadingInfo.h"
#include "ar/TrackableEventHandler.h"
#include "platform/vision/scene/RenderCamera.h"

namespace VONK::AR {

/// What every AR engine plug-in offers, and with it the facade in front of the plug-in. Main thread only.
///
/// A data set is the image targets of one book, named by the path it was loaded from.
class ARControllerBridge : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ARController or a plug-in")
    Q_PROPERTY(bool initializeOnStart READ InitializeOnStart WRITE SetInitializeOnStart)
    Q_PROPERTY(Platform::SceneObject* imageTargetsHolder READ ImageTargetsHolder WRITE SetImageTargetsHolder)
    Q_PROPERTY(QQmlComponent* contentRootTemplate READ ContentRootTemplate WRITE SetContentRootTemplate)
    Q_PROPERTY(bool usePrescaledScaleNormalizer READ UsePrescaledScaleNormalizer WRITE SetUsePrescaledScaleNormalizer)

public:
    static constexpr auto CAMERA_ERROR = "CAMERA_ERROR";
    static constexpr auto INIT_FAILED_ERROR = "INIT_FAILED_ERROR";
    static constexpr auto DATABASE_IS_NULL_ERROR = "DATABASE_IS_NULL";
    static constexpr auto UNKNOWN_ERROR = "UNKNOWN_ERROR";

    virtual Vision::RenderCamera* RenderCamera() const = 0;

    /// The object under which all image targets live. While it is inactive, none of them is recognised.
    Platform::SceneObject* ImageTargetsHolder() const { return _imageTargetsHolder; }
    virtual void SetImageTargetsHolder(Platform::SceneObject* holder) { _imageTargetsHolder = holder; }

    /// Instantiated as the content root of every target that is made at run time.
    QQmlComponent* ContentRootTemplate() const { return _contentRootTemplate; }
    virtual void SetContentRootTemplate(QQmlComponent* rootTemplate) { _contentRootTemplate = rootTemplate; }

    /// Lays content roots flat on their targets and undoes the targets' scale.
    bool UsePrescaledScaleNormalizer() const { return _usePrescaledScaleNormalizer; }
    virtual void SetUsePrescaledScaleNormalizer(bool use) { _usePrescaledScaleNormalizer = use; }

    virtual void RegisterTrackableEventHandler(TrackableEventHandler& handler) = 0;
    virtual void UnregisterTrackableEventHandler(TrackableEventHandler& handler) = 0;

    /// Those below the holder, inactive ones included.
    std::vector<TrackableEventHandler*> GetAllTrackableEventHandlers() const;

    bool InitializeOnStart() const { return _initializeOnStart; }
    void SetInitializeOnStart(bool initialize) { _initializeOnStart = initialize; }
    virtual bool IsInitialized() const = 0;

    /// May be repeated. Only the last callback is kept; it is called now or in a later frame.
    virtual void Initialize(std::function<void()> onInitialized = {}) = 0;

    /// The torch.
    virtual bool BacklightEnabled() const = 0;
    virtual void SetBacklightEnabled(bool enabled) = 0;
    virtual bool CameraEnabled() const = 0;
    virtual void SetCameraEnabled(bool enabled) = 0;
    virtual bool TrackingEnabled() const = 0;
    virtual void SetTrackingEnabled(bool enabled) = 0;
    virtual bool ExtendedTrackingSupported() const = 0;
    virtual bool ExtendedTrackingEnabled() const = 0;
    virtual void SetExtendedTrackingEnabled(bool enabled) = 0;
    virtual bool GroundPlaneSupported() const = 0;
    virtual bool GroundPlaneEnabled() const = 0;
    virtual void SetGroundPlaneEnabled(bool enabled) = 0;
    virtual bool RuntimeTargetsSupported() const = 0;

    virtual void LoadDataSet(const QString& path, bool async) = 0;
    virtual void ActivateDataSet(const QString& path) = 0;
    virtual void ActivateAllDataSets() = 0;
    virtual void DeactivateDataSet(const QString& path) = 0;
    virtual void DeactivateAllDataSets() = 0;
    virtual void UnloadDataSet(const QString& path) = 0;
    virtual void UnloadAllDataSets() = 0;
    virtual bool IsDataSetLoaded(const QString& path) const = 0;

    virtual void EnableTracking() = 0;
    virtual void DisableTracking() = 0;
    virtual void StartCamera() = 0;
    virtual void StopCamera() = 0;

    /// Answers whether the request succeeded.
    virtual bool SetFlashlightEnabled(bool enabled) = 0;
    virtual QImage GetCameraTexture() const = 0;

    virtual TrackableEventHandler* AddImageTarget(const QString& dataSetPath, const QImage& texture,
                                                  const QString& targetId, bool activateDataSet) = 0;
    virtual void UnloadImageTarget(const QString& dataSetPath, const QString& targetId) = 0;

    virtual std::optional<TrackingQualityInfo> GetDeviceTrackingQualityInfo() const = 0;

signals:
    void errorEvent(const QString& message);
    /// The plug-in can load data sets and track.
    void arInitiated();
    void predefinedArTargetsLoaded();
    void arTargetsLoadingBegin(const VONK::AR::Meta::ARDataSetLoadingInfo& info);
    void arTargetsLoadingProgress(const VONK::AR::Meta::ARDataSetLoadingInfo& info);
    void arTargetsLoadedComplete(const VONK::AR::Meta::ARDataSetLoadingInfo& info);
    void arTargetFound(VONK::AR::TrackableEventHandler* handler);
    void arTargetLost(VONK::AR::TrackableEventHandler* handler);
    void arTargetTrackingQualityChanged(VONK::AR::TrackableEventHandler* handler,
                                        const VONK::AR::TrackingQualityInfo& qualityInfo);
    void deviceTrackingQualityChanged(const VONK::AR::TrackingQualityInfo& qualityInfo);
    void cameraEnabledEvent();
    void cameraDisabledEvent();

protected:
    void Start() override;

    std::function<void()> OnInitialized;

private:
    QPointer<Platform::SceneObject> _imageTargetsHolder;
    QPointer<QQmlComponent> _contentRootTemplate;
    bool _usePrescaledScaleNormalizer = false;
    bool _initializeOnStart = true;
};

} // namespace VONK::AR
