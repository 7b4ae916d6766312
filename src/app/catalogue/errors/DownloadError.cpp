#include "app/catalogue/errors/DownloadError.h"

#include "app/content/language/Language.h"
#include "platform/Enums.h"
#include "platform/Log.h"

namespace VONK::Library::Web {

using enum DownloadErrors::ErrorType;
using Localization::Language;
namespace Log = Platform::Log;

namespace {

struct Rule {
    QStringList texts;
    DownloadError::ErrorType type;
};

// The first row that matches wins; every text is compared in lower case.
const std::vector<Rule>& Rules()
{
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
    // A full disk says so in its words on this platform: it has no result codes to look at.
    return GetErrorTypeFromExceptionMessage(MessageOf(exception));
}

DownloadError DownloadError::GetErrorTypeFromExceptionMessage(const QString& message)
{
    const QString lowered = message.toLower();
    Log::Info("errorMessage : " + lowered);
    for (const Rule& rule : Rules()) {
        if (std::ranges::any_of(rule.texts, [&](const QString& text) { return lowered.contains(text.toLower()); }))
            return {rule.type, message};
    }
    return {Unknown, message};
}

QString DownloadErrorMessage::GetFeedbackMessageFromException(const std::exception_ptr& exception)
{
    return MessageFor(DownloadError::GetErrorTypeFromException(exception));
}

QString DownloadErrorMessage::GetFeedbackMessageFromErrorMessage(const QString& message)
{
    return MessageFor(DownloadError::GetErrorTypeFromExceptionMessage(message));
}

QString DownloadErrorMessage::MessageFor(const DownloadError& error)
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
    default:
        return Language::GetText("updateErrorUnknown");
    }
}

} // namespace VONK::Library::Web
