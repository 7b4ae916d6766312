/*
 * Follows a book's view model through its download states, its cover and its selection. What a
 * model wants from the rest of the app it signals through PublicationRequests; the fixture writes
 * these signals down as short strings, so a test can compare both their kind and their order.
 * State that must outlast a run is checked in Preferences, under keys that begin with the book's
 * directory.
 */
#include "Shelf.h"

#include <QThreadPool>

#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/content/state/PublicationRequests.h"

using namespace OZEL::ViewModels;
namespace AppValues = OZEL::Meta::AppValues;
using OZEL::UI::ColorBranding;
using Platform::Preferences;
using testing::ElementsAre;
using enum DownloadState;

class BookState : public Shelf {
protected:
    BookState()
    {
        auto* hub = &PublicationRequests::Current();
        QObject::connect(hub, &PublicationRequests::showBookContent,
                         [this](const BookPtr&, bool soft) { requests << (soft ? "show softly" : "show"); });
        QObject::connect(hub, &PublicationRequests::checkForUpdate,
                         [this](const BookPtr& book) { requests << "check " + book->Publication()->directory; });
        // The callback is kept, not called, so a test decides for itself when the download is
        // over.
        QObject::connect(hub, &PublicationRequests::makeUpdate,
                         [this](const BookPtr&, std::function<void()> done, bool update) {
                             requests << (update ? "update" : "download");
                             finishDownload = std::move(done);
                         });
    }

    // Without required media, definitions.json alone makes such a book complete, which keeps the
    // tests down to one file.
    static BookPtr GlossaryBook(const QString& directory, DownloadState state)
    {
        const BookPtr book = Book(directory, R"({"mediaContentRequired": false})");
        book->SetContentState(state);
        return book;
    }

    QStringList requests;
    // Empty until a download has been requested; calling it earlier would throw
    // std::bad_function_call.
    std::function<void()> finishDownload;
};

TEST_F(BookState, ItSurvivesARestartAndAForeignValueIsIgnored)
{
    Book("a")->SetContentState(DOWNLOADING);
    // No state has this name, so book "b" must come out as UNDEFINED and not fail.
    Preferences::Current().SetString("b_ContentState", "HALF_WAY");
    AppValues::SetLastUsedBookId("a");
    Restart();

    EXPECT_EQ(Preferences::Current().GetString("a_ContentState"), "DOWNLOADING");
    EXPECT_EQ(AppValues::LastUsedBookId(), "a");
    const BookPtr book = Book("a");
    EXPECT_EQ(book->ContentState(), DOWNLOADING);
    // Giving the model another publication makes it take over that book's stored state.
    book->SetPublication(Book("b")->Publication());
    EXPECT_EQ(book->ContentState(), UNDEFINED);
}

TEST_F(BookState, OnlyACompleteBookOpensAndAnyOtherIsDownloaded)
{
    Put("there", "definitions.json");
    // Columns: folder, state before, expected request, state after. Only "there" has its file on
    // disk. Files alone are not enough, since NOTHING_LOADED still leads to a download, and a good
    // state is not enough either: "gone" lacks the file and falls to INVALID.
    const struct {
        const char* directory;
        DownloadState before;
        const char* request;
        DownloadState after;
    } cases[] = {{"there", DOWNLOADED, "show softly", DOWNLOADED},
                 {"there", UPDATE_AVAILABLE, "show softly", UPDATE_AVAILABLE},
                 {"there", NOTHING_LOADED, "download", NOTHING_LOADED},
                 {"gone", UPDATE_AVAILABLE, "download", INVALID}};
    for (const auto& [directory, before, request, after] : cases) {
        const BookPtr book = GlossaryBook(directory, before);
        book->ShowContent(true);
        // std::exchange empties the record, so each case sees only its own request.
        EXPECT_THAT(std::exchange(requests, {}), ElementsAre(request));
        EXPECT_EQ(book->ContentState(), after);
    }
}

TEST_F(BookState, AnUpdateIsFoundDownloadedAndOpened)
{
    Put("a", "definitions.json");
    const BookPtr book = GlossaryBook("a", DOWNLOADED);
    // The update check spreads from the book to its row: "cut" is asked about as well, "never" is
    // not because nothing of it was loaded.
    PutInOneRow({GlossaryBook("cut", INVALID), book, GlossaryBook("never", NOTHING_LOADED)});
    QObject::connect(book.get(), &PublicationViewModel::updateAvailableEvent, [&] { requests << "hint"; });
    QObject::connect(book.get(), &PublicationViewModel::updateAvailableStateLeftEvent, [&] { requests << "no hint"; });

    book->CheckForUpdate(true);
    book->OnUpdateFound();
    // Reports the same state a second time; "hint" still appears only once in the record.
    book->SetContentState(UPDATE_AVAILABLE);
    book->DownloadContent();
    // No real download runs here, so the test sets the final state itself. Leaving
    // UPDATE_AVAILABLE gives "no hint", and the callback afterwards opens the book.
    book->SetContentState(DOWNLOADED);
    finishDownload();

    EXPECT_THAT(requests, ElementsAre("check a", "check cut", "hint", "update", "no hint", "show"));
    EXPECT_TRUE(book->PublicationNeedsNewSetupForContentMode());
}

TEST_F(BookState, ABookMayNeedANewerApp)
{
    // A book that names no version runs in any app. The version under test lies between the other
    // two: 1.0.0 is satisfied, 1.2 is not, and a version of two parts is understood.
    EXPECT_FALSE(Book("a")->NeedsNewAppVersion());
    EXPECT_FALSE(Book("a", R"({"minAppVersion": "1.0.0"})")->NeedsNewAppVersion());
    EXPECT_TRUE(Book("a", R"({"minAppVersion": "1.2"})")->NeedsNewAppVersion());
}

TEST_F(BookState, ACoverComesOnlyFromTheBooksOwnFolder)
{
    // Comes first because it also creates the folder "a"; QImage::save does not create folders.
    Platform::WriteFileAtomically(IOConfig::META_PATH() + "/a/broken.png", "no picture");
    QImage picture(3, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(IOConfig::META_PATH() + "/a/cover.png"));
    // Yields 0 when no cover was loaded, since a null image has no width.
    const auto coverWidth = [](const QString& directory, const QByteArray& name) {
        const BookPtr book = Book(directory, R"({"imageFileName": ")" + name + "\"}");
        book->LoadImage();
        return book->Image().width();
    };

    EXPECT_EQ(coverWidth("a", "cover.png"), 3);
    EXPECT_EQ(coverWidth("a", "missing.png"), 0);
    EXPECT_EQ(coverWidth("a", "broken.png"), 0);
    // The picture exists, but the name leads from b's folder into a's, so it is not loaded.
    EXPECT_EQ(coverWidth("b", "../a/cover.png"), 0);
    EXPECT_EQ(log.Count("Exception on loading cover image"), 2);
}

TEST_F(BookState, AQuitInTheMiddleOfAHundredCoverReadsWaitsForThemAndTheNextRunReadsThem)
{
    // Large enough that most of the reads are still to come when the app quits.
    QImage picture(2400, 3200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString original = IOConfig::META_PATH() + "/cover.png";
    ASSERT_TRUE(QDir().mkpath(IOConfig::META_PATH()) && picture.save(original));
    // Runs once per app run. QFile::copy does not overwrite, so the second time the covers already
    // in place are kept.
    const auto shelve = [&] {
        std::vector<BookPtr> books;
        for (int index = 0; index < 100; ++index) {
            const QString directory = QString("b%1").arg(index);
            QDir().mkpath(IOConfig::META_PATH() + '/' + directory);
            QFile::copy(original, IOConfig::META_PATH() + '/' + directory + "/cover.png");
            books.push_back(Book(directory, R"({"imageFileName": "cover.png"})"));
        }
        return books;
    };

    auto books = shelve();
    for (const BookPtr& book : books)
        book->LoadImageInBackground();
    Quit();
    // Quit returns only when no read is running in the pool any more.
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    // Reads that did finish were not handed to their books during the quit.
    EXPECT_TRUE(std::ranges::all_of(books, [](const auto& book) { return book->Image().isNull(); }));
    // Lets go of the old run's models before the next run begins.
    books.clear();

    Restart();
    books = shelve();
    for (const BookPtr& book : books)
        book->LoadImageInBackground();
    EXPECT_TRUE(StepUntil(
        [&] { return std::ranges::none_of(books, [](const auto& book) { return book->Image().isNull(); }); }));
    // Covers read in the background are scaled down: 2400 by 3200 becomes 300 wide, an eighth.
    EXPECT_EQ(books.front()->Image().width(), 300);
    EXPECT_EQ(log.Count("Exception on loading cover image"), 0);
}

TEST_F(BookState, SelectingABookRepaintsBindingsAndInactiveGraphics)
{
    Load(R"(import Ozel.Content
        SceneObject {
            Rectangle { objectName: "Bound"; color: Branding.selectedBookOrSeriesColor }
            SceneObject {
                active: false
                Rectangle { id: painted; objectName: "Painted" }
                ColorBranding { target: painted; color: ColorBranding.SELECTED_BOOK }
            }
        })");
    const auto colors = [&] {
        // Bound comes first, so the expected pairs read as series colour, then book colour.
        return Map(Items("Bound") + Items("Painted"),
                   [](QQuickItem* item) { return item->property("color").toString(); });
    };

    // Has both colours so the two rectangles can differ: the binding prefers the series colour,
    // the branding asks for the book's.
    const BookPtr book = Book("a", R"({"color": "B23A2A", "seriesInfo": {"color": "2E7D32"}})");
    AppValues::SetSelectedPublicationViewModel(book);
    EXPECT_THAT(colors(), ElementsAre("#2e7d32", "#b23a2a"));

    // Writing the raw field later has no effect on the colours shown, even when the same book is
    // selected again.
    book->Publication()->color = "0000FF";
    AppValues::SetSelectedPublicationViewModel(book);
    EXPECT_THAT(colors(), ElementsAre("#2e7d32", "#b23a2a"));

    // Without any colours both fall back to the app's basic colour, and so does a series whose
    // colour cannot be read.
    AppValues::SetSelectedPublicationViewModel(Book("plain"));
    EXPECT_THAT(colors(), ElementsAre("#002f6c", "#002f6c"));
    EXPECT_EQ(PublicationSeriesViewModel::Create({{.color = "grün"}})->Color(), ColorBranding::BasicAppColor());
}

TEST_F(BookState, ASeriesReadsTheBooksKeyUntilItHasWrittenItsOwn)
{
    AppValues::SetSelectedPublicationViewModel(Book("a", R"({"seriesInfo": {"seriesId": "S1"}})"));
    // With false the key is for reading. Nothing is stored under the series key yet, so the book's
    // key is returned and older values stay reachable.
    EXPECT_EQ(AppValues::GetPPKeyBookSeriesForKeyPostPart("X", false), "a_X");
    // With true it is the key to write to, which is the series key from the start. Once a value
    // exists there, reading switches over to it.
    Preferences::Current().SetInt(AppValues::GetPPKeyBookSeriesForKeyPostPart("X", true), 1);
    EXPECT_EQ(AppValues::GetPPKeyBookSeriesForKeyPostPart("X", false), "BookSeriesKey_S1_X");

    AppValues::SetSelectedPublicationViewModel(Book("single"));
    // Without a series even the key for writing is the book's own.
    EXPECT_EQ(AppValues::GetPPKeyBookSeriesForKeyPostPart("X", true), "single_X");
}
