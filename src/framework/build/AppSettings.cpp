/*
 * Settles the build mode at start-up and applies the settings that depend on it or on the device.
 * Awake takes the configured mode first, then a stored override, and only then publishes the
 * instance through which the static functions read. The override is kept in the preferences by
 * name, so a mode stored in one run is picked up when the next one wakes.
 */
#include "framework/build/AppSettings.h"

#include "platform/Enums.h"
#include "platform/RunState.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Input.h"

using namespace Platform;

namespace VONK::Library::Build {

namespace {

constexpr auto OVERRIDE_KEY = "AppSettingsOverrideRuntimeBuildMode";

// A QPointer turns null when the instance is destroyed, and the mode then reads as RELEASE again.
QPointer<AppSettings>& Instance()
{
    return PerRun<QPointer<AppSettings>>();
}

} // namespace

AppSettings::AppSettings()
{
    auto* release = new BuildModeLogLevel(this);
    release->buildMode = BuildMode::RELEASE;
    release->logType = Log::Type::Warning;
    _buildModeLogLevels.append(release);
}

AppSettings::BuildMode AppSettings::RuntimeBuildMode()
{
    if (!Instance() || !Instance()->_useOverrideRuntimeBuildMode)
        return SerializedRuntimeBuildMode();
    Log::Info("RuntimeBuildMode is returned by OverrideRuntimeBuildMode");
    return Instance()->_overrideRuntimeBuildMode;
}

AppSettings::BuildMode AppSettings::SerializedRuntimeBuildMode()
{
    return Instance() ? Instance()->_runtimeBuildMode : BuildMode::RELEASE;
}

void AppSettings::SetOverrideRuntimeBuildMode(BuildMode buildMode)
{
    Preferences::Current().SetString(OVERRIDE_KEY, EnumName(buildMode));
    Preferences::Current().Save();
}

void AppSettings::DeleteOverrideRuntimeBuildMode()
{
    Preferences::Current().DeleteKey(OVERRIDE_KEY);
    Preferences::Current().Save();
}

void AppSettings::ResetToDefaultFrameRate()
{
    if (Instance())
        FrameLoop::Current().SetTargetFrameRate(Instance()->_targetFrameRate);
}

void AppSettings::SetRuntimeBuildMode(BuildMode buildMode)
{
    _runtimeBuildMode = buildMode;
    // The last name starts out empty, so the first call emits even for RELEASE; setting TEST twice
    // in a row emits once.
    if (const QString name = EnumName(buildMode); std::exchange(_buildModeLastSet, name) != name)
        emit runtimeBuildModeChanged(name);
}

void AppSettings::Awake()
{
    // A later instance must stop here, or it would replace the first one's settings.
    if (Instance()) {
        Object()->Destroy();
        return;
    }

    ReadConfiguredBuildMode();
    OverrideRuntimeBuildModeIfPossible();
    Input::Current().SetMultiTouchEnabled(_useMultiTouchDefaultValue);
    // Rounded up, so a display at 59.94 Hz gets 60 frames.
    if (_useNativeFrameRate)
        _targetFrameRate = qCeil(Device::Current().Traits().refreshRate);

    // Must precede the next calls: without an instance the frame rate would not be set, and the
    // log level would be chosen for RELEASE.
    Instance() = this;
    ResetToDefaultFrameRate();
    SceneManager::Current().KeepAcrossLoads(*Object());
    SetLogLevel();
    emit initialized();
}

void AppSettings::ReadConfiguredBuildMode()
{
    const QString name = Settings::Current().Text("buildMode");
    if (const auto buildMode = ParseEnum<BuildMode>(name))
        SetRuntimeBuildMode(*buildMode);
    else if (!name.isEmpty())
        Log::Warning("The settings file names an unknown buildMode: " + name);
}

void AppSettings::OverrideRuntimeBuildModeIfPossible()
{
    const auto stored = ParseEnum<BuildMode>(Preferences::Current().GetString(OVERRIDE_KEY));
    // An override set in the scene wins over the stored one, and a stored name that is no mode is
    // ignored.
    if (_useOverrideRuntimeBuildMode || !stored)
        return;

    Log::Info("BuildMode before overwrite : " + EnumName(_runtimeBuildMode));
    _useOverrideRuntimeBuildMode = true;
    _overrideRuntimeBuildMode = *stored;
    Log::Info("BuildMode overwritten at runtime with buildMode : " + EnumName(*stored));
}

void AppSettings::SetLogLevel() const
{
    // The first entry for the mode counts; without one the filter stays as it was.
    const auto level = std::ranges::find(_buildModeLogLevels, RuntimeBuildMode(), &BuildModeLogLevel::buildMode);
    if (level != _buildModeLogLevels.end())
        Log::SetFilter((*level)->logType);
}

} // namespace VONK::Library::Build
