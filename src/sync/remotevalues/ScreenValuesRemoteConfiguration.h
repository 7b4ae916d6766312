#pragma once

#include "framework/startup/AppInitializer.h"
#include "sync/remotevalues/RemoteDeviceValuesLoader.h"

namespace VONK::RemoteValues {

/// The start-up step for a device that does not know its own DPI: it fetches the value for the model and stores it as
/// the override. It never fails, and never holds up the start beyond its waiting time; a later answer serves the next
/// start. Put the loader on the same object, so that both outlive the scene.
class ScreenValuesRemoteConfiguration : public Kavo::Utils::AppInitializer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::RemoteValues::RemoteDeviceValuesLoader* remoteDeviceValuesLoader MEMBER _remoteDeviceValuesLoader)
    Q_PROPERTY(double maxTimeWaitingForValues MEMBER _maxTimeWaitingForValues)
    Q_PROPERTY(bool reInitScreenValuesOnSuccess MEMBER _reInitScreenValuesOnSuccess)

public:
    using AppInitializer::Initialize;
    void Initialize() override;

private:
    void OnRemoteValuesReceived(const std::optional<RemoteDeviceValues>& values);
    void OnRemoteValuesFailed(const std::exception& error);
    void StopWaiting();
    void ReportCompletion();

    QPointer<RemoteDeviceValuesLoader> _remoteDeviceValuesLoader;
    double _maxTimeWaitingForValues = 1;
    bool _reInitScreenValuesOnSuccess = true;
    bool _initialized = false;
    Platform::RoutineHandle _deadline;
};

} // namespace VONK::RemoteValues
