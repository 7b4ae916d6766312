#include "tracking/TrackerController.h"

#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

using namespace Platform;

namespace VONK::Tracking {

void TrackerController::SetLinkedTracker(TrackerPlugIn* plugIn)
{
    _linkedTracker = plugIn;
    _initialized = false;
}

void TrackerController::InitializeTracker()
{
    // Set first, so that a plug-in which calls back starts no second initialisation.
    if (std::exchange(_initialized, true) && _tracker)
        return;
    if (_tracker)
        _tracker->SetTrackingEnabled(false);
    _tracker = _linkedTracker ? _linkedTracker.data() : &_dummy;

    const auto setting = [this](const char* name) { return Settings::Current().Text(_settingsSection + '.' + name); };
    _tracker->SetTrackingEnabled(RestoreTrackingEnabledState());
    _tracker->Values() = {setting("url"),         setting("endpoint"), setting("apiKey"),
                          _communicationInterval, _queueMaxSize,       _verbose};
    _tracker->OnInitialized();
}

void TrackerController::SetTrackingEnabled(bool enabled)
{
    PlugIn().SetTrackingEnabled(enabled);
    Preferences::Current().SetInt(_trackingEnabledPersistKey, enabled ? 1 : 0);
    Preferences::Current().Save();
}

void TrackerController::Awake()
{
    if (_initializeOnCreate)
        InitializeTracker();
}

IEventTracker& TrackerController::PlugIn()
{
    InitializeTracker();
    return *_tracker;
}

bool TrackerController::RestoreTrackingEnabledState() const
{
    const Preferences& preferences = Preferences::Current();
    return preferences.HasKey(_trackingEnabledPersistKey) ? preferences.GetInt(_trackingEnabledPersistKey) == 1
                                                          : _trackingEnabledDefault;
}

} // namespace VONK::Tracking
