/*
 * Collects what is known of a visitor and turns it into the common part of a tracking address.
 * Nothing is written until GetRequest(), which chains calls on an Address, each appending a key
 * with its value or skipping it. That call uses up the custom parameters, the page and event
 * variables and the forced new visit, so these must be set again before each address that needs
 * them. The other values stay until they are replaced.
 */
#pragma once

#include "tracking/TrackerHelpers.h"
#include "tracking/piwik/PiwikTypes.h"

#include <QSize>

#include <array>

namespace VONK::Tracking::Piwik {

/// An address in the making. The keys come with their "&" and "=".
class Address {
public:
    explicit Address(QString start) : _text(std::move(start)) {}

    // Appends the value unescaped, so it must already be fit for an address.
    Address& AsIs(const QString& key, const QString& value, bool wanted = true);
    Address& Escaped(const QString& key, const QString& value, bool wanted = true);
    Address& UnlessEmpty(const QString& key, const QString& value) { return Escaped(key, value, !value.isEmpty()); }
    Address& UnlessBlank(const QString& key, const QString& value)
    {
        return Escaped(key, value, !TrackerHelpers::IsBlank(value));
    }
    Address& UnlessZero(const QString& key, double money);

    operator QString() const { return _text; }

private:
    QString _text;
};

/// With at most two decimals.
QString FormatMonetaryValue(double value);

/// All that is known of one tracked visitor, and the part of every address that says it. What it rejects, it rejects
/// with std::invalid_argument.
class PiwikVisitor {
public:
    static constexpr int Version = 1;
    // Shared by the random id, the id cut from the user id's hash and the check in SetVisitorId().
    static constexpr int LengthVisitorId = 16;
    static constexpr auto DefaultCharsetParameterValues = "utf-8";

    PiwikVisitor(int idSite, const QString& apiUrl);

    int IdSite() const { return _idSite; }
    const QString& PiwikBaseUrl() const { return _piwikBaseUrl; }
    static QString UrlEncode(const QString& text);

    QString GetUserId() const { return _userId; }
    // An empty id is rejected, so SetNewVisitorId() is the way to drop a user id.
    void SetUserId(const QString& userId);
    /// Derived from the user id if there is one.
    QString GetVisitorId() const;
    void SetVisitorId(const QString& visitorId);
    // Also forgets the user id and the forced id. The creation time and the other values stay.
    void SetNewVisitorId();

    void SetIp(const QString& ip) { _ip = ip; }
    void SetUrl(const QString& url) { _pageUrl = url; }
    void SetUrlReferrer(const QString& url) { _referrerUrl = url; }
    void SetPageCharset(const QString& charset) { _pageCharset = charset; }
    void SetCountry(const QString& country) { _country = country; }
    void SetRegion(const QString& region) { _region = region; }
    void SetCity(const QString& city) { _city = city; }
    void SetLatitude(float latitude) { _latitude = latitude; }
    void SetLongitude(float longitude) { _longitude = longitude; }
    // A time of 0 is sent like any other; only a time that was never set is left out.
    void SetGenerationTime(int milliseconds) { _generationTime = milliseconds; }
    void SetResolution(int width, int height) { _resolution = {width, height}; }
    std::optional<AttributionInfo> GetAttributionInfo() const { return _attributionInfo; }
    void SetAttributionInfo(const AttributionInfo& info) { _attributionInfo = info; }
    // Only kept here: GetRequest() does not write it.
    QDateTime LocalTime() const { return _localTime; }
    void SetLocalTime(const QDateTime& time) { _localTime = time; }
    QDateTime ForcedVisitDateTime() const { return _forcedDatetime; }
    void SetForceVisitDateTime(const QDateTime& time) { _forcedDatetime = time; }
    void SetLastOrderTime(const QDateTime& time) { _ecommerceLastOrderTimestamp = time; }
    // Holds for one address: GetRequest() resets it.
    void SetForceNewVisit() { _forcedNewVisit = true; }
    void SetBrowserHasCookies(bool hasCookies) { _hasCookies = hasCookies; }
    void SetPlugins(const BrowserPlugins& plugins);
    // Goes unescaped to the end of what GetRequest() returns, so it must be a ready piece such as
    // "a=1&b=2".
    void SetDebugStringAppend(const QString& text) { _debugAppendUrl = '&' + text; }
    void DisableSendImageResponse() { _sendImageResponse = false; }

    /// Those of the scopes Page and Event go with the next address only.
    void SetCustomVariable(int id, const QString& name, const QString& value, Scopes scope = Scopes::Visit);
    std::optional<CustomVar> GetCustomVariable(int id, Scopes scope = Scopes::Visit) const;
    void ClearCustomVariables() { _customVars = {}; }

    /// These go with the next address only.
    void SetCustomTrackingParameter(const QString& key, const QString& value) { _customParameters.Set(key, value); }
    QString GetCustomTrackingParameter(const QString& key) const { return _customParameters.Get(key).value_or(""); }
    void ClearCustomTrackingParameters() { _customParameters.clear(); }
    Dimensions GetCustomDimensions() const { return _customParameters; }
    // Dimensions share their store with the custom tracking parameters: this replaces any
    // parameter set before, and one set later joins the dimensions.
    void SetCustomDimensions(const Dimensions& dimensions) { _customParameters = dimensions; }

    /// The common part of an address. It uses up what was meant for one address only.
    Address GetRequest();

private:
    void AddVisit(Address& address) const;
    void AddPage(Address& address) const;
    void AddOrigin(Address& address) const;

    int _idSite;
    QString _piwikBaseUrl;
    // Seconds since 1970, taken once at construction and sent with each address.
    qint64 _createTs;
    QString _userId;
    QString _forcedVisitorId;
    QString _randomVisitorId;
    QString _ip;
    QString _pageUrl;
    QString _referrerUrl;
    // Sent only when it differs from the default. The comparison is exact, so "UTF-8" in capitals
    // counts as different.
    QString _pageCharset = DefaultCharsetParameterValues;
    QString _country;
    QString _region;
    QString _city;
    QDateTime _forcedDatetime;
    QDateTime _ecommerceLastOrderTimestamp;
    std::optional<float> _latitude;
    std::optional<float> _longitude;
    std::optional<int> _generationTime;
    QSize _resolution;
    std::optional<AttributionInfo> _attributionInfo;
    QDateTime _localTime;
    bool _forcedNewVisit = false;
    bool _hasCookies = false;
    bool _sendImageResponse = true;
    // Ready keys and values, appended as they stand; empty until SetPlugins() is called.
    QString _plugins;
    QString _debugAppendUrl;
    // One map per scope, indexed by the number of the scope. A new scope needs a larger array and
    // a new upper bound in IndexOf().
    std::array<OrderedMap<int, CustomVar>, 3> _customVars;
    Dimensions _customParameters;
};

} // namespace VONK::Tracking::Piwik
