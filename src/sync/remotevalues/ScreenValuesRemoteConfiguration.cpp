/*
 * Obtains a missing DPI value through the loader and saves it as the override, then reports the
 * step as complete. Initialize connects to the loader, sets a deadline and starts the query;
 * whichever of answer, failure or deadline comes first triggers the completion signal. The
 * _initialized flag records that this has happened.
 */
#include "sync/remotevalues/ScreenValuesRemoteConfiguration.h"

#include "platform/Log.h"
#include "platform/scene/SceneManager.h"
#include "widgets/metrics/ScreenValues.h"

namespace VONK::RemoteValues {

using Library::UI::ScreenValues;

void ScreenValuesRemoteConfiguration::Initialize()
{
    const bool isDpiKnown = ScreenValues::IsDPIValid() || ScreenValues::GetOverwriteDPI(0) != 0;
    if (isDpiKnown || !_remoteDeviceValuesLoader || !_remoteDeviceValuesLoader->HasAddress())
        return ReportCompletion();

    Platform::SceneManager::Current().KeepAcrossLoads(*Object());
    // Removes the connections and deadline of an earlier Initialize, so that one answer is not
    // handled twice.
    StopWaiting();
    connect(_remoteDeviceValuesLoader, &RemoteDeviceValuesLoader::remoteDeviceValuesReceived, this,
            &ScreenValuesRemoteConfiguration::OnRemoteValuesReceived);
    connect(_remoteDeviceValuesLoader, &RemoteDeviceValuesLoader::loadingRemoteValuesFailed, this,
            &ScreenValuesRemoteConfiguration::OnRemoteValuesFailed);
    // The deadline only reports completion and leaves the connections in place, so a late answer
    // is still saved.
    _deadline = CallAfter(_maxTimeWaitingForValues, [this] { ReportCompletion(); });
    _remoteDeviceValuesLoader->LoadRemoteValues();
}

void ScreenValuesRemoteConfiguration::OnRemoteValuesReceived(const std::optional<RemoteDeviceValues>& values)
{
    StopWaiting();
    if (const int dpi = values ? values->GetScreenDPI() : 0; dpi > 0) {
        ScreenValues::SaveOverwriteDPI(dpi);
        // After the deadline _initialized is already true, so a late value is stored without
        // changing the screen values in use.
        if (_reInitScreenValuesOnSuccess && !_initialized)
            ScreenValues::ReInitialize();
    }
    ReportCompletion();
}

void ScreenValuesRemoteConfiguration::OnRemoteValuesFailed(const std::exception& error)
{
    Platform::Log::Error(QString("ScreenValuesRemote OnRemoteValuesFailed : ") + error.what());
    StopWaiting();
    ReportCompletion();
}

void ScreenValuesRemoteConfiguration::StopWaiting()
{
    _deadline.Stop();
    _remoteDeviceValuesLoader->disconnect(this);
}

void ScreenValuesRemoteConfiguration::ReportCompletion()
{
    // The exchange makes the signal fire once at most, even when an answer follows the deadline.
    if (!std::exchange(_initialized, true))
        emit initialized(this);
}

} // namespace VONK::RemoteValues
