#pragma once

#include "platform/web/Http.h"
#include "tracking/piwik/PiwikAddressBuilder.h"

namespace VONK::Tracking::Piwik {

/// The client of Piwik's HTTP tracking API. It sends each action as a GET, or in bulk mode keeps the addresses and
/// posts them together.
///
/// A sender fixes its request before it returns, and throws at once for a bad argument. Its task fails with
/// TrackingError, and yields nothing for an address that was kept. A time is seconds since 1970, or 0 for none.
class PiwikTracker : public PiwikAddressBuilder {
public:
    using Sending = QCoro::Task<std::optional<TrackingResponse>>;

    using PiwikAddressBuilder::PiwikAddressBuilder;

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

    QObject _lifetime;
    std::chrono::milliseconds _requestTimeout = std::chrono::seconds(600);
    std::optional<QNetworkProxy> _proxy;
    QStringList _storedTrackingActions;
    bool _setNewSession = false;
    bool _newVisitKept = false;
};

} // namespace VONK::Tracking::Piwik
