#pragma once

#include <QObject>
#include <QString>

#include <exception>

namespace VONK::Library::Web {

// Only one header may give a namespace its meta-object, so the enumeration has one to itself.
namespace DownloadErrors {
Q_NAMESPACE

enum class ErrorType { Unknown, UrlNotFound, NoNetworkConnection, NetworkConnectionLost, DiskFull, Timeout };
Q_ENUM_NS(ErrorType)

} // namespace DownloadErrors

/// What kind of failure ended a download. A failure is told by its type and code; only a bare text is read for words.
class DownloadError {
public:
    using ErrorType = DownloadErrors::ErrorType;

    DownloadError(ErrorType type, QString errorMessage) : _type(type), _systemMessage(std::move(errorMessage)) {}

    ErrorType Type() const { return _type; }
    /// As it was received.
    const QString& SystemMessage() const { return _systemMessage; }

    static DownloadError GetErrorTypeFromException(const std::exception_ptr& exception);
    static DownloadError GetErrorTypeFromExceptionMessage(const QString& message);

    /// The text of a failure, or of a value that is no exception.
    static QString MessageOf(const std::exception_ptr& exception);

private:
    static ErrorType TypeOf(const std::exception_ptr& exception);

    ErrorType _type;
    QString _systemMessage;
};

/// The reader's message for a failure.
namespace DownloadErrorMessage {

QString GetFeedbackMessageFromException(const std::exception_ptr& exception);
QString GetFeedbackMessageFromErrorMessage(const QString& message);

} // namespace DownloadErrorMessage

} // namespace VONK::Library::Web
