#pragma once

#include <QDateTime>
#include <QList>

#include <stdexcept>

namespace VONK::Tracking::Piwik {

enum class Scopes { Visit, Page, Event };
enum class ActionType { Download, Link };

/// Keys with their values, in the order in which the keys were first set.
template <class Key, class Value>
class OrderedMap : public QList<std::pair<Key, Value>> {
public:
    using QList<std::pair<Key, Value>>::QList;

    void Set(const Key& key, Value value)
    {
        const auto entry = std::ranges::find(*this, key, &std::pair<Key, Value>::first);
        if (entry == this->end())
            this->emplace_back(key, std::move(value));
        else
            entry->second = std::move(value);
    }

    std::optional<Value> Get(const Key& key) const
    {
        const auto entry = std::ranges::find(*this, key, &std::pair<Key, Value>::first);
        return entry == this->end() ? std::nullopt : std::optional(entry->second);
    }
};

using Dimensions = OrderedMap<QString, QString>;

/// The server could not be reached, or answered with an error status. The message never holds the address.
struct TrackingError : std::runtime_error {
    explicit TrackingError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct TrackingResponse {
    int httpStatusCode = 0;
    QString requestedUrl;

    bool IsDelivered() const { return httpStatusCode == 200 || httpStatusCode == 204; }
    /// Without the token that the address may hold.
    QString ToString() const;
};

struct CustomVar {
    QString name;
    QString value;

    QString ToString() const { return "Name: " + name + ", Value: " + value; }
};

struct AttributionInfo {
    QString campaignName;
    QString campaignKeyword;
    QDateTime referrerTimestamp;
    QString referrerUrl;

    QStringList ToArray() const;
};

struct BrowserPlugins {
    bool flash = false;
    bool java = false;
    bool director = false;
    bool quickTime = false;
    bool realPlayer = false;
    bool pdf = false;
    bool windowsMedia = false;
    bool gears = false;
    bool silverlight = false;
};

namespace DateTimeUtils {

QDateTime UnixEpoch();
/// Seconds since the epoch, with their fraction if they have one.
QString ConvertToUnixTime(const QDateTime& time);

} // namespace DateTimeUtils

} // namespace VONK::Tracking::Piwik
