/*
 * Asks the device for a permission in a routine that belongs to no component, then reports the
 * outcome through the callback. The state comes from checking the permission after the request,
 * not from the request's own result. Denials in a row are counted in the preferences, so the count
 * outlives the run and can tell a plain denial from a lasting one.
 */
#include "framework/permissions/Permissions.h"

#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Time.h"
#include "platform/scene/UnownedRoutine.h"
#include "platform/storage/Preferences.h"

using namespace Platform;

namespace VONK::Library::Native {

namespace {

using Permission = Permissions::Permission;
using PermissionState = PermissionRequestResult::PermissionState;

/// A grant may reach the app a few frames after the dialog has closed.
constexpr double GRACE_SECONDS = 0.2;
constexpr int ANDROID_11 = 30;

// Call it once for each answer, as every call without a grant raises the stored count.
PermissionState CountAnswer(Permission permission)
{
    Preferences& preferences = Preferences::Current();
    // The enumerator's name is part of the stored key, so renaming one starts its count afresh.
    const QString key = QString("PH_%1_Permission_Denied").arg(EnumName(permission));
    const bool granted = Permissions::HasUserAuthorizedPermission(permission);
    // With a stored count of 1, another denial makes 2, which gives DeniedForever from API level
    // 30 and Denied below it. A grant sets the count back to 0.
    const int denials = granted ? 0 : preferences.GetInt(key) + 1;
    preferences.SetInt(key, denials);
    preferences.Save();

    if (granted)
        return PermissionState::Granted;
    return PermissionRequest::GetAndroidAPILevel() >= ANDROID_11 && denials > 1 ? PermissionState::DeniedForever
                                                                                : PermissionState::Denied;
}

// Both parameters are taken by value, since the routine goes on after the caller's arguments are
// gone.
Routine TryRequestAsync(Permission permission, PermissionCallback onCompleted)
{
    try {
        co_await Device::Current().RequestPermission(Permissions::GetNativePermission(permission));
        // A grant ends the wait at once, while a denial uses up the whole 0.2 seconds. The time
        // left is counted down by the length of each frame.
        for (double left = GRACE_SECONDS; left > 0 && !Permissions::HasUserAuthorizedPermission(permission);) {
            left -= Time::Delta();
            co_await EndOfFrame();
        }

        const PermissionRequestResult result{permission, CountAnswer(permission)};
        if (onCompleted)
            onCompleted(result);
    } catch (const std::exception& failure) {
        // Nothing awaits this routine, so failures end here in the log, including one thrown by
        // the callback.
        Log::Error("Exception in TryRequestAsync() with message: " + QString::fromUtf8(failure.what()));
    }
}

} // namespace

QString Permissions::GetNativePermission(Permission permission)
{
    switch (permission) {
    case Permission::Camera:
        return "android.permission.CAMERA";
    case Permission::Microphone:
        return "android.permission.RECORD_AUDIO";
    case Permission::FineLocation:
        return "android.permission.ACCESS_FINE_LOCATION";
    case Permission::CoarseLocation:
        return "android.permission.ACCESS_COARSE_LOCATION";
    case Permission::ExternalStorageRead:
        return "android.permission.READ_EXTERNAL_STORAGE";
    case Permission::ExternalStorageWrite:
        return "android.permission.WRITE_EXTERNAL_STORAGE";
    }
    // Reached only by a value outside the enum; the name is then a null string.
    return {};
}

bool Permissions::HasUserAuthorizedPermission(Permission permission)
{
    return Device::Current().HasPermission(GetNativePermission(permission));
}

PermissionRequest Permissions::Request(Permission permission, PermissionCallback onRequestAnswered)
{
    return {permission, std::move(onRequestAnswered)};
}

// The routine starts in the initializer, so the callback must be ready for use before
// construction.
PermissionRequest::PermissionRequest(Permission permission, PermissionCallback onRequestCompleted)
    : _routine(StartUnownedRoutine(TryRequestAsync(permission, std::move(onRequestCompleted))))
{}

int PermissionRequest::GetAndroidAPILevel()
{
    const DeviceTraits& device = Device::Current().Traits();
    if (device.system != OperatingSystem::Android)
        throw std::runtime_error("This device does not run Android.");
    return device.sdkLevel;
}

} // namespace VONK::Library::Native
