/*
 * Pins down how a failed download becomes an error type and then words for the reader. The first
 * two tests sort failures, by bare message and by exception, and the third follows exceptions
 * through to the German text. The others cover the wording of download sizes and an older message
 * lookup whose matching rules differ, so the two lookups can't stand in for each other. Each test
 * is a table of cases run through one loop.
 */
#include "app/catalogue/errors/DownloadError.h"
#include "app/catalogue/download/BytesToKBOrMBParser.h"
#include "app/catalogue/errors/FeedbackMessageGetter.h"
#include "app/content/language/Language.h"
#include "platform/storage/Files.h"
#include "platform/web/WebErrors.h"
#include "support/Stage.h"
#include "sync/client/FileSyncClientException.h"
#include "sync/requests/WwwAsyncException.h"
#include "sync/syncer/FileSyncException.h"

#include <gtest/gtest.h>

using VONK::Library::Web::DownloadError;
namespace DownloadErrorMessage = VONK::Library::Web::DownloadErrorMessage;
using enum VONK::Library::Web::DownloadErrors::ErrorType;

TEST(DownloadError, TheWordsOfAFailureTellItsKindWhateverTheirCase)
{
    // Parts of the message decide, in upper or lower case: "READ TIMEOUT" counts as a timeout and
    // "Volume FULL" as a full disk. A failed TLS connection is grouped with having no network, and
    // words that match nothing, or no words, give Unknown.
    const std::pair<QString, DownloadError::ErrorType> cases[] = {
        {"404 not found", UrlNotFound},
        {"Unexpected response status: Error: PathNotFound", UrlNotFound},
        {"Cannot connect to destination host", NoNetworkConnection},
        {"Cannot resolve destination host", NoNetworkConnection},
        {"TLS: Unable to complete SSL connection", NoNetworkConnection},
        {"The network connection was lost", NetworkConnectionLost},
        {"Timeout", Timeout},
        {"READ TIMEOUT", Timeout},
        {"Disk full", DiskFull},
        {"Volume FULL", DiskFull},
        {"500 internal server error", Unknown},
        {"", Unknown},
    };
    for (const auto& [message, type] : cases) {
        const DownloadError error = DownloadError::GetErrorTypeFromExceptionMessage(message);
        EXPECT_EQ(error.Type(), type) << message.toStdString();
        // The message is kept exactly as it came in, with its case, even though the comparison
        // ignores case.
        EXPECT_EQ(error.SystemMessage(), message);
    }
}

// Failures may carry server paths and server wording: a book folder named "full-color" is no full disk.
TEST(DownloadError, AFailureIsToldByItsTypeAndCodeAndNotByTheWordsItCarries)
{
    using namespace VONK::FileSync;
    using VONK::AsyncWww::WwwAsyncException;
    // Several texts here contain "full" or "Timeout" and must still give Unknown, because the
    // words belong to a path or to the server. A PathNotFound answer is recognised even with a
    // path behind it. EXDEV, a move across file systems, is not a full disk, whatever the text
    // says. The thrown 42 shows that something not derived from std::exception is accepted as
    // well.
    const std::pair<std::exception_ptr, DownloadError::ErrorType> cases[] = {
        {std::make_exception_ptr(FileSyncException("The server does not list the content of /full-color")), Unknown},
        {std::make_exception_ptr(FileSyncException("Asked for /a, the server describes /Timeout")), Unknown},
        {std::make_exception_ptr(FileSyncClientException("Unexpected response status: Error: full", "full")), Unknown},
        {std::make_exception_ptr(
             FileSyncClientException("Unexpected response status: Error: PathNotFound: /a", "PathNotFound: /a")),
         UrlNotFound},
        {std::make_exception_ptr(WwwAsyncException("404 not found")), UrlNotFound},
        {std::make_exception_ptr(WwwAsyncException("504 gateway timeout")), Timeout},
        {std::make_exception_ptr(WwwAsyncException("500 internal server error")), Unknown},
        {std::make_exception_ptr(WwwAsyncException(Platform::WebErrors::CANNOT_RESOLVE)), NoNetworkConnection},
        {std::make_exception_ptr(WwwAsyncException(Platform::WebErrors::TLS_FAILED)), NoNetworkConnection},
        {std::make_exception_ptr(WwwAsyncException(Platform::WebErrors::CONNECTION_LOST)), NetworkConnectionLost},
        {std::make_exception_ptr(WwwAsyncException(Platform::WebErrors::TIMED_OUT)), Timeout},
        {std::make_exception_ptr(Platform::FileError("Cannot move a file: full-color", EXDEV)), Unknown},
        {std::make_exception_ptr(42), Unknown},
    };
    for (const auto& [exception, type] : cases)
        EXPECT_EQ(DownloadError::GetErrorTypeFromException(exception).Type(), type)
            << DownloadError::MessageOf(exception).toStdString();
}

TEST(DownloadError, EachKindOfFailureHasItsOwnGermanMessage)
{
    Testing::Stage stage;
    // A telling fragment of each message is enough here, so the rest of the sentence may be
    // reworded. The disk case carries ENOSPC, the code for no space left, and the 42 falls back to
    // the general text.
    const std::pair<std::exception_ptr, QString> cases[] = {
        {std::make_exception_ptr(VONK::AsyncWww::WwwAsyncException("404 not found")), "nicht gefunden"},
        {std::make_exception_ptr(VONK::AsyncWww::WwwAsyncException(Platform::WebErrors::CANNOT_CONNECT)),
         "nicht erreichbar"},
        {std::make_exception_ptr(VONK::AsyncWww::WwwAsyncException(Platform::WebErrors::CONNECTION_LOST)),
         "abgebrochen"},
        {std::make_exception_ptr(VONK::AsyncWww::RequestTimeout()), "dauert gerade zu lange"},
        {std::make_exception_ptr(Platform::FileError("Disk full", ENOSPC)), "Speicherplatz"},
        {std::make_exception_ptr(42), "ein Fehler aufgetreten"},
    };
    for (const auto& [exception, words] : cases)
        EXPECT_TRUE(DownloadErrorMessage::GetFeedbackMessageFromException(exception).contains(words))
            << words.toStdString();
}

TEST(BytesToKBOrMBParser, RoundsUpToWholeKilobytesOrMegabytesAndNeverSaysLessThanOne)
{
    // The byte count picks the unit before any rounding: 1048575 is still below a megabyte and
    // reads "1024 KB", while one byte more gives "1 MB". Anything beyond a whole unit rounds up,
    // so 1025 gives 2 KB. The last value lies outside the 32-bit range: 5,000,000,000 / 1,048,576
    // is about 4768.4 and becomes 4769. Zero and negative counts are lifted to 1 KB.
    const std::pair<qint64, QString> cases[] = {
        {-5, "1 KB"},      {0, "1 KB"},       {1023, "1 KB"},
        {1024, "1 KB"},    {1025, "2 KB"},    {1048575, "1024 KB"},
        {1048576, "1 MB"}, {1048577, "2 MB"}, {5'000'000'000, "4769 MB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(OZEL::Helpers::BytesToKBOrMBParser::GetBytesProgressAsText(bytes), text) << bytes;
}

TEST(BytesToKBOrMBParser, JoinsTheFilesToTheSizeWrittenAsTheSizeQuestionWritesIt)
{
    // The size follows the same rounding: 36,175,872 bytes are exactly 34.5 MB and read 35, and
    // 300,000 bytes are about 292.97 KB and read 293. A single file takes the singular "Datei".
    const std::tuple<int, qint64, QString> cases[] = {
        {12, 36'175'872, "12 Dateien, 35 MB"},
        {1, 0, "1 Datei, 1 KB"},
        {3, 1'048'577, "3 Dateien, 2 MB"},
        {2, 300'000, "2 Dateien, 293 KB"},
    };
    for (const auto& [files, bytes, text] : cases)
        EXPECT_EQ(OZEL::Helpers::BytesToKBOrMBParser::FilesAndSizeText(files, bytes), text) << bytes;
}

TEST(FeedbackMessageGetter, TheOlderTableComparesTheWordsAsTheyStandAndHasTextsForTheFirstStart)
{
    Testing::Stage stage;
    using VONK::Localization::Language;
    // Case matters in this lookup: "full" and "Full" are both known, but "VOLUME FULL" is not.
    // "timed out" is recognised while a plain "timeout" is not, the reverse of what one would
    // expect from DownloadError. The flag selects the text for the first start.
    const std::tuple<QString, bool, QString> cases[] = {
        {"404 not found", false, "updateErrorNotFound"},
        {"404 not found", true, "initialUpdateErrorNotFound"},
        {"Cannot connect to destination host", true, "initialUpdateErrorNoNetworkConnection"},
        {"The network connection was lost", false, "updateErrorNetworkConnectionLost"},
        {"The request timed out", false, "updateErrorTimeout"},
        {"disk full", false, "updateErrorDiskFull"},
        {"Full", true, "initialUpdateErrorDiskFull"},
        {"VOLUME FULL", false, "updateErrorUnknown"},
        {"timeout", false, "updateErrorUnknown"},
    };
    // The getter returns the finished text and not its id, so the expected id is looked up before
    // the two are compared.
    for (const auto& [message, initial, id] : cases)
        EXPECT_EQ(OZEL::FeedbackMessageGetter::GetFeedbackTextForLoadingError(message, initial), Language::GetText(id))
            << message.toStdString();
}
