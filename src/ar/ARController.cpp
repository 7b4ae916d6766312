/*
 * Stands between the app and an AR plug-in, being an ARControllerBridge itself: it forwards calls
 * to the plug-in's controller and emits that one's events as its own. Awake registers it as the
 * current instance, hands the settings over and connects the events. Settings changed later are
 * kept in the base class and passed on as well. If no plug-in is set, PlugIn puts a dummy in its
 * place, so the forwarding methods need no check.
 */
#include "ar/ARController.h"

#include "ar/ARControllerDummy.h"
#include "platform/Log.h"
#include "platform/RunState.h"

using namespace Platform;

namespace VONK::AR {

namespace {

QPointer<ARController>& CurrentInstance()
{
    return PerRun<QPointer<ARController>>();
}

} // namespace

ARController* ARController::Instance()
{
    return CurrentInstance();
}

void ARController::Awake()
{
    CurrentInstance() = this;
    ARControllerBridge& plugIn = PlugIn();
    // Only false is passed on; true leaves the plug-in's own setting untouched.
    if (!InitializeOnStart())
        plugIn.SetInitializeOnStart(false);
    plugIn.SetUsePrescaledScaleNormalizer(UsePrescaledScaleNormalizer());
    plugIn.SetContentRootTemplate(ContentRootTemplate());
    plugIn.SetImageTargetsHolder(ImageTargetsHolder());
    // Comes after the settings, so signals that the plug-in raises while taking them are not
    // relayed.
    RelayEvents();
}

void ARController::OnDestroy()
{
    // Another controller may have registered itself since, and its entry must survive the end of
    // this one.
    if (CurrentInstance() == this)
        CurrentInstance() = nullptr;
    // Tests the field and does not call PlugIn, which would create a dummy in the middle of
    // destruction.
    if (_arPlugInController)
        UnloadAllDataSets();
}

ARControllerBridge& ARController::PlugIn() const
{
    if (!_arPlugInController) {
        Log::Error("No AR-PlugIn-Controller defined!");
        // The dummy now fills the field, so later calls find it and do not log the error again.
        _arPlugInController = SceneObject::Create("ARControllerDummy", Object())->AddComponent<ARControllerDummy>();
    }
    return *_arPlugInController;
}

void ARController::RelayEvents()
{
    // Connects each listed signal to the same signal of this object, which works because both are
    // ARControllerBridges. A new bridge event reaches this controller's listeners only if it is
    // added to the list.
    const auto relay = [this](auto... events) { (connect(&PlugIn(), events, this, events), ...); };
    using Bridge = ARControllerBridge;
    relay(&Bridge::errorEvent, &Bridge::arInitiated, &Bridge::predefinedArTargetsLoaded, &Bridge::arTargetsLoadingBegin,
          &Bridge::arTargetsLoadingProgress, &Bridge::arTargetsLoadedComplete, &Bridge::arTargetFound,
          &Bridge::arTargetLost, &Bridge::arTargetTrackingQualityChanged, &Bridge::deviceTrackingQualityChanged,
          &Bridge::cameraEnabledEvent, &Bridge::cameraDisabledEvent);
}

void ARController::SetImageTargetsHolder(SceneObject* holder)
{
    // The base class keeps the value for Awake to hand over, in case no plug-in is there yet. The
    // test of the field below avoids creating a dummy just to store a setting.
    ARControllerBridge::SetImageTargetsHolder(holder);
    if (_arPlugInController)
        _arPlugInController->SetImageTargetsHolder(holder);
}

void ARController::SetContentRootTemplate(QQmlComponent* rootTemplate)
{
    ARControllerBridge::SetContentRootTemplate(rootTemplate);
    if (_arPlugInController)
        _arPlugInController->SetContentRootTemplate(rootTemplate);
}

void ARController::SetUsePrescaledScaleNormalizer(bool use)
{
    ARControllerBridge::SetUsePrescaledScaleNormalizer(use);
    if (_arPlugInController)
        _arPlugInController->SetUsePrescaledScaleNormalizer(use);
}

void ARController::Initialize(std::function<void()> onInitialized)
{
    // When all is ready, the callback runs before Initialize returns, and the plug-in is not asked
    // again.
    if (IsInitialized()) {
        if (onInitialized)
            onInitialized();
        return;
    }
    OnInitialized = std::move(onInitialized);
    // The plug-in may finish after this controller is gone; the QPointer is null then and nothing
    // is called. The callback is copied first, so it stays intact even if it replaces
    // OnInitialized while it runs.
    PlugIn().Initialize([self = QPointer(this)] {
        if (const auto callback = self ? self->OnInitialized : nullptr)
            callback();
    });
}

TrackableEventHandler* ARController::AddImageTarget(const QString& dataSetPath, const QImage& texture,
                                                    const QString& targetId, bool activateDataSet)
{
    return PlugIn().AddImageTarget(dataSetPath, texture, targetId, activateDataSet);
}

void ARController::UnloadImageTarget(const QString& dataSetPath, const QString& targetId)
{
    PlugIn().UnloadImageTarget(dataSetPath, targetId);
}

std::optional<TrackingQualityInfo> ARController::GetDeviceTrackingQualityInfo() const
{
    return PlugIn().GetDeviceTrackingQualityInfo();
}

float ARController::GetTrackingRating(const TrackableEventHandler& handler) const
{
    // Lies outside the range of 0 to 1, so a target that is not found cannot be mistaken for one
    // seen at a bad angle.
    if (!handler.IsFound())
        return -1;

    const Transform3D& target = *handler.Object()->RequireComponent<Transform3D>();
    // Without a render camera the origin is used as its position.
    const QVector3D camera = RenderCamera() ? RenderCamera()->Transform().Position() : QVector3D();
    const QVector3D toCamera = camera - target.Position(), up = target.Rotation().rotatedVector({0, 1, 0});
    const float lengths = toCamera.length() * up.length();
    // A camera at the target's own position has no direction to measure, and the division below
    // would be by zero; it gets the best rating.
    if (lengths < 1e-15f)
        return 1;
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN, hence the clamp.
    const float degrees =
        qRadiansToDegrees(std::acos(std::clamp(QVector3D::dotProduct(toCamera, up) / lengths, -1.f, 1.f)));
    // Falls evenly from 1 with the camera straight above the target, over 0.5 at its side, to 0
    // straight below. For an unrotated target at the origin and a camera at (0, 1, 1), the angle
    // is 45 degrees and the rating 135 / 180 = 0.75.
    return (180 - degrees) / 180;
}

} // namespace VONK::AR
