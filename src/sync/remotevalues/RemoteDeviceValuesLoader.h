#pragma once

#include "platform/scene/Component.h"
#include "sync/remotevalues/RemoteDeviceValues.h"

namespace VONK::RemoteValues {

/// Asks the remote-values service for the record of this device's model. Address and token are "remoteValues.url" and
/// "remoteValues.apiToken" of the settings file, unless the scene sets others.
class RemoteDeviceValuesLoader : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER _url)
    Q_PROPERTY(QString apiToken MEMBER _apiToken)
    Q_PROPERTY(bool useDebugDeviceModel MEMBER _useDebugDeviceModel)
    Q_PROPERTY(QString debugDeviceModel MEMBER _debugDeviceModel)
    Q_PROPERTY(bool loadValuesOnWake MEMBER _loadValuesOnWake)

public:
    RemoteDeviceValuesLoader();

    bool HasAddress() const { return !_url.isEmpty(); }

    /// Each call is a query of its own, without a time-out, and ends with one of the two signals.
    void LoadRemoteValues();

signals:
    /// None when the service does not know the model.
    void remoteDeviceValuesReceived(const std::optional<VONK::RemoteValues::RemoteDeviceValues>& values);
    void loadingRemoteValuesFailed(const std::exception& error);

private:
    void Awake() override;
    Platform::Routine Query();

    QString _url;
    QString _apiToken;
    bool _useDebugDeviceModel = false;
    QString _debugDeviceModel;
    bool _loadValuesOnWake = false;
};

} // namespace VONK::RemoteValues
