/*
 * Holds the start-up step and the handler search that the facade and the plug-ins inherit.
 */
#include "ar/ARControllerBridge.h"

#include "platform/Log.h"

using namespace Platform;

namespace VONK::AR {

void ARControllerBridge::Start()
{
    if (_initializeOnStart)
        Initialize();
}

std::vector<TrackableEventHandler*> ARControllerBridge::GetAllTrackableEventHandlers() const
{
    // The QPointer is null once the holder is destroyed, so a deleted holder also ends in the
    // warning and an empty list.
    if (_imageTargetsHolder)
        return _imageTargetsHolder->GetComponentsInChildren<TrackableEventHandler>(Inactive::Include);
    Log::Warning("No ImageTargetsHolder defined");
    return {};
}

} // namespace VONK::AR
