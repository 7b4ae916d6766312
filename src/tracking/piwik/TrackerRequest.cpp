/*
 * Turns a request queue into JSON text and back. StoredRequest stands between the two: ToStored()
 * and FromStored() convert single requests, and the public functions handle the list. Reading is
 * all or nothing: one unreadable request drops the whole queue with a warning.
 */
#include "tracking/piwik/TrackerRequest.h"

#include "platform/Log.h"
#include "platform/storage/JsonMapping.h"

using namespace Platform;

namespace VONK::Tracking::Piwik {

namespace {

struct StoredRequest {
    Json dimensions;
    // The number of the TrackingType, so the order of its enumerators is part of the stored form:
    // Event is 1, Search is 4.
    int type = 0;
    QString pageUrl;
    QStringList args;
    bool killable = true;
    quint32 timestamp = 0;

    void MapJson(auto& map)
    {
        map("dimensions", dimensions);
        map("type", type);
        map("pageUrl", pageUrl);
        map("args", args);
        map("killable", killable);
        map("timestamp", timestamp);
    }
};

StoredRequest ToStored(const TrackerRequest& request)
{
    StoredRequest stored{{}, int(request.type), request.pageUrl, request.args, request.killable, request.timestamp};
    // null means no dimensions, {} an empty set; FromStored() keeps the two apart.
    stored.dimensions = request.dimensions ? Json::object() : Json();
    for (const auto& [key, value] : request.dimensions.value_or(Dimensions()))
        stored.dimensions[key.toStdString()] = ToJson(value);

    // Reading skips nulls, which would shift the later arguments.
    for (QString& argument : stored.args)
        argument = argument.isNull() ? "" : argument;
    return stored;
}

TrackerRequest FromStored(const StoredRequest& stored)
{
    // Checked before the cast. NewSession has to stay the last enumerator, or those behind it
    // would be refused.
    if (stored.type < 0 || stored.type > int(TrackerRequest::TrackingType::NewSession))
        throw JsonError("Unknown type of request");

    TrackerRequest request{
        TrackerRequest::TrackingType(stored.type), stored.args, stored.timestamp, {}, stored.killable, stored.pageUrl};
    if (stored.dimensions.is_object()) {
        request.dimensions.emplace();
        for (const auto& [key, value] : stored.dimensions.items())
            request.dimensions->Set(QString::fromStdString(key), FromJson<QString>(value));
    }
    return request;
}

} // namespace

QString PrintTrackerRequests(const TrackerRequests& requests)
{
    Json list = Json::array();
    for (const auto& request : requests)
        list.push_back(ToJson(ToStored(*request)));
    return QString::fromUtf8(PrintJson(list));
}

TrackerRequests ParseTrackerRequests(const QString& text)
{
    // An empty text is simply an empty queue and brings no warning.
    if (text.isEmpty())
        return {};
    try {
        TrackerRequests requests;
        // New objects are made, so none of them is the same object as a request printed before.
        for (const StoredRequest& stored : FromJson<std::vector<StoredRequest>>(ParseJson(text.toUtf8())))
            requests.push_back(std::make_shared<TrackerRequest>(FromStored(stored)));
        return requests;
    } catch (const JsonError& error) {
        Log::Warning(QString("The stored tracking requests are unreadable and are dropped: ") + error.what());
        return {};
    }
}

} // namespace VONK::Tracking::Piwik
