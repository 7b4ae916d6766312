/*
 * Sorts the failure of a download into one of a few kinds and picks the reader's message for it.
 * There are two ways in: an exception is judged by its type and code, a bare text by the words it
 * contains. Both yield a DownloadError that keeps the received text, and both end in MessageFor,
 * which chooses the translated message by the kind alone.
 */
#include "app/catalogue/errors/DownloadError.h"

#include "app/content/language/Language.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/web/WebErrors.h"
#include "sync/client/FileSyncClientException.h"
#include "sync/requests/WwwAsyncException.h"

namespace VONK::Library::Web {

using enum DownloadErrors::ErrorType;
using Localization::Language;
namespace Log = Platform::Log;

namespace {

struct Rule {
    // One hit among these is enough for the row to match.
    QStringList texts;
    DownloadError::ErrorType type;
};

// The first row that matches wins; every text is compared in lower case.
const std::vector<Rule>& Rules()
{
    // The order matters where a message fits several rows. The short word "full" would match many
    // texts, so its row stands last: "Timeout, queue full" becomes Timeout, not DiskFull.
    static const std::vector<Rule> rules{
        {{"404 not found", "UnknownHostException", "FileNotFoundException", "PathNotFound"}, UrlNotFound},
        {{"Internet connection appears to be offline", "Network is unreachable", "Cannot connect to destination host",
          "Cannot resolve destination host"},
         NoNetworkConnection},
        {{"Unable to complete SSL connection"}, NoNetworkConnection},
        {{"The network connection was lost"}, NetworkConnectionLost},
        {{"The request timed out", "Progress not changed for period of time", "Timeout"}, Timeout},
        {{"disk full", "diskfull", "full"}, DiskFull},
    };
    return rules;
}

} // namespace

QString DownloadError::MessageOf(const std::exception_ptr& exception)
{
    // An exception_ptr can only be looked into by throwing it again. A null pointer and a thrown
    // value that is no std::exception both give an empty text.
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return {};
}

DownloadError DownloadError::GetErrorTypeFromException(const std::exception_ptr& exception)
{
    const QString message = MessageOf(exception);
    return {TypeOf(exception), message};
}

// By type and code only: the texts of failures may hold server paths and server wording.
DownloadError::ErrorType DownloadError::TypeOf(const std::exception_ptr& exception)
{
    using namespace Platform::WebErrors;
    // The handlers are tried from top to bottom, so a more specific type has to stay above any
    // type it derives from. Null and types not named here end as Unknown.
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const Platform::FileError& error) {
        return error.IsDiskFull() ? DiskFull : Unknown;
    } catch (const AsyncWww::RequestTimeout&) {
        return Timeout;
    } catch (const AsyncWww::WwwAsyncException& error) {
        static const QHash<int, ErrorType> byStatus{{404, UrlNotFound}, {408, Timeout}, {504, Timeout}};
        static const QHash<QString, ErrorType> byText{{CANNOT_RESOLVE, NoNetworkConnection},
                                                      {CANNOT_CONNECT, NoNetworkConnection},
                                                      {TLS_FAILED, NoNetworkConnection},
                                                      {CONNECTION_LOST, NetworkConnectionLost},
                                                      {TIMED_OUT, Timeout}};
        // A code other than 0 decides alone: 504 is Timeout and 500 is Unknown, whatever the text
        // says. Only with code 0 is the text looked up, and then it must equal one of the
        // constants exactly.
        return error.ErrorCode() != 0 ? byStatus.value(error.ErrorCode(), Unknown)
                                      : byText.value(QString::fromUtf8(error.what()), Unknown);
    } catch (const FileSync::FileSyncClientException& error) {
        // The code is the part before the first colon, so "PathNotFound: books/a" gives
        // "PathNotFound". Without a colon the whole text is taken.
        const QString code = error.Details().section(':', 0, 0).trimmed();
        return code == "PathNotFound" || code == "FileNotFound" ? UrlNotFound : Unknown;
    } catch (...) {
    }
    return Unknown;
}

DownloadError DownloadError::GetErrorTypeFromExceptionMessage(const QString& message)
{
    const QString lowered = message.toLower();
    Log::Info("errorMessage : " + lowered);
    // The lowered copy serves only for the search; the result carries the message as it came.
    for (const Rule& rule : Rules()) {
        if (std::ranges::any_of(rule.texts, [&](const QString& text) { return lowered.contains(text.toLower()); }))
            return {rule.type, message};
    }
    return {Unknown, message};
}

namespace DownloadErrorMessage {
namespace {

QString MessageFor(const DownloadError& error)
{
    Log::Info("error.Type : " + Platform::EnumName(error.Type()));
    switch (error.Type()) {
    case UrlNotFound:
        Log::Info("It must return from here");
        return Language::GetText("updateErrorNotFound");
    case NoNetworkConnection:
        return Language::GetText("updateErrorNoNetworkConnection");
    case NetworkConnectionLost:
        return Language::GetText("updateErrorNetworkConnectionLost");
    case DiskFull:
        return Language::GetText("updateErrorDiskFull");
    case Timeout:
        return Language::GetText("updateErrorTimeout");
    // Takes Unknown, and any kind added to the enumeration without a case of its own.
    default:
        return Language::GetText("updateErrorUnknown");
    }
}

} // namespace

// Words do not count here: a plain std::runtime_error saying "disk full" gets the message for
// Unknown, while the same text given to GetFeedbackMessageFromErrorMessage gets the one for
// DiskFull.
QString GetFeedbackMessageFromException(const std::exception_ptr& exception)
{
    return MessageFor(DownloadError::GetErrorTypeFromException(exception));
}

QString GetFeedbackMessageFromErrorMessage(const QString& message)
{
    return MessageFor(DownloadError::GetErrorTypeFromExceptionMessage(message));
}

} // namespace DownloadErrorMessage

} // namespace VONK::Library::Web
