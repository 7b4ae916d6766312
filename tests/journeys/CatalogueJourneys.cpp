/*
 * Plays the reader's dealings with the catalogue against a sample server: downloading, updating
 * and deleting books, renewing the list of books, and what happens when the server or the disk
 * fails. A Journey runs the app, and a further Start on the same Journey is a restart that finds
 * the data of the run before. The tests steer the server through its faults and served files, and
 * read the result from the screen, the recorded calls and the app's files. Order matters
 * throughout: a fault or a changed file must be in place before the step that is to meet it, and
 * recorded calls are cleared before the run that is to be counted.
 */
#include "app/catalogue/selection/PublicationCoverButtonView.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "platform/storage/Files.h"

#include "support/app/CatalogueSteps.h"
#include "support/app/ShellSteps.h"
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtEndian>
#include <nlohmann/json.hpp>

#include <ranges>

using namespace Testing;

namespace {

// WaitFor returns as soon as the title item is there, whatever it says. The second before it lets
// a change of screen finish, so that the old title is not read.
QString HeaderTitle(Journey& app)
{
    app.Advance(1);
    return app.WaitFor("Header/Title")->property("text").toString();
}

/// The size that a text names, as it names it: "3 MB" or "3,1 MB".
QString SizeIn(const QString& text)
{
    const QRegularExpressionMatch size = QRegularExpression(R"(\d+(,\d+)? [KM]B)").match(text);
    // A failed expectation does not end the function: without a match the test is marked as failed
    // and an empty string is returned.
    EXPECT_TRUE(size.hasMatch()) << text.toStdString();
    return size.captured();
}

// Mapped to the scene, because the compared items have different parents and their own coordinates
// would not be comparable.
QRectF RectOf(Journey& app, const Target& target)
{
    const QQuickItem* item = app.WaitFor(target);
    return item->mapRectToScene(item->boundingRect());
}

// The series of two books leaves room on a line of four covers: the single book after it stands there, its cover at
// the height of the series' covers.
void ExpectTheNextBookBesideAShortSeries(Journey& app)
{
    const QRectF first = RectOf(app, Cover("bio1"));
    const QRectF second = RectOf(app, Cover("bio2"));
    const QRectF rows = RectOf(app, "BookSelectionScreen/Rows");
    const qreal gap = second.left() - first.right();
    // The next cover would end at second.right() + gap + width, and the line ends as far from the
    // right edge as it starts from the left, with 1 to spare for rounding. With rows from 0 to
    // 1000 and covers at 20 to 220 and 240 to 440, it would end at 660, within 981, so the
    // position is checked. With rows only 480 wide the limit is 461, and there is nothing to
    // check.
    if (second.right() + gap + second.width() > rows.right() - (first.left() - rows.left()) + 1)
        return;
    const QRectF next = RectOf(app, Cover("geo"));
    EXPECT_NEAR(next.top(), first.top(), 1);
    EXPECT_NEAR(next.left(), second.right() + gap, 1);
}

} // namespace

using Catalogue = OnPhoneAndTablet;
OZEL_RUN_ON_EVERY_SCREEN(Catalogue);

TEST_P(Catalogue, AFirstStartLeadsThroughTheOnBoardingToADownloadedBookThatReopensAtTheNextStart)
{
    app.skipsOnBoarding = false;
    app.Start();
    FinishOnBoarding(app);
    WaitForCatalogue(app);
    app.Screenshot("catalogue");
    EXPECT_TRUE(app.Sees(Text("Natur entdecken", "BookSelectionScreen")));
    ExpectTheNextBookBesideAShortSeries(app);
    app.Reach(Cover("chemie") + "/Announced");
    app.Screenshot("catalogue-end");
    // A book that is merely announced has nothing to delete and therefore no menu.
    EXPECT_FALSE(app.Sees(Cover("chemie") + "/Menu"));

    app.Tap(Cover("bio1") + "/Load");
    app.WaitFor(Text("Herunterladen", "PopUp"));
    app.Advance(0.5);
    app.Screenshot("download-size");
    // Kept as text, since the panel must later name the very size that the reader agreed to, with
    // the same rounding and unit.
    const QString asked = SizeIn(app.WaitFor(Text("MB", "PopUp"))->property("text").toString());
    app.Tap(Text("Herunterladen", "PopUp"));
    app.WaitFor("DownloadPanel/TotalBar");
    app.Screenshot("download-progress");
    EXPECT_EQ(SizeIn(app.WaitFor("DownloadPanel/TotalSize")->property("text").toString()), asked);
    app.WaitUntilGone("DownloadPanel/Title", 120);
    app.WaitUntilGone("BookLoadingPanel");
    // Nobody tapped the cover again: the book opens by itself once its download is finished.
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");
    app.Screenshot("opened-book");

    // The restart has to open the last book directly, without passing through the catalogue.
    app.Start();
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");
    ChooseFromSideMenu(app, "CatalogueEntry");
    WaitForCatalogue(app);
    EXPECT_TRUE(app.Sees(Cover("bio1") + "/Show"));
    app.Screenshot("catalogue-with-book");
}

namespace {

// The one file of the book that the tests let fail. It serves both as the path on the server and
// as the source of the partial file's name.
constexpr auto VIDEO = "/publications/bio1/content/required/content/zelle-video.mp4";

/// Taps the cover's button and answers the size question.
void StartDownload(Journey& app, const QString& button)
{
    app.Tap(Cover("bio1") + '/' + button);
    app.Tap(Text("Herunterladen", "PopUp"));
}

// Where the synchroniser writes a download of the sample server on its way in.
QString PartialFileOf(const Journey& app, const QString& path)
{
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5);
    // The first four bytes of the digest, read as a big-endian number and halved so that they fit
    // a non-negative int: 80 00 00 02 becomes 40 00 00 01, which is 1073741825. The result must
    // equal the number the app gives the download, or the full disk is set up at a path that is
    // never written.
    const int id = int(qFromBigEndian<quint32>(digest.constData()) >> 1);
    return app.DataDir() + QString("/data/download-%1.part").arg(id);
}

QStringList DownloadsOf(const Journey& app, const QString& directory)
{
    // The slashes on both sides keep a directory such as bio1 from also matching bio10.
    return app.server.DownloadedPaths().filter("/publications/" + directory + '/');
}

} // namespace

// Runs through the failures one after another on the same download, cancelling each time, so that
// every round after the first continues an interrupted one. The last run has no obstacle and must
// finish the book from what is already there.
TEST(CatalogueFailures, EachFailureOfADownloadHasItsOwnMessageAndARetryAndNothingDownloadedIsFetchedAgain)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);

    // Without a fault of the server, the disk is full.
    const std::pair<std::optional<Sample::Fault>, QString> cases[] = {
        {Sample::Fault::HttpError(404), "nicht gefunden"},
        {Sample::Fault::CutBody(), "während des Ladens abgebrochen"},
        {Sample::Fault::Stall(), "dauert gerade zu lange"},
        {std::nullopt, "nicht genug Speicherplatz"},
    };
    const QString fullDisk = PartialFileOf(app, VIDEO);
    for (const auto& [fault, message] : cases) {
        // For the full disk the partial file is made a link to /dev/full, where Linux answers
        // every write with the error for no space left.
        if (fault)
            app.server.FailDownload(VIDEO, *fault);
        else
            ASSERT_TRUE(QFile::link("/dev/full", fullDisk));
        // The cover says Load in the first round. After a cancelled failure it says Continue,
        // which the end of each round waits for.
        StartDownload(app, app.Sees(Cover("bio1") + "/Load") ? "Load" : "Continue");
        app.WaitFor(Text(message, "PopUp"), 60);
        app.Advance(0.5);
        app.Screenshot("download-failure");
        EXPECT_TRUE(app.Sees(Text("Wiederholen", "PopUp")));
        app.Tap(Text("Abbrechen", "PopUp"));
        app.WaitFor(Cover("bio1") + "/Continue");
    }

    app.server.ClearFaults();
    // Removes the link itself, so that the video can be written as an ordinary file again.
    QFile::remove(fullDisk);
    const QStringList before = DownloadsOf(app, "bio1");
    // The earlier downloads have been noted, so after this the server's record holds the last run
    // alone.
    app.server.ClearCalls();
    StartDownload(app, "Continue");
    app.WaitUntilGone("DownloadPanel/Title", 60);
    app.WaitUntilGone("BookLoadingPanel");
    // The video may come again because it was never completed. Any other file already noted must
    // have been kept, while files not fetched before are free to come now.
    for (const QString& path : DownloadsOf(app, "bio1"))
        EXPECT_TRUE(path == VIDEO || !before.contains(path)) << path.toStdString();
}

TEST(CatalogueFailures, AStalledDownloadContinuesAfterARestartAndTheBookOpensWithTheServerOff)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    app.server.FailDownload(VIDEO, Sample::Fault::Stall());
    StartDownload(app, "Load");
    // Makes sure that the restart falls into the middle of the download and not before or after
    // it.
    ASSERT_TRUE(app.StepUntil([&] { return app.server.IsStalling(); }));

    app.Start();
    app.server.ClearFaults();
    WaitForCatalogue(app);
    app.Screenshot("catalogue-interrupted");
    StartDownload(app, "Continue");
    app.WaitUntilGone("DownloadPanel/Title", 60);
    app.WaitUntilGone("BookLoadingPanel");
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");

    // Points the app to where no server answers. The setting is changed before Start, so the whole
    // run is without a server.
    app.options.settings["fileSync"]["release"]["uri"] = "http://127.0.0.1:9/";
    app.Start();
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");
    // The book is also opened from its cover, as the automatic reopening at the start could take
    // another way.
    ChooseFromSideMenu(app, "CatalogueEntry");
    app.Tap(Cover("bio1") + "/Show");
    app.WaitUntilGone("BookLoadingPanel");
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");
}

using FirstStartWithoutServer = OnPhoneAndTablet;
OZEL_RUN_ON_EVERY_SCREEN(FirstStartWithoutServer);

TEST_P(FirstStartWithoutServer, SaysSoOffersARetryAndLeavesAnEmptyCatalogueThatCanLoadTheBooks)
{
    app.options.settings["fileSync"]["release"]["uri"] = "http://127.0.0.1:9/";
    app.Start();
    app.WaitFor(Text("nicht erreichbar", "PopUp"), 60);
    app.Advance(0.5);
    app.Screenshot("catalogue-no-server");
    app.Tap(Text("Ja", "PopUp"));
    // The first entry is from the start, the second from the retry. Without waiting for the
    // second, the tap on Nein could come before the retry has failed and asked again.
    ASSERT_TRUE(app.StepUntil([&] { return app.log.Count("OnUpdateError exc : ") == 2; }));
    app.Tap(Text("Nein", "PopUp"));
    app.WaitFor("BookSelectionScreen/LoadBooks");
    app.Screenshot("catalogue-empty");
}

namespace {

constexpr auto BOOK_FOLDER = "/publications/bio1/content/required";

// Searches the calls backwards for the last download; base() turns the reverse iterator into one
// just behind it. With the calls download, download, question it points to the question. If there
// was no download it is the beginning, and all calls are searched.
bool AskedAfterTheLastDownload(const Sample::FileSyncServer& server, const QString& path)
{
    const std::vector<Sample::Call> calls = server.Calls();
    const auto lastDownload = std::ranges::find_if(calls | std::views::reverse, &Sample::Call::IsDownload).base();
    return std::any_of(lastDownload, calls.end(), [&](const Sample::Call& call) { return call.path == path; });
}

void Change(const Journey& app, const QString& servedPath, const QString& from, const QString& to)
{
    const QString path = app.ServedPath(servedPath);
    QString text = QString::fromUtf8(*Platform::ReadFile(path));
    // Guards against a sample text that no longer occurs, which would leave the file unchanged.
    // The assertion returns from this function only; the calling test goes on, marked as failed.
    // Where the text does occur, every occurrence is replaced.
    ASSERT_TRUE(text.contains(from));
    Platform::WriteFileAtomically(path, text.replace(from, to).toUtf8());
}

} // namespace

TEST_P(Catalogue, ANewVersionOfABookIsHintedAtInTheHeaderAndUpdatedFromItsCover)
{
    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");
    // Changed after the download, so the copy on the device is now older than the one on the
    // server.
    Change(app, "publications/bio1/content/required/content.json", "Zelle", "Die Zelle");

    app.Start();
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");
    app.WaitFor("Header/UpdateHint");
    app.Advance(1);
    app.Screenshot("book-update-hint");
    ChooseFromSideMenu(app, "CatalogueEntry");
    app.Tap(Cover("bio1") + "/Update");
    app.WaitFor(Text("Publikation wird aktualisiert", "DownloadPanel"));
    app.Tap(Text("Herunterladen", "PopUp"));
    app.WaitUntilGone("DownloadPanel/Title", 60);
    app.WaitUntilGone("BookLoadingPanel");
    EXPECT_FALSE(app.Sees("Header/UpdateHint"));
    // Looks into the file on the device, because a hint that has gone does not prove that the new
    // content has arrived.
    EXPECT_TRUE(QString::fromUtf8(*Platform::ReadFile(OZEL::IO::IOConfig::GetPublicationContentDataFilePath("bio1")))
                    .contains("Die Zelle"));

    ChooseFromSideMenu(app, "CatalogueEntry");
    EXPECT_FALSE(app.Sees(Cover("bio1") + "/Update"));
    EXPECT_TRUE(app.Sees(Cover("bio1") + "/Show"));
}

TEST_P(Catalogue, ANewListOfBooksIsOfferedInTheHeaderAndLoadedInItsPanel)
{
    app.Start();
    WaitForCatalogue(app);
    Change(app, "meta/meta.json", "\"Planet Erde\"", "\"Planet Erde – Neue Ausgabe\"");

    // The reader leaves the app and comes back.
    app.device.SetPaused(true);
    // The app needs a step while paused to notice the pause, otherwise there is no return to react
    // to.
    app.Step();
    app.device.SetPaused(false);
    app.Advance(2.5);
    // The button comes with a delay: 2.5 after the return it must still be missing, and it is
    // awaited after a further 1.
    EXPECT_FALSE(app.Sees("Header/UpdateButton"));
    app.Advance(1);
    app.WaitFor("Header/UpdateButton");
    // While a new list is waiting, loading a book first brings up a question about the list. Nein
    // leaves the offer in the header, where it is taken up next.
    app.Tap(Cover("geo") + "/Load");
    app.Tap(Text("Bücherliste aktualisiert", "PopUp"));
    app.Tap(Text("Nein", "PopUp"));
    app.Tap("Header/UpdateButton");
    app.Advance(0.5);
    app.Screenshot("catalogue-update-question");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitFor(Text("Neue Publikationen werden geladen", "UpdateBooks"));
    app.Screenshot("catalogue-update");
    app.WaitFor(Text("Planet Erde – Neue Ausgabe", Cover("geo")), 60);
    EXPECT_FALSE(app.Sees("Header/UpdateButton"));
}

namespace {

/// Lets a new list of books be found, as when the reader comes back to the app, and asks for it in the header.
void AskForNewListOfBooks(Journey& app)
{
    app.device.SetPaused(true);
    // As above, the step lets the app see the pause before it ends.
    app.Step();
    app.device.SetPaused(false);
    app.WaitFor("Header/UpdateButton", 10);
    app.Tap("Header/UpdateButton");
}

/// Lets a new list of books be found and loads it from the header.
void LoadNewListOfBooks(Journey& app)
{
    AskForNewListOfBooks(app);
    app.Tap(Text("Ja", "PopUp"));
    app.WaitFor(Text("Neue Publikationen werden geladen", "UpdateBooks"));
    // Waiting for the text to go is sound only after it has been seen; otherwise the wait could
    // end before the loading has begun.
    app.WaitUntilGone(Text("Neue Publikationen werden geladen", "UpdateBooks"), 60);
}

} // namespace

TEST(CatalogueChanges, ABookThatLeavesTheCatalogueAndComesBackDownloadsWholeAndOpens)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app, "geo");
    DownloadAndOpen(app, "geo");
    ChooseFromSideMenu(app, "CatalogueEntry");
    const QString catalogue = app.ServedPath("meta/meta.json");
    // The untouched bytes are kept, so that the list later comes back exactly as it was.
    const QByteArray withBook = *Platform::ReadFile(catalogue);

    auto withoutBook = nlohmann::ordered_json::parse(withBook.toStdString());
    auto& books = withoutBook["publications"];
    // The last argument is a projection: each entry is compared with geo by its directory, and the
    // match is erased.
    books.erase(std::ranges::find(books, "geo", [](const auto& book) { return book["directory"]; }));
    Platform::WriteFileAtomically(catalogue, QByteArray::fromStdString(withoutBook.dump()));
    LoadNewListOfBooks(app);
    app.WaitUntilGone(Cover("geo"));
    // A book that leaves the catalogue takes its folder on the device with it.
    EXPECT_FALSE(QFileInfo::exists(OZEL::IO::IOConfig::GetPublicationPath("geo")));

    Platform::WriteFileAtomically(catalogue, withBook);
    LoadNewListOfBooks(app);
    WaitForCatalogue(app, "geo");
    app.Screenshot("catalogue-book-back");
    // Without this, the first download of the book would already satisfy the check for
    // content.json at the end.
    app.server.ClearCalls();
    DownloadAndOpen(app, "geo");
    EXPECT_EQ(HeaderTitle(app), "Planet Erde");
    EXPECT_TRUE(app.server.DownloadedPaths().contains("/publications/geo/content/required/content.json"));
}

TEST_P(Catalogue, ABookIsDeletedFromItsMenuAndTheReadersOwnTermsStay)
{
    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");
    const QString ownTerms = OZEL::IO::IOConfig::GetUserDefinedDefinitionsFilePath("bio1");
    // Stands in for terms the reader has entered. The file must outlive the book's folder, which
    // is checked after the deletion.
    Platform::WriteFileAtomically(ownTerms, R"({"definitions": [{"id": "U1", "title": "Mein Begriff"}]})");
    ChooseFromSideMenu(app, "CatalogueEntry");

    app.Tap(Cover("bio1") + "/Menu");
    app.WaitFor(Text("Löschen", "ContextMenu"));
    // A tap near the lower right corner, beside the menu, must close the menu and do nothing else.
    app.TapAt({app.options.screen.size.width() - 20.0, app.options.screen.size.height() - 20.0});
    app.WaitUntilGone(Text("Löschen", "ContextMenu"));
    EXPECT_TRUE(app.Sees(Cover("bio1") + "/Show"));

    // A turned screen puts the button elsewhere: its menu does not stay behind.
    app.Tap(Cover("bio1") + "/Menu");
    app.WaitFor(Text("Löschen", "ContextMenu"));
    app.Advance(0.5);
    app.Screenshot("cover-menu");
    // The turn comes with the screenshot: the menu was open before it and must be closed after it.
    // The menu is therefore opened afresh below.
    EXPECT_FALSE(app.Sees(Text("Löschen", "ContextMenu")));

    app.Tap(Cover("bio1") + "/Menu");
    app.Tap(Text("Löschen", "ContextMenu"));
    app.WaitFor(Text("Natur entdecken 1", "PopUp"), 5); // The question names the book that goes.
    app.Advance(0.5);
    app.Screenshot("delete-question");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitFor(Cover("bio1") + "/Load");
    EXPECT_FALSE(QFileInfo::exists(OZEL::IO::IOConfig::GetPublicationPath("bio1")));
    EXPECT_TRUE(QFileInfo::exists(ownTerms));
    EXPECT_FALSE(app.Sees(Cover("bio1") + "/Menu"));
}

// Such a book still shows Load, but the tap leads to a message instead of the size question, and
// declining it must not start a download.
TEST(CatalogueLook, ABookForANewerAppSendsTheReaderToTheStore)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    app.Tap(Cover("physik") + "/Load");
    app.WaitFor(Text("neuere Version der App", "PopUp"));
    app.Tap(Text("Nicht jetzt", "PopUp"));
    app.WaitUntilGone("PopUp/Message");
    EXPECT_FALSE(app.Sees("DownloadPanel/Title"));
}

TEST(CatalogueLook, ABookKeepsItsOneViewModelThroughLaterVisitsOfTheCatalogue)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    // Asks the cover anew at each call, since the view may have been replaced between two visits;
    // the view model behind it must be the same object.
    const auto shown = [&] { return app.Get<OZEL::Views::PublicationCoverButtonView>(Cover("bio1"))->ViewModel(); };
    const auto first = shown();
    ChooseFromSideMenu(app, "AboutAppEntry");
    app.Advance(1);
    app.PressBack();
    WaitForCatalogue(app);
    app.Advance(1);

    EXPECT_EQ(shown(), first);
    // The app's own lookup and the selection made by the tap have to give that object too, or a
    // change would reach one place and not the other.
    EXPECT_EQ(OZEL::Meta::AppValues::GetPublicationViewModel("bio1"), first);
    app.Tap(Cover("bio1") + "/Load");
    app.WaitFor(Text("Herunterladen", "PopUp"));
    EXPECT_EQ(OZEL::Meta::AppValues::CURRENT_SELECTED_PUBLICATION(), first);
}

TEST(CatalogueFailures, AnUnreadableListOfBooksIsFetchedOnceMoreAndThenLeavesTheCatalogueEmpty)
{
    Journey app;
    // JSON that breaks off after an opening bracket: the server delivers it without error, and
    // only reading it fails.
    Platform::WriteFileAtomically(app.ServedPath("meta/meta.json"), R"({"publications": [)");
    app.Start();
    app.WaitFor("BookSelectionScreen/LoadBooks", 60);
    app.Advance(3);
    // One fetch at the start and one repetition. The time that passed before gives a third fetch
    // the chance to show itself.
    EXPECT_EQ(app.server.DownloadedPaths().count("/meta/meta.json"), 2);
    EXPECT_TRUE(app.Sees("BookSelectionScreen/LoadBooks"));
    EXPECT_TRUE(app.Items("PopUp").isEmpty() || !app.Sees("PopUp/Message"));
}

TEST(CatalogueFailures, ACancelBeforeTheSizeHasComeClosesThePanelAndLeavesTheBookAsItWas)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    // Everything the app asks about this book is left unanswered, the size included, so the panel
    // stays in its preparing state.
    app.server.SetFaults([](const Sample::Call& call) -> std::optional<Sample::Fault> {
        if (call.path.startsWith("/publications/bio1"))
            return Sample::Fault::Stall();
        return std::nullopt;
    });
    app.Tap(Cover("bio1") + "/Load");
    app.WaitFor("DownloadPanel/Preparing");
    app.Tap("DownloadPanel/CancelDownload");
    app.WaitUntilGone("DownloadPanel/Title");
    app.server.ClearFaults();
    // With the server answering again, time passes so that a late size could still raise its
    // question. It must not after the cancel.
    app.Advance(1);
    EXPECT_TRUE(app.Items("PopUp").isEmpty() || !app.Sees("PopUp/Message"));
    EXPECT_TRUE(app.Sees(Cover("bio1") + "/Load"));
}

TEST(CatalogueFailures, AListOfBooksThatCannotBeReadDeletesNoDownloadedBook)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");
    // Served in place of the list is a web page, such as a network's login page. It arrives
    // without an error but names no books.
    Platform::WriteFileAtomically(app.ServedPath("meta/meta.json"), "<html>Bitte anmelden</html>");

    app.Start();
    ChooseFromSideMenu(app, "CatalogueEntry");
    app.Tap("Header/UpdateButton");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitFor("BookSelectionScreen/LoadBooks", 60);
    // Unlike a readable list that lacks the book, an unreadable one says nothing about which books
    // have gone, so the folder must stay although the catalogue is empty.
    EXPECT_TRUE(QFileInfo(OZEL::IO::IOConfig::GetPublicationPath("bio1")).isDir());
}

TEST(CatalogueFailures, AListOfBooksCutOffByARestartIsRepairedAtTheNextStart)
{
    Journey app;
    // One cover picture never arrives, so the restart catches the first list half loaded.
    app.server.FailDownload("/meta/geo/cover.jpg", Sample::Fault::Stall());
    app.Start();
    ASSERT_TRUE(app.StepUntil([&] { return app.server.IsStalling(); }));
    app.Advance(1);

    app.Start();
    app.server.ClearFaults();
    // The incomplete list must not pass for a finished one: its loading begins again without being
    // asked for.
    app.WaitFor(Text("Verfügbare Publikationen werden geladen", "UpdateBooks"));
    WaitForCatalogue(app, "geo");
    EXPECT_TRUE(app.Sees(Cover("bio1") + "/Load"));
}

TEST(CatalogueLook, BackInTheAppABookLooksForItsNewVersion)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");
    // The check of the opening comes after the download's last file, and it must have its answer before the change.
    ASSERT_TRUE(app.StepUntil([&] { return AskedAfterTheLastDownload(app.server, BOOK_FOLDER); }));
    ASSERT_FALSE(app.Sees("Header/UpdateHint"));
    // Comes after the check made at the opening, so the hint can only stem from the return to the
    // app.
    Change(app, "publications/bio1/content/required/content.json", "Zelle", "Die Zelle");

    app.device.SetPaused(true);
    app.Step();
    app.device.SetPaused(false);
    app.Advance(9);
    // The return does not bring the hint at once: after 9 it is still missing, and it has to
    // appear within the next 5.
    EXPECT_FALSE(app.Sees("Header/UpdateHint"));
    app.WaitFor("Header/UpdateHint", 5);
}

TEST_P(Catalogue, ADownloadWhoseServerFallsSilentSaysItIsStartingThroughATurnAndStopsOnCancel)
{
    app.Start();
    WaitForCatalogue(app);
    // Silent from the answer to the size question on, or once the run knows its size and asks for its files.
    const Sample::FaultRule silences[] = {
        [](const Sample::Call&) -> std::optional<Sample::Fault> { return Sample::Fault::Stall(); },
        [](const Sample::Call& call) -> std::optional<Sample::Fault> {
            // The size is still answered under this rule; the list of links and the files
            // themselves are not.
            if (call.method == "getFileLinks" || call.IsDownload())
                return Sample::Fault::Stall();
            return std::nullopt;
        },
    };
    for (const Sample::FaultRule& silence : silences) {
        app.Tap(Cover("bio1") + (app.Sees(Cover("bio1") + "/Load") ? "/Load" : "/Continue"));
        app.WaitFor(Text("Herunterladen", "PopUp"));
        // Set while the question is open, since the size it shows must already have come. From
        // here on the run itself meets the silence.
        app.server.SetFaults(silence);
        app.Tap(Text("Herunterladen", "PopUp"));
        ASSERT_TRUE(app.StepUntil([&] { return app.server.IsStalling(); }));
        app.Advance(1);
        EXPECT_TRUE(app.Sees(Text("Das Herunterladen beginnt", "DownloadPanel/Preparing")));
        EXPECT_TRUE(app.Sees("DownloadPanel/Preparing/Spinner"));
        EXPECT_FALSE(app.Sees("DownloadPanel/TotalBar")) << "the progress and the wait at once";
        app.Screenshot("download-starting");
        // Checked again because the screenshot turns the screen, and the rebuilt panel must still
        // show the same state.
        EXPECT_TRUE(app.Sees(Text("Das Herunterladen beginnt", "DownloadPanel/Preparing")));

        app.Tap("DownloadPanel/CancelDownload");
        app.WaitUntilGone("DownloadPanel/Title", 5);
        app.server.ClearFaults();
        app.Advance(1);
        // Whether a cancelled run leaves anything to continue depends on how far it came, so both
        // buttons are accepted, and the next round taps the one that is there.
        ASSERT_TRUE(app.Sees(Cover("bio1") + "/Load") || app.Sees(Cover("bio1") + "/Continue"));
    }
    EXPECT_TRUE(app.Items("PopUp").isEmpty() || !app.Sees("PopUp/Message"));

    StartDownload(app, "Continue");
    app.WaitUntilGone("DownloadPanel/Title", 60);
    app.WaitUntilGone("BookLoadingPanel");
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");
}

TEST(CatalogueFailures, ANewListOfBooksWhoseServerFallsSilentBeforeItsFirstFileKeepsItsSpinner)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    Change(app, "meta/meta.json", "\"Planet Erde\"", "\"Planet Erde – Neue Ausgabe\"");
    AskForNewListOfBooks(app);
    // The size of the list comes; what the run asks after it does not.
    app.server.SetFaults([sized = false](const Sample::Call& call) mutable -> std::optional<Sample::Fault> {
        // The flag lives in the lambda between calls, and exchange returns its old value while
        // setting it. The first ordinary call finds false and is answered; the next finds true and
        // stalls. Downloads and requests for links stall from the start and leave the flag alone.
        if (call.IsDownload() || call.method == "getFileLinks" || std::exchange(sized, true))
            return Sample::Fault::Stall();
        return std::nullopt;
    });
    app.Tap(Text("Ja", "PopUp"));
    ASSERT_TRUE(app.StepUntil([&] { return app.server.IsStalling(); }));
    app.Advance(1);
    EXPECT_TRUE(app.Sees("UpdateBooks/Preparing"));
    EXPECT_FALSE(app.Sees("UpdateBooks/TotalBar")) << "a bar at nought that does not move";
    app.Screenshot("catalogue-update-silent");

    app.server.ClearFaults();
    // No further tap: once the server answers again, the waiting run has to finish by itself.
    app.WaitFor(Text("Planet Erde – Neue Ausgabe", Cover("geo")), 60);
}

TEST(CatalogueFailures, ARetryWaitsForItsFirstFileAsTheFirstRunDidAndFinishes)
{
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    app.server.FailDownload(VIDEO, Sample::Fault::HttpError(404));
    StartDownload(app, "Load");
    app.WaitFor(Text("nicht gefunden", "PopUp"), 60);

    // Set while the message is still open, so that the retry gets no answer from its very first
    // call.
    app.server.FailEverything(Sample::Fault::Stall());
    app.Tap(Text("Wiederholen", "PopUp"));
    ASSERT_TRUE(app.StepUntil([&] { return app.server.IsStalling(); }));
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Das Herunterladen beginnt", "DownloadPanel/Preparing")));
    EXPECT_FALSE(app.Sees("DownloadPanel/TotalBar")) << "the figures of the run that failed";

    app.server.ClearFaults();
    // The retry has to recover from the silence without the reader and then open the book like an
    // undisturbed download.
    app.WaitUntilGone("DownloadPanel/Title", 60);
    app.WaitUntilGone("BookLoadingPanel");
    EXPECT_EQ(HeaderTitle(app), "Natur entdecken");
}
