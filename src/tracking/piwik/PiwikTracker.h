#pragma once

#include "platform/web/Http.h"
#include "tracking/piwik/PiwikAddressBuilder.h"
#include "tracking/piwik/PiwikCookies.h"

namespace VONK::Tracking::Piwik {

/// The client of Piwik's HTTP tracking API. It sends each action as a GET, or in bulk mode keeps the addresses and
/// posts them together.
///
/// A sender fixes its request before it returns, and throws at once for a bad argument. Its task fails with
/// TrackingError, and yields nothing for an address that was kept. A time is seconds since 1970, or 0 for none.
class PiwikTracker {
public:
    using Sending = QCoro::Task<std::optional<TrackingResponse>>;
    using Categories = PiwikAddressBuilder::Categories;

    static constexpr int Version = PiwikVisitor::Version;
    static constexpr int LengthVisitorId = PiwikVisitor::LengthVisitorId;
    static constexpr auto DefaultCharsetParameterValues = PiwikVisitor::DefaultCharsetParameterValues;
    static constexpr auto FirstPartyCookiesPrefix = PiwikCookies::FirstPartyCookiesPrefix;
    static constexpr auto DefaultCookiePath = PiwikCookies::DefaultCookiePath;

    PiwikTracker(int idSite, const QString& apiUrl);

    // The visitor, who goes with every address.
    int IdSite() const { return _visitor.IdSite(); }
    const QString& PiwikBaseUrl() const { return _visitor.PiwikBaseUrl(); }
    static QString UrlEncode(const QString& text) { return PiwikVisitor::UrlEncode(text); }
    QString GetUserId() const { return _visitor.GetUserId(); }
    void SetUserId(const QString& userId) { _visitor.SetUserId(userId); }
    QString GetVisitorId() const { return _visitor.GetVisitorId(); }
    void SetVisitorId(const QString& visitorId) { _visitor.SetVisitorId(visitorId); }
    void SetNewVisitorId() { _visitor.SetNewVisitorId(); }
    void SetIp(const QString& ip) { _visitor.SetIp(ip); }
    void SetUrl(const QString& url) { _visitor.SetUrl(url); }
    void SetUrlReferrer(const QString& url) { _visitor.SetUrlReferrer(url); }
    void SetPageCharset(const QString& charset) { _visitor.SetPageCharset(charset); }
    void SetCountry(const QString& country) { _visitor.SetCountry(country); }
    void SetRegion(const QString& region) { _visitor.SetRegion(region); }
    void SetCity(const QString& city) { _visitor.SetCity(city); }
    void SetLatitude(float latitude) { _visitor.SetLatitude(latitude); }
    void SetLongitude(float longitude) { _visitor.SetLongitude(longitude); }
    void SetGenerationTime(int milliseconds) { _visitor.SetGenerationTime(milliseconds); }
    void SetResolution(int width, int height) { _visitor.SetResolution(width, height); }
    std::optional<AttributionInfo> GetAttributionInfo() const { return _visitor.GetAttributionInfo(); }
    void SetAttributionInfo(const AttributionInfo& info) { _visitor.SetAttributionInfo(info); }
    QDateTime LocalTime() const { return _visitor.LocalTime(); }
    void SetLocalTime(const QDateTime& time) { _visitor.SetLocalTime(time); }
    void SetForceVisitDateTime(const QDateTime& time) { _visitor.SetForceVisitDateTime(time); }
    void SetForceNewVisit() { _visitor.SetForceNewVisit(); }
    void SetBrowserHasCookies(bool hasCookies) { _visitor.SetBrowserHasCookies(hasCookies); }
    void SetPlugins(const BrowserPlugins& plugins) { _visitor.SetPlugins(plugins); }
    void SetDebugStringAppend(const QString& text) { _visitor.SetDebugStringAppend(text); }
    void DisableSendImageResponse() { _visitor.DisableSendImageResponse(); }
    void SetCustomVariable(int id, const QString& name, const QString& value, Scopes scope = Scopes::Visit)
    {
        _visitor.SetCustomVariable(id, name, value, scope);
    }
    std::optional<CustomVar> GetCustomVariable(int id, Scopes scope = Scopes::Visit) const
    {
        return _visitor.GetCustomVariable(id, scope);
    }
    void ClearCustomVariables() { _visitor.ClearCustomVariables(); }
    void SetCustomTrackingParameter(const QString& key, const QString& value)
    {
        _visitor.SetCustomTrackingParameter(key, value);
    }
    QString GetCustomTrackingParameter(const QString& key) const { return _visitor.GetCustomTrackingParameter(key); }
    void ClearCustomTrackingParameters() { _visitor.ClearCustomTrackingParameters(); }
    Dimensions GetCustomDimensions() const { return _visitor.GetCustomDimensions(); }
    void SetCustomDimensions(const Dimensions& dimensions) { _visitor.SetCustomDimensions(dimensions); }

    // Cookies, which an app never keeps.
    void EnableCookies(const QString& domain = {}, const QString& path = DefaultCookiePath)
    {
        _cookies.EnableCookies(domain, path);
    }
    void DisableCookieSupport() { _cookies.DisableCookieSupport(); }
    bool CookiesDisabled() const { return _cookies.CookiesDisabled(); }
    QString GetCookieName(const QString& name) const { return _cookies.CookieName(name, _visitor.IdSite()); }

    // The address of each kind of action.
    QString GetUrlTrackPageView(const QString& title) { return _addresses.GetUrlTrackPageView(title); }
    QString GetUrlTrackEvent(const QString& category, const QString& action, const QString& name = {},
                             const QString& value = {})
    {
        return _addresses.GetUrlTrackEvent(category, action, name, value);
    }
    QString GetUrlTrackContentImpression(const QString& contentName, const QString& contentPiece,
                                         const QString& contentTarget)
    {
        return _addresses.GetUrlTrackContentImpression(contentName, contentPiece, contentTarget);
    }
    QString GetUrlTrackContentInteraction(const QString& interaction, const QString& contentName,
                                          const QString& contentPiece, const QString& contentTarget)
    {
        return _addresses.GetUrlTrackContentInteraction(interaction, contentName, contentPiece, contentTarget);
    }
    QString GetUrlTrackSiteSearch(const QString& keyword, const QString& category, std::optional<int> countResults)
    {
        return _addresses.GetUrlTrackSiteSearch(keyword, category, countResults);
    }
    QString GetUrlTrackGoal(int idGoal, float revenue) { return _addresses.GetUrlTrackGoal(idGoal, revenue); }
    QString GetUrlTrackAction(const QString& actionUrl, ActionType actionType)
    {
        return _addresses.GetUrlTrackAction(actionUrl, actionType);
    }
    void AddEcommerceItem(const QString& sku, const QString& name, const Categories& categories, double price,
                          quint64 quantity)
    {
        _addresses.AddEcommerceItem(sku, name, categories, price, quantity);
    }
    void SetEcommerceView(const QString& sku, const QString& name, const Categories& categories, double price)
    {
        _addresses.SetEcommerceView(sku, name, categories, price);
    }
    QString GetUrlTrackEcommerce(double grandTotal, double subTotal, double tax, double shipping, double discount)
    {
        return _addresses.GetUrlTrackEcommerce(grandTotal, subTotal, tax, shipping, discount);
    }
    QString GetUrlTrackEcommerceCartUpdate(double grandTotal) { return GetUrlTrackEcommerce(grandTotal, 0, 0, 0, 0); }
    QString GetUrlTrackEcommerceOrder(const QString& orderId, double grandTotal, double subTotal, double tax,
                                      double shipping, double discount)
    {
        return _addresses.GetUrlTrackEcommerceOrder(orderId, grandTotal, subTotal, tax, shipping, discount);
    }

    // Sending.
    void SetTokenAuth(const QString& token) { _tokenAuth = token; }
    /// Both go with every request. In bulk mode only the first address kept after they were set names them.
    void SetUserAgent(const QString& userAgent)
    {
        _userAgent = userAgent;
        _userAgentKept = false;
    }
    void SetBrowserLanguage(const QString& language)
    {
        _acceptLanguage = language;
        _languageKept = false;
    }
    void SetRequestTimeout(std::chrono::milliseconds timeout) { _requestTimeout = timeout; }
    std::chrono::milliseconds RequestTimeout() const { return _requestTimeout; }
    void SetProxy(const std::optional<QNetworkProxy>& proxy) { _proxy = proxy; }
    std::optional<QNetworkProxy> Proxy() const { return _proxy; }

    /// The next action or ping starts a new visit.
    void DoEndSession() { _setNewSession = true; }

    Sending DoTrackPageView(const QString& documentTitle, quint32 time = 0);
    Sending DoTrackEvent(const QString& category, const QString& action, const QString& name = {},
                         const QString& value = {}, quint32 time = 0);
    Sending DoTrackContentImpression(const QString& contentName, const QString& contentPiece,
                                     const QString& contentTarget, quint32 time = 0);
    Sending DoTrackContentInteraction(const QString& interaction, const QString& contentName,
                                      const QString& contentPiece, const QString& contentTarget, quint32 time = 0);
    Sending DoTrackSiteSearch(const QString& keyword, const QString& category, std::optional<int> countResults,
                              quint32 time = 0);
    Sending DoTrackGoal(int idGoal, float revenue, quint32 time = 0);
    Sending DoTrackAction(const QString& actionUrl, ActionType actionType, quint32 time = 0);
    Sending DoTrackEcommerceCartUpdate(double grandTotal);
    Sending DoTrackEcommerceOrder(const QString& orderId, double grandTotal, double subTotal, double tax,
                                  double shipping, double discount);
    Sending DoPing();

    void EnableBulkTracking() { _doBulkRequests = true; }
    /// Drops what is kept; a new visit that went with it is opened by the next request.
    void DisableBulkTracking();
    /// Whether the kept addresses open a new visit. The caller who posts them gives it back when the post fails.
    bool TakeKeptNewVisit();
    QStringList GetStoredTrackingActions() const { return _storedTrackingActions; }
    int GetStoredTrackingActionsCount() const { return int(_storedTrackingActions.size()); }

    /// These throw std::logic_error when nothing is kept. A post that fails leaves the addresses kept.
    Sending DoBulkTrackAsync();
    TrackingResponse DoBulkTrack();
    /// The post of the kept addresses, for a caller that wants to send it later or more than once.
    Platform::HttpRequest BulkRequest() const;

    /// The method is "GET" or "POST". In bulk mode an address is kept, unless forced. With a token, a GET goes out as
    /// a form post that carries the token, so that no address holds it.
    Sending SendRequestAsync(const QString& url, const QString& method = "GET", const QString& data = {},
                             bool force = false);
    std::optional<TrackingResponse> SendRequest(const QString& url, const QString& method = "GET",
                                                const QString& data = {}, bool force = false);

    /// Send a finished request. The tracker's destruction aborts the task.
    Sending TransmitAsync(Platform::HttpRequest request);
    static TrackingResponse Transmit(const Platform::HttpRequest& request);

private:
    Sending TrackAction(const QString& url, quint32 time);
    Sending PostKept(Platform::HttpRequest request, QStringList posted);
    /// Sends an address that may open a new visit.
    Sending SendMarked(const QString& url, bool newVisit);
    Sending WithNewVisit(Sending sending, bool newVisit);
    void SettleNewVisit(bool carried, bool delivered);
    bool Keep(const QString& url, bool force);
    Platform::HttpRequest RequestFor(const QString& url, const QString& method, const QString& data) const;

    PiwikVisitor _visitor;
    PiwikCookies _cookies;
    PiwikAddressBuilder _addresses{_visitor};
    QString _tokenAuth;
    QString _userAgent;
    QString _acceptLanguage;
    bool _userAgentKept = false;
    bool _languageKept = false;
    bool _doBulkRequests = false;
    QObject _lifetime;
    std::chrono::milliseconds _requestTimeout = std::chrono::seconds(600);
    std::optional<QNetworkProxy> _proxy;
    QStringList _storedTrackingActions;
    bool _setNewSession = false;
    bool _newVisitKept = false;
};

} // namespace VONK::Tracking::Piwik
