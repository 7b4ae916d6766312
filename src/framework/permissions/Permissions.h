#pragma once

// First, or moc trips over the coroutine headers.
#include <QObject>

#include "platform/scene/Routine.h"

namespace VONK::Library::Native {

class PermissionRequest;
struct PermissionRequestResult;
using PermissionCallback = std::function<void(const PermissionRequestResult&)>;

/// The permissions that a phone asks the reader for while the app runs.
class Permissions {
    Q_GADGET

public:
    enum class Permission {
        Camera,
        Microphone,
        FineLocation,
        CoarseLocation,
        ExternalStorageRead,
        ExternalStorageWrite
    };
    Q_ENUM(Permission)

    /// Android's name for it.
    static QString GetNativePermission(Permission permission);
    static bool HasUserAuthorizedPermission(Permission permission);
    static PermissionRequest Request(Permission permission, PermissionCallback onRequestAnswered);
};

struct PermissionRequestResult {
    /// Since Android 11 the system stops asking after the second denial in a row.
    enum class PermissionState { Granted, Denied, DeniedForever };

    Permissions::Permission permission;
    PermissionState state;
};

/// Asks at construction and calls back once, possibly before the constructor returns. This is a handle: the request
/// goes on when it is dropped, so a receiver that may die first has to cancel it.
class PermissionRequest {
public:
    PermissionRequest(Permissions::Permission permission, PermissionCallback onRequestCompleted);

    /// Nothing is called back or counted any more; the system's dialog stays.
    void Cancel() { _routine.Stop(); }

    /// Throws on any other system.
    static int GetAndroidAPILevel();

private:
    Platform::RoutineHandle _routine;
};

} // namespace VONK::Library::Native
