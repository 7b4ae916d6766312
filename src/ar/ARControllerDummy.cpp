/*
 * Answers engine calls with a log line and a fixed result: false, null, an empty image or no
 * value. The text is put together by NoteGet, NoteSet or the method itself, and Note adds the
 * common ending and writes it. The only state is the ready flag, which Initialize sets and the
 * getter reports.
 */
#include "ar/ARControllerDummy.h"

#include "platform/Log.h"

namespace VONK::AR {

namespace {

constexpr auto _noARPluginDefined = " --> but no ARControllerPlugin defined";

QString Text(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void ARControllerDummy::Note(const QString& call)
{
    Platform::Log::Info(call + _noARPluginDefined);
}

bool ARControllerDummy::NoteGet(const QString& property)
{
    // The logged value is the returned one: NoteGet("CameraEnabled") writes "CameraEnabled get
    // False" and then the common ending.
    Note(property + " get " + Text(false));
    return false;
}

void ARControllerDummy::NoteSet(const QString& property, bool value)
{
    Note(property + " set " + Text(value));
}

bool ARControllerDummy::IsInitialized() const
{
    Note("IsInitialized get : " + Text(_isInitialzed) + ". ");
    return _isInitialzed;
}

void ARControllerDummy::Initialize(std::function<void()> onInitialized)
{
    Note("Initialize");
    // Set first, so that code run by the callback or by the signal already sees IsInitialized() as
    // true.
    _isInitialzed = true;
    if (onInitialized)
        onInitialized();
    // Emitted after the callback and on each call, so a repeated Initialize announces readiness
    // again.
    emit arInitiated();
}

void ARControllerDummy::LoadDataSet(const QString& path, bool async)
{
    Note("LoadDataSet : " + path + " / async : " + Text(async));
}

bool ARControllerDummy::IsDataSetLoaded(const QString& path) const
{
    Note("IsDataSetLoaded : " + path);
    return false;
}

bool ARControllerDummy::SetFlashlightEnabled(bool)
{
    Note("SetFlashlightEnabled");
    return false;
}

QImage ARControllerDummy::GetCameraTexture() const
{
    Note("GetCameraTexture");
    return {};
}

TrackableEventHandler* ARControllerDummy::AddImageTarget(const QString&, const QImage&, const QString&, bool)
{
    Note("AddImageTarget");
    return nullptr;
}

std::optional<TrackingQualityInfo> ARControllerDummy::GetDeviceTrackingQualityInfo() const
{
    Note("GetDeviceTrackingQualityInfo");
    return std::nullopt;
}

void ARControllerDummy::SetupPrescaledContentRootScale(TrackableEventHandler&, Platform::SceneObject&)
{
    Note("SetupPrescaledContentRootScale");
}

} // namespace VONK::AR
