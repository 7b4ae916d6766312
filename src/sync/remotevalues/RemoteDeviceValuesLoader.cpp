/*
 * Queries the remote-values service for one device model and reports the outcome as a signal.
 * LoadRemoteValues starts the Query routine, which builds the request, awaits the reply and passes
 * it to FirstRecordOf. What that function throws, for a failed request or a malformed reply,
 * becomes loadingRemoteValuesFailed. Listeners should connect before loading starts, because a
 * missing address is reported within the call itself.
 */
#include "sync/remotevalues/RemoteDeviceValuesLoader.h"

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "platform/web/Http.h"

namespace VONK::RemoteValues {

using namespace Platform;

namespace {

HttpRequest RequestFor(const QString& model, const QString& url, const QString& apiToken)
{
    const Json query{{"filter", {{"model", model.toStdString()}}}, {"limit", 1}, {"simple", 1}};
    return {.url = url + "/collections/get/Devices",
            .body = PrintJson(query),
            .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + apiToken.toUtf8()}}};
}

// A reply of [] or [null] means an unknown model and gives none, while [{"dpi":420}] gives that
// record. A reply that is not a list throws. The list must be tested for emptiness before its
// first element is read.
std::optional<RemoteDeviceValues> FirstRecordOf(const HttpResponse& response)
{
    if (!response.Succeeded()) {
        Log::Error("Error: " + response.error);
        throw std::runtime_error(response.error.toStdString());
    }

    const Json records = ParseJson(response.body);
    if (!records.is_array())
        throw JsonError("The reply is not a list");
    if (records.empty() || records[0].is_null())
        return std::nullopt;
    if (!records[0].is_object())
        throw JsonError("The record is not an object");
    return RemoteDeviceValues{records[0]};
}

} // namespace

RemoteDeviceValuesLoader::RemoteDeviceValuesLoader()
    : _url(Settings::Current().Text("remoteValues.url")), _apiToken(Settings::Current().Text("remoteValues.apiToken"))
{}

void RemoteDeviceValuesLoader::Awake()
{
    if (_loadValuesOnWake)
        LoadRemoteValues();
}

void RemoteDeviceValuesLoader::LoadRemoteValues()
{
    if (HasAddress())
        StartRoutine(Query());
    else
        emit loadingRemoteValuesFailed(std::runtime_error("The remote-values service has no address"));
}

Routine RemoteDeviceValuesLoader::Query()
{
    // The debug model replaces the real one in the query, so another device's record can be
    // fetched.
    const QString model = _useDebugDeviceModel ? _debugDeviceModel : Device::Current().Traits().model;
    const HttpRequest request = RequestFor(model, _url, _apiToken);
    const HttpResponse response = co_await Fetch(request, this);
    try {
        emit remoteDeviceValuesReceived(FirstRecordOf(response));
    } catch (const std::exception& error) {
        // The error lives only as long as this handler, so a listener must copy what it wants to
        // keep.
        emit loadingRemoteValuesFailed(error);
    }
}

} // namespace VONK::RemoteValues
