/*
 * Turns the raw text of a failed download into a message for the reader: phrases found in the
 * error pick an id, and a prefix plus that id makes the key of the language text. Matching is
 * case-sensitive, and the first row with a matching phrase wins.
 */
#include "app/catalogue/errors/FeedbackMessageGetter.h"

#include "app/content/language/Language.h"

#include <QStringList>

namespace OZEL::FeedbackMessageGetter {

namespace {

struct Row {
    QStringList contained;
    QString id;
};

QString IdOf(const QString& errorMessage)
{
    static const std::vector<Row> rows{
        {{"404 not found", "UnknownHostException", "FileNotFoundException", "PathNotFound"}, "ErrorNotFound"},
        {{"Internet connection appears to be offline", "Network is unreachable", "Cannot connect to destination host",
          "Cannot resolve destination host"},
         "ErrorNoNetworkConnection"},
        {{"The network connection was lost"}, "ErrorNetworkConnectionLost"},
        {{"The request timed out", "Progress not changed for period of time"}, "ErrorTimeout"},
        {{"Disk full", "disk full"}, "ErrorDiskFull"},
    };
    for (const Row& row : rows) {
        if (std::ranges::any_of(row.contained, [&](const QString& words) { return errorMessage.contains(words); }))
            return row.id;
    }
    // A bare "Full" must be the whole message, since the word can turn up in unrelated errors.
    return errorMessage == "Full" || errorMessage == "full" ? "ErrorDiskFull" : "ErrorUnknown";
}

} // namespace

QString GetFeedbackTextForLoadingError(const QString& errorMessage, bool initialDownload)
{
    using VONK::Localization::Language;
    // "404 not found" on a first start gives the key "initialUpdateErrorNotFound"; an empty text
    // falls back to "updateErrorUnknown".
    const QString text = Language::GetText((initialDownload ? "initialUpdate" : "update") + IdOf(errorMessage));
    return text.isEmpty() ? Language::GetText("updateErrorUnknown") : text;
}

} // namespace OZEL::FeedbackMessageGetter
