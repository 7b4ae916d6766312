/*
 * Sends the addresses that the builder makes, or in bulk mode keeps them for one common post. An
 * action goes through TrackAction and SendMarked to SendRequestAsync, where Keep decides between
 * storing and transmitting. The mark for a new visit travels along: it waits in _setNewSession,
 * moves to _newVisitKept with a kept address, and comes back when its request is not delivered.
 * The two e-commerce senders bypass TrackAction, so they neither carry the mark nor use it up.
 */
#include "tracking/piwik/PiwikTracker.h"

#include "platform/device/Device.h"
#include "platform/scene/Tasks.h"
#include "platform/storage/JsonMapping.h"

using namespace Platform;

namespace VONK::Tracking::Piwik {

using Sending = PiwikTracker::Sending;

namespace {

// The hour, minute and second are local time, while cdt keeps the seconds since 1970. In a zone
// one hour ahead of UTC, 3600 appends &h=2&m=0&s=0&cdt=3600.
QString AddTimeStampToUrl(const QString& url, quint32 time)
{
    if (time == 0)
        return url;
    const QTime local = QDateTime::fromSecsSinceEpoch(time).time();
    return url + QString::asprintf("&h=%d&m=%d&s=%d&cdt=%u", local.hour(), local.minute(), local.second(), time);
}

TrackingResponse Evaluate(const HttpRequest& request, const HttpResponse& response)
{
    if (!response.Succeeded())
        throw TrackingError(response.error);
    // This is the address as requested, without the body. When RequestFor has moved the query into
    // a form post, neither the query nor the token shows up here.
    return {response.status, request.url.toString(QUrl::FullyEncoded)};
}

// A finished task without a response, so that a caller can await a kept address just like a sent
// one.
Sending NothingSent()
{
    co_return std::optional<TrackingResponse>();
}

} // namespace

PiwikTracker::PiwikTracker(int idSite, const QString& apiUrl)
    : _visitor(idSite, apiUrl), _userAgent(Device::Current().Traits().systemName)
{}

Sending PiwikTracker::DoTrackPageView(const QString& documentTitle, quint32 time)
{
    return TrackAction(GetUrlTrackPageView(documentTitle), time);
}

Sending PiwikTracker::DoTrackEvent(const QString& category, const QString& action, const QString& name,
                                   const QString& value, quint32 time)
{
    // The address is built before TrackAction runs. A bad argument therefore throws while the
    // new-visit mark is still in place for the next action.
    return TrackAction(GetUrlTrackEvent(category, action, name, value), time);
}

Sending PiwikTracker::DoTrackContentImpression(const QString& contentName, const QString& contentPiece,
                                               const QString& contentTarget, quint32 time)
{
    return TrackAction(GetUrlTrackContentImpression(contentName, contentPiece, contentTarget), time);
}

Sending PiwikTracker::DoTrackContentInteraction(const QString& interaction, const QString& contentName,
                                                const QString& contentPiece, const QString& contentTarget, quint32 time)
{
    return TrackAction(GetUrlTrackContentInteraction(interaction, contentName, contentPiece, contentTarget), time);
}

Sending PiwikTracker::DoTrackSiteSearch(const QString& keyword, const QString& category,
                                        std::optional<int> countResults, quint32 time)
{
    return TrackAction(GetUrlTrackSiteSearch(keyword, category, countResults), time);
}

Sending PiwikTracker::DoTrackGoal(int idGoal, float revenue, quint32 time)
{
    return TrackAction(GetUrlTrackGoal(idGoal, revenue), time);
}

Sending PiwikTracker::DoTrackAction(const QString& actionUrl, ActionType actionType, quint32 time)
{
    return TrackAction(GetUrlTrackAction(actionUrl, actionType), time);
}

Sending PiwikTracker::DoTrackEcommerceCartUpdate(double grandTotal)
{
    return SendRequestAsync(GetUrlTrackEcommerceCartUpdate(grandTotal));
}

Sending PiwikTracker::DoTrackEcommerceOrder(const QString& orderId, double grandTotal, double subTotal, double tax,
                                            double shipping, double discount)
{
    return SendRequestAsync(GetUrlTrackEcommerceOrder(orderId, grandTotal, subTotal, tax, shipping, discount));
}

Sending PiwikTracker::DoPing()
{
    const bool newVisit = std::exchange(_setNewSession, false);
    return SendMarked(_visitor.GetRequest().AsIs({}, newVisit ? "&new_visit=1" : "&ping=0"), newVisit);
}

void PiwikTracker::DisableBulkTracking()
{
    _doBulkRequests = false;
    _storedTrackingActions.clear();
    // The kept addresses are lost, and with them the one that would have opened the visit, so the
    // mark goes back to the next action or ping.
    if (TakeKeptNewVisit())
        _setNewSession = true;
}

// Hands the mark over to the caller: a second call returns false until another marked address is
// kept.
bool PiwikTracker::TakeKeptNewVisit()
{
    return std::exchange(_newVisitKept, false);
}

Sending PiwikTracker::DoBulkTrackAsync()
{
    // This is no coroutine, so BulkRequest throws straight to the caller when nothing is kept. The
    // list is passed as a copy because it can change while the post is under way.
    return PostKept(BulkRequest(), _storedTrackingActions);
}

TrackingResponse PiwikTracker::DoBulkTrack()
{
    // If this throws, the lines below do not run, and both the addresses and the mark stay kept
    // for another try.
    const TrackingResponse response = Transmit(BulkRequest());
    _storedTrackingActions.clear();
    SettleNewVisit(TakeKeptNewVisit(), response.IsDelivered());
    return response;
}

HttpRequest PiwikTracker::BulkRequest() const
{
    if (_storedTrackingActions.isEmpty()) {
        throw std::logic_error(
            "Error: you must call the function DoTrackPageView or DoTrackGoal from this class, before "
            "calling this method DoBulkTrack()");
    }
    // The body looks like {"requests":["...","..."],"token_auth":"..."}. The token is written here
    // because RequestFor adds it only to a GET.
    Json body;
    body["requests"] = ToJson(_storedTrackingActions);
    if (!TrackerHelpers::IsBlank(_tokenAuth))
        body["token_auth"] = ToJson(_tokenAuth);
    return RequestFor(PiwikBaseUrl(), "POST", QString::fromUtf8(PrintJson(body)));
}

Sending PiwikTracker::SendRequestAsync(const QString& url, const QString& method, const QString& data, bool force)
{
    return Keep(url, force) ? NothingSent() : TransmitAsync(RequestFor(url, method, data));
}

std::optional<TrackingResponse> PiwikTracker::SendRequest(const QString& url, const QString& method,
                                                          const QString& data, bool force)
{
    return Keep(url, force) ? std::nullopt : std::optional(Transmit(RequestFor(url, method, data)));
}

// The request is taken by value so that the coroutine owns it: it is read again after the wait,
// when a caller's temporary would be gone. Passing _lifetime ties the wait to the tracker.
Sending PiwikTracker::TransmitAsync(HttpRequest request)
{
    const HttpResponse response = co_await Fetch(request, &_lifetime);
    co_return std::optional(Evaluate(request, response));
}

TrackingResponse PiwikTracker::Transmit(const HttpRequest& request)
{
    return Evaluate(request, FetchBlocking(request));
}

Sending PiwikTracker::TrackAction(const QString& url, quint32 time)
{
    // The mark is taken before the sending starts, so a second action begun during the wait does
    // not open another visit.
    const bool newVisit = std::exchange(_setNewSession, false);
    return SendMarked(AddTimeStampToUrl(url, time) + (newVisit ? "&new_visit=1" : ""), newVisit);
}

Sending PiwikTracker::SendMarked(const QString& url, bool newVisit)
{
    if (_doBulkRequests) {
        // One post covers all kept addresses, so the mark must survive later addresses that do not
        // carry it; a plain assignment would erase it.
        _newVisitKept = _newVisitKept || newVisit;
        return SendRequestAsync(url);
    }
    return WithNewVisit(SendRequestAsync(url), newVisit);
}

Sending PiwikTracker::WithNewVisit(Sending sending, bool newVisit)
{
    try {
        auto response = co_await std::move(sending);
        // An empty response means that the address was kept and nothing has failed, so the mark is
        // not given back.
        SettleNewVisit(newVisit, !response || response->IsDelivered());
        co_return response;
    } catch (const OwnerGone&) {
        // The tracker no longer exists at this point, so no member may be touched. This handler
        // has to stand before the general one, which writes to _setNewSession.
        throw;
    } catch (...) {
        SettleNewVisit(newVisit, false);
        throw;
    }
}

// Only ever sets the mark and never clears it, so a DoEndSession called during the wait is not
// lost.
void PiwikTracker::SettleNewVisit(bool carried, bool delivered)
{
    // Piwik opens the visit only when it has the request; until then the next one tries again.
    if (carried && !delivered)
        _setNewSession = true;
}

// Posts a snapshot of the kept addresses and afterwards removes one entry for each address in it.
// If A and B were posted and another A was kept meanwhile, the list A, B, A shrinks to the later
// A. When the post throws, the list is left alone.
Sending PiwikTracker::PostKept(HttpRequest request, QStringList posted)
{
    // Taken before the wait, so that a mark set during it belongs to the addresses kept since
    // then. On failure the two are joined again.
    const bool newVisit = TakeKeptNewVisit();
    std::optional<TrackingResponse> response;
    try {
        response = co_await TransmitAsync(request);
    } catch (const OwnerGone&) {
        throw;
    } catch (...) {
        _newVisitKept = _newVisitKept || newVisit;
        throw;
    }

    // What was kept during the wait is for the next post.
    for (const QString& address : posted)
        _storedTrackingActions.removeOne(address);
    SettleNewVisit(newVisit, response->IsDelivered());
    co_return response;
}

bool PiwikTracker::Keep(const QString& url, bool force)
{
    if (!_doBulkRequests || force)
        return false;
    // The user agent and language are appended only to the first address kept since they were set:
    // of two kept in a row, the second has neither &ua= nor &lang=. The flags flip even if the
    // text is empty.
    _storedTrackingActions.append(
        Address(url)
            .UnlessEmpty("&ua=", std::exchange(_userAgentKept, true) ? "" : _userAgent)
            .UnlessEmpty("&lang=", std::exchange(_languageKept, true) ? "" : _acceptLanguage));
    // What was set for this address must not carry over to the next one in the batch.
    ClearCustomVariables();
    ClearCustomTrackingParameters();
    return true;
}

HttpRequest PiwikTracker::RequestFor(const QString& url, const QString& method, const QString& data) const
{
    HttpRequest request{.url = url, .userAgent = _userAgent, .timeout = _requestTimeout, .proxy = _proxy};
    // Qt would put the system's language in the place of a header that is empty.
    request.headers.emplace_back("Accept-Language", _acceptLanguage.isEmpty() ? " " : _acceptLanguage.toUtf8());
    if (method == "GET" && !TrackerHelpers::IsBlank(_tokenAuth)) {
        // Servers and proxies log addresses, so the token goes in the body of a form post.
        const qsizetype query = url.indexOf('?', url.startsWith(PiwikBaseUrl()) ? PiwikBaseUrl().size() : 0);
        const QString token = "token_auth=" + UrlEncode(_tokenAuth);
        request.url = QUrl(query < 0 ? url : url.left(query));
        request.body = (query < 0 ? token : url.mid(query + 1) + '&' + token).toUtf8();
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        return request;
    }
    // No token is added to a POST here; BulkRequest has already put it into its JSON.
    if (method == "POST")
        request.body = data.toUtf8();
    if (!data.isEmpty())
        request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

} // namespace VONK::Tracking::Piwik
