#pragma once

#include <QNetworkReply>

/// The texts that a failed request ends with. The app picks its message for the reader by them, so they are fixed:
/// nothing of the address or of the server's own wording gets in, where it could pass for another failure.
namespace Platform::WebErrors {

inline const QString CANNOT_RESOLVE = "Cannot resolve destination host";
inline const QString CANNOT_CONNECT = "Cannot connect to destination host";
inline const QString TLS_FAILED = "Unable to complete SSL connection";
inline const QString CONNECTION_LOST = "The network connection was lost";
inline const QString TIMED_OUT = "The request timed out";
inline const QString ABORTED = "Request aborted";
inline const QString UNSUPPORTED_PROTOCOL = "Unsupported protocol";
inline const QString BAD_REDIRECT = "The redirect was not followed";
inline const QString NOT_STORED = "The received data could not be stored";
inline const QString UNKNOWN = "Unknown network error";

/// Begins with the three digits of the status: "404 not found".
QString OfStatus(int status);

QString OfNetworkError(QNetworkReply::NetworkError error);

} // namespace Platform::WebErrors
