/*
 * Builds the part of a tracking address that describes the visitor. Setters store values;
 * GetRequest() starts from the server address, lets AddVisit(), AddPage() and AddOrigin() append
 * what is set, then adds the custom parameters and clears what was meant for one address. Setters
 * that check their input throw before they change anything, so a rejected call leaves the old
 * state.
 */
#include "tracking/piwik/PiwikVisitor.h"

#include "platform/device/Device.h"
#include "platform/scene/Time.h"
#include "platform/storage/JsonMapping.h"

#include <QRandomGenerator>

using namespace Platform;

namespace VONK::Tracking::Piwik {

namespace {

constexpr auto PRODUCT_NAME = "OZEL";

// A url that already names one of the two scripts stays as it is; "stats" becomes
// "stats/piwik.php".
QString FixPiwikBaseUrl(const QString& url)
{
    if (url.isEmpty())
        throw std::invalid_argument("Piwik api url must not be emty or null.");
    return url.contains("/piwik.php") || url.contains("/proxy-piwik.php") ? url : url + "/piwik.php";
}

std::size_t IndexOf(Scopes scope)
{
    if (scope < Scopes::Visit || scope > Scopes::Event)
        throw std::invalid_argument("Invalid 'scope' parameter value");
    return std::size_t(scope);
}

// Slot 2 with name "level" and value "easy" becomes a member "2" holding the array
// ["level","easy"]. No variables give an empty text rather than {}, which makes UnlessEmpty()
// leave the key out.
QString AsJson(const OrderedMap<int, CustomVar>& variables)
{
    Json json = Json::object();
    for (const auto& [slot, variable] : variables)
        json[std::to_string(slot)] = ToJson(QStringList{variable.name, variable.value});
    return variables.isEmpty() ? QString() : QString::fromUtf8(PrintJson(json));
}

QString FormatGeoLocationValue(std::optional<float> degrees)
{
    // Seven significant digits are about what a float holds: 52.520008 becomes 52.52001. A
    // coordinate set to 0 gives "0" and is still sent.
    return degrees ? QString::number(*degrees, 'g', 7) : QString();
}

} // namespace

Address& Address::AsIs(const QString& key, const QString& value, bool wanted)
{
    if (wanted)
        _text += key + value;
    return *this;
}

Address& Address::Escaped(const QString& key, const QString& value, bool wanted)
{
    return AsIs(key, PiwikVisitor::UrlEncode(value), wanted);
}

Address& Address::UnlessZero(const QString& key, double money)
{
    return AsIs(key, FormatMonetaryValue(money), money != 0);
}

QString FormatMonetaryValue(double value)
{
    // 12.346 becomes 1235 hundredths and so 12.35; the shortest form then drops trailing zeros,
    // and 5.00 prints as 5.
    return QString::number(std::round(value * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

PiwikVisitor::PiwikVisitor(int idSite, const QString& apiUrl)
    : _idSite(idSite), _piwikBaseUrl(FixPiwikBaseUrl(apiUrl)), _createTs(Time::Now().toSecsSinceEpoch()),
      _pageUrl(QString("https://") + PRODUCT_NAME), _resolution(Device::Current().ScreenSize())
{
    SetNewVisitorId();
}

QString PiwikVisitor::UrlEncode(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

void PiwikVisitor::SetUserId(const QString& userId)
{
    if (userId.isEmpty())
        throw std::invalid_argument("User ID must not be empty or null.");
    _userId = userId;
}

QString PiwikVisitor::GetVisitorId() const
{
    // A user id wins over a forced id, and that over the random one. Hashing gives the same
    // visitor id for the same user each time.
    if (!_userId.isEmpty())
        return CryptoExtensions::ToSha1(_userId).left(LengthVisitorId);
    return _forcedVisitorId.isEmpty() ? _randomVisitorId : _forcedVisitorId;
}

void PiwikVisitor::SetVisitorId(const QString& visitorId)
{
    if (visitorId.size() != LengthVisitorId || visitorId.contains(QRegularExpression("[^0-9a-fA-F]"))) {
        throw std::invalid_argument(
            "setVisitorId() expects a " + std::to_string(LengthVisitorId)
            + " characters hexadecimal string (containing only the following: 01234567890abcdefABCDEF)");
    }
    // The user id stays, and GetVisitorId() keeps preferring it.
    _forcedVisitorId = visitorId;
}

void PiwikVisitor::SetNewVisitorId()
{
    _randomVisitorId = TrackerHelpers::GetSha1Guid(LengthVisitorId);
    // Both would take precedence over the new random id and hide it.
    _userId.clear();
    _forcedVisitorId.clear();
}

void PiwikVisitor::SetPlugins(const BrowserPlugins& plugins)
{
    // The flags print as 0 or 1 and must stand in the order of the keys. GetRequest() appends the
    // text as it is, so the leading & is needed.
    _plugins = QString::asprintf("&fla=%d&java=%d&dir=%d&qt=%d&realp=%d&pdf=%d&wma=%d&gears=%d&ag=%d", plugins.flash,
                                 plugins.java, plugins.director, plugins.quickTime, plugins.realPlayer, plugins.pdf,
                                 plugins.windowsMedia, plugins.gears, plugins.silverlight);
}

void PiwikVisitor::SetCustomVariable(int id, const QString& name, const QString& value, Scopes scope)
{
    _customVars[IndexOf(scope)].Set(id, {name, value});
}

std::optional<CustomVar> PiwikVisitor::GetCustomVariable(int id, Scopes scope) const
{
    return _customVars[IndexOf(scope)].Get(id);
}

Address PiwikVisitor::GetRequest()
{
    Address address(_piwikBaseUrl);
    // Must come first, because it brings the ? that opens the query; later keys start with &. The
    // r value is a random number padded to six digits, 42 as 000042.
    address.AsIs("?idsite=", QString::number(_idSite))
        .AsIs("&rec=1&apiv=", QString::number(Version))
        .AsIs("&r=", QString::asprintf("%06d", QRandomGenerator::global()->bounded(1000000)));
    AddVisit(address);
    AddPage(address);
    AddOrigin(address);
    // Taking the parameters out empties them for the next address while the loop runs over the old
    // ones. The keys come from callers and are escaped too.
    for (const auto& [key, value] : std::exchange(_customParameters, {}))
        address.Escaped('&' + UrlEncode(key) + '=', value);
    address.AsIs("&send_image=", "0", !_sendImageResponse).AsIs({}, _debugAppendUrl);

    // Cleared only after AddPage() has written them; variables of scope Visit stay for later
    // addresses.
    _customVars[IndexOf(Scopes::Page)].clear();
    _customVars[IndexOf(Scopes::Event)].clear();
    _forcedNewVisit = false;
    return address;
}

void PiwikVisitor::AddVisit(Address& address) const
{
    const QString resolution = QString("%1x%2").arg(_resolution.width()).arg(_resolution.height());
    address.AsIs("&cip=", _ip, !_ip.isEmpty())
        .UnlessEmpty("&uid=", _userId)
        .AsIs("&cdt=", _forcedDatetime.toUTC().toString("yyyy-MM-dd HH:mm:ss"), _forcedDatetime.isValid())
        .AsIs("&new_visit=", "1", _forcedNewVisit)
        .AsIs("&_idts=", QString::number(_createTs))
        .AsIs("&_idvc=", "0")
        .AsIs({}, _plugins)
        .AsIs("&res=", resolution, _resolution.width() != 0 && _resolution.height() != 0)
        .AsIs("&cookie=", "1", _hasCookies)
        .AsIs("&_ects=", DateTimeUtils::ConvertToUnixTime(_ecommerceLastOrderTimestamp),
              _ecommerceLastOrderTimestamp.isValid());
}

void PiwikVisitor::AddPage(Address& address) const
{
    // A forced id goes out as cid, here even when a user id is set; otherwise GetVisitorId()
    // supplies _id.
    const bool isForced = !_forcedVisitorId.isEmpty();
    address.UnlessEmpty("&_cvar=", AsJson(_customVars[IndexOf(Scopes::Visit)]))
        .UnlessEmpty("&cvar=", AsJson(_customVars[IndexOf(Scopes::Page)]))
        .UnlessEmpty("&e_cvar=", AsJson(_customVars[IndexOf(Scopes::Event)]))
        .AsIs("&gt_ms=", QString::number(_generationTime.value_or(0)), _generationTime.has_value())
        .AsIs(isForced ? "&cid=" : "&_id=", isForced ? _forcedVisitorId : GetVisitorId())
        .UnlessEmpty("&url=", _pageUrl)
        .UnlessEmpty("&urlref=", _referrerUrl)
        .AsIs("&cs=", _pageCharset, !_pageCharset.isEmpty() && _pageCharset != DefaultCharsetParameterValues);
}

void PiwikVisitor::AddOrigin(Address& address) const
{
    // Without attribution an empty one stands in, whose empty texts and invalid time drop out one
    // by one.
    const AttributionInfo attribution = _attributionInfo.value_or(AttributionInfo());
    address.UnlessEmpty("&_rcn=", attribution.campaignName)
        .UnlessEmpty("&_rck=", attribution.campaignKeyword)
        .AsIs("&_refts=", DateTimeUtils::ConvertToUnixTime(attribution.referrerTimestamp),
              attribution.referrerTimestamp.isValid())
        .UnlessEmpty("&_ref=", attribution.referrerUrl)
        .UnlessEmpty("&country=", _country)
        .UnlessEmpty("&region=", _region)
        .UnlessEmpty("&city=", _city)
        .UnlessEmpty("&lat=", FormatGeoLocationValue(_latitude))
        .UnlessEmpty("&long=", FormatGeoLocationValue(_longitude));
}

} // namespace VONK::Tracking::Piwik
