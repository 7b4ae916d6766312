#pragma once

#include <QCoroTask>
#include <QNetworkProxy>
#include <QUrl>

#include <chrono>
#include <optional>
#include <vector>

namespace Platform {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QUrl url;                       ///< http or https; anything else fails
    std::optional<QByteArray> body; ///< a POST with one, a GET without
    HttpHeaders headers;
    QString userAgent;
    std::chrono::milliseconds timeout{0}; ///< for the whole request, in real time; 0 waits for ever
    std::optional<QNetworkProxy> proxy;
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came
    QByteArray body;
    QString error; ///< one of the texts of WebErrors.h; a status of 400 or more is an error too

    bool Succeeded() const { return error.isEmpty(); }
};

/// Sends a request and yields its answer, held in memory. A failure is in the answer and is not thrown.
/// When an owner is given and destroyed first, the request is aborted and the task ends with OwnerGone.
QCoro::Task<HttpResponse> Fetch(HttpRequest request, QObject* owner = nullptr);

/// Holds the calling thread until the answer is there, without running that thread's event loop.
HttpResponse FetchBlocking(const HttpRequest& request);

} // namespace Platform
