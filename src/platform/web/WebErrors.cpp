#include "platform/web/WebErrors.h"

namespace Platform::WebErrors {

QString OfStatus(int status)
{
    static const QHash<int, QString> reasons{{400, "bad request"},
                                             {401, "unauthorized"},
                                             {403, "forbidden"},
                                             {404, "not found"},
                                             {408, "request timeout"},
                                             {429, "too many requests"},
                                             {500, "internal server error"},
                                             {502, "bad gateway"},
                                             {503, "service unavailable"},
                                             {504, "gateway timeout"}};
    return QString("%1 %2").arg(status).arg(reasons.value(status, "unexpected status"));
}

QString OfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return CANNOT_RESOLVE;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: // what an unreachable network comes as
        return CANNOT_CONNECT;
    case QNetworkReply::SslHandshakeFailedError:
        return TLS_FAILED;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return CONNECTION_LOST;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return TIMED_OUT;
    case QNetworkReply::OperationCanceledError:
        return ABORTED;
    case QNetworkReply::ProtocolUnknownError:
        return UNSUPPORTED_PROTOCOL;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return BAD_REDIRECT;
    default:
        return UNKNOWN;
    }
}

} // namespace Platform::WebErrors
