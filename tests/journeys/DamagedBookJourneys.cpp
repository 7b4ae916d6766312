/*
 * Runs the app as a reader would against damaged input: book files on the server, file names
 * inside the book's JSON, and files in the app's own data folder. Each journey writes the damage
 * before it starts the app, because the download and the start-up are what has to cope with it.
 * After that it opens the book, walks through the screens and returns to the catalogue. The
 * closing checks look at what is left: the cover's button, the files around the data folder, or
 * the bytes set aside.
 */
#include "app/content/io/IOConfig.h"
#include "platform/storage/Files.h"
#include "support/DamagedFiles.h"
#include "support/app/BookSteps.h"
#include "support/app/CatalogueSteps.h"
#include "support/app/ShellSteps.h"

#include <QDirIterator>

using namespace Testing;

namespace {

// Ends in a slash because the file names are appended to it as they are.
const QString REQUIRED = "publications/bio1/content/required/";

/// The files of the book that the app parses.
const QStringList PARSED{"content.json",
                         "definitions.json",
                         "imageTargets/imageTargets.json",
                         "imageTargets/targetMapping.json",
                         "content/zelle-video.srt",
                         "content/zelle-audio.srt",
                         "content/fotosynthese-video.json"};

// Edits the JSON as plain text and not through a parser, so a replacement lands in the file raw
// and may carry JSON escapes for the app to decode. The pairs are applied in order, each to every
// occurrence, so a later pair also sees what an earlier one has put in. The file has to exist on
// the server.
void Change(const Journey& app, const QString& file, const std::vector<std::pair<QString, QString>>& replacements)
{
    const QString path = app.ServedPath(REQUIRED + file);
    QString text = QString::fromUtf8(*Platform::ReadFile(path));
    for (const auto& [from, to] : replacements) {
        // A name that no longer occurs would leave the test checking nothing. The assertion ends
        // this function before the write, so the served file then stays as it was.
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
    }
    Platform::WriteFileAtomically(path, text.toUtf8());
}

/// Every file beside the data folder and below it, with its content.
std::map<QString, QByteArray> FilesOutside(const QString& dataDir)
{
    // Keyed by full path, so comparing two of these maps shows added, removed and changed files
    // alike.
    std::map<QString, QByteArray> files;
    // The folder that holds the data folder: for /tmp/x/data this is /tmp/x.
    const QDir around = QFileInfo(dataDir).dir();
    for (QDirIterator entry(around.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString path = entry.next();
        // The slash keeps a neighbour such as "data2" in the result; a bare prefix would drop it
        // along with the data folder.
        if (!path.startsWith(dataDir + '/'))
            files[path] = Platform::ReadFile(path).value_or("unreadable");
    }
    return files;
}

// Needs an open book and ends in the catalogue, so a screen that fails to open or cannot be left
// stops the journey here.
void VisitEveryScreenAndLeave(Journey& app)
{
    for (const char* tab : {"MediaButton", "GlossaryButton", "FavoritesButton", "LearningButton", "ScanButton"})
        ChooseBookScreen(app, tab);
    ChooseFromSideMenu(app, "CatalogueEntry");
    WaitForCatalogue(app);
}

class DamagedBook : public testing::TestWithParam<Damage> {
protected:
    Journey app;
};

// Picks the damages by name from the full list. A name that DamagedJson() does not have is passed
// over without an error, so a renamed damage drops out of this suite.
std::vector<Damage> SomeDamages()
{
    std::vector<Damage> some;
    for (const Damage& damage : DamagedJson()) {
        if (QByteArrayList{"empty", "cut off", "wrong types", "numbers beyond range", "deeply nested lists"}.contains(
                damage.name))
            some.push_back(damage);
    }
    return some;
}

// Test names may hold only letters, digits and underscores, so "cut off" becomes "cut_off".
INSTANTIATE_TEST_SUITE_P(, DamagedBook, testing::ValuesIn(SomeDamages()),
                         [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

} // namespace

TEST_P(DamagedBook, OpensWithWhatCanBeReadAndEveryScreenCanBeLeft)
{
    // All the parsed files get the same damage at once, so none of them can make up for another.
    for (const QString& file : PARSED)
        Platform::WriteFileAtomically(app.ServedPath(REQUIRED + file), GetParam().text);
    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");

    VisitEveryScreenAndLeave(app);
    // The cover still offers to show the book; after a deletion it would offer "/Load" instead.
    EXPECT_TRUE(app.Sees(Cover("bio1") + "/Show"));
}

TEST(HostileBook, NamesThatLeadOutOfTheBookReachNothingOutsideTheDataFolder)
{
    Journey app;
    const QString out = "../../../../../../../../outside.txt";
    Change(app, "content.json",
           {{"zelle-video.mp4", out},
            {"zelle-video.jpg", "/etc/passwd"},
            {"zelle-video.srt", R"(..\\..\\..\\..\\..\\outside.txt)"},
            {"zelle-audio.mp3", R"(zelle-audio.mp3\u0000.txt)"},
            {"zelle-audio.srt", out}});
    Change(app, "imageTargets/imageTargets.json", {{"seite-08.jpg", out}, {"seite-24.jpg", "/etc/hostname"}});
    // Gives the snapshot a file beside the data folder that could be overwritten or deleted. It
    // has to be written before the snapshot is taken, and both before the app starts.
    Platform::WriteFileAtomically(QFileInfo(app.DataDir()).dir().filePath("outside.txt"), "bleibt");
    const auto before = FilesOutside(app.DataDir());

    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");
    if (!app.Sees("MediaScreen"))
        ChooseBookScreen(app, "MediaButton");
    // Opens the two media whose file names were changed above, so that the names are used and not
    // just read.
    for (const char* title : {"Reise in die Pflanzenzelle", "Bausteine des Lebens"}) {
        app.Tap(Text(title));
        app.Advance(2);
        app.PressBack();
        app.Advance(1);
    }
    VisitEveryScreenAndLeave(app);
    // Deleting the book comes before the comparison, so files removed by the deletion are covered
    // as well.
    app.Tap(Cover("bio1") + "/Menu");
    app.Tap(Text("Löschen", "ContextMenu"));
    app.Tap(Text("Ja", "PopUp"));
    app.WaitFor(Cover("bio1") + "/Load");

    EXPECT_EQ(FilesOutside(app.DataDir()), before);
}

TEST(DamagedDataFolder, TheAppStartsWithWhatIsLeftAndFetchesTheRestAgain)
{
    using OZEL::IO::IOConfig;
    Journey app;
    // Breaks off inside a key, so no parser can read it to the end.
    const QByteArray damaged = R"({"publications": [{"directory": "bio1", "ti)";
    // The checks below pick files by their position in this list, so the order matters.
    const QStringList files{app.DataDir() + "/preferences.json", IOConfig::STORAGE_PATH() + "/filestorage.db3",
                            IOConfig::META_JSON_PATH(), IOConfig::GetUserDefinedDefinitionsFilePath("bio1")};
    for (const QString& file : files)
        Platform::WriteFileAtomically(file, damaged);

    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");
    VisitEveryScreenAndLeave(app);
    // The catalogue is fetched anew; the own terms wait where they are until a term is saved.
    EXPECT_EQ(Platform::ReadFile(files[0] + ".unreadable"), damaged);
    EXPECT_EQ(Platform::ReadFile(files[1] + ".unreadable"), damaged);
    EXPECT_EQ(Platform::ReadFile(files[3]), damaged);
}
