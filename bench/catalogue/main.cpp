// Loads the Main scene over a catalogue of BOOK_COUNT books that is on disk already, as at any start after the first,
// and prints how long it took from the load until the catalogue's rows were drawn with all their covers.
#include "app/catalogue/selection/BookSelectionController.h"
#include "app/catalogue/update/UpdateBooksController.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/scenes/App.h"
#include "app/shell/onboarding/OnBoardingOverlayController.h"
#include "platform/Runtime.h"
#include "platform/device/SettableDevice.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

using namespace Platform;
using OZEL::IO::IOConfig;

namespace {

// Fills a temporary data folder with a made-up catalogue, then times how long the app's main scene
// takes over it. The entries built here go into the catalogue's JSON, and PutCatalogue adds the
// cover files and preferences. That has to happen after the Runtime exists, whose data folder is
// the temporary one, and before the scene loads. Two flags end the wait: the loop in main raises
// built once there are rows, and the frameSwapped handler raises drawn at a later frame, when no
// cover is missing.
Json Entry(int number, const QString& directory)
{
    Json book;
    book["directory"] = directory.toStdString();
    book["title"] = QString("Buch %1").arg(number).toStdString();
    book["shortInfo"] = "Sekundarstufe I";
    book["color"] = "2E7D32";
    book["imageFileName"] = "cover.jpg";
    // Four books of five share a series.
    if (number % 5 != 0) {
        // Books 1 to 4 form reihe-0 as Band 1 to 4, book 5 stands alone, and books 6 to 9 form
        // reihe-1.
        book["seriesInfo"]["seriesId"] = QString("reihe-%1").arg(number / 5).toStdString();
        book["seriesInfo"]["seriesTitle"] = QString("Reihe %1").arg(number / 5).toStdString();
        book["seriesInfo"]["color"] = "00695C";
        book["seriesInfo"]["publicationTitle"] = QString("Band %1").arg(number % 5).toStdString();
    }
    return book;
}

// A catalogue as a finished update leaves it, with covers taken from the sample books in turn.
void PutCatalogue(int count, const QString& sampleCovers)
{
    const QStringList covers = QDir(sampleCovers).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (covers.isEmpty())
        qFatal("No sample covers");
    Json catalogue;
    catalogue["publications"] = Json::array();
    for (int number = 1; number <= count; ++number) {
        // Padded to three digits, so 7 gives book007 and 1000 gives book1000. The name is used for
        // the entry, the cover's folder and the content state alike.
        const QString directory = QString("book%1").arg(number, 3, 10, QChar('0'));
        catalogue["publications"].push_back(Entry(number, directory));
        const QString cover = IOConfig::META_PATH() + '/' + directory + "/cover.jpg";
        // QFile::copy creates no folders, so the cover's folder has to be there first.
        QDir().mkpath(QFileInfo(cover).path());
        QFile::copy(sampleCovers + '/' + covers[number % covers.size()] + "/cover.jpg", cover);
        Preferences::Current().SetString(directory + "_ContentState", "NOTHING_LOADED");
    }
    WriteFileAtomically(IOConfig::META_JSON_PATH(), QByteArray::fromStdString(catalogue.dump()));
    Preferences::Current().SetString(OZEL::Controllers::UpdateBooksController::BOOKS_UPDATE_STATE_KEY, "UpdateValid");
    Preferences::Current().SetInt(OZEL::Controllers::OnBoardingOverlayController::OnBoardingWasShownPPKey, 1);
    Preferences::Current().Save();
}

// True for an empty list as well, which is why the handler in main asks only once built is set.
bool AllCoversShown()
{
    const auto& books = OZEL::Meta::AppValues::PublicationViewModels();
    return std::ranges::all_of(books, [](const auto& book) { return !book->Image().isNull(); });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int count = arguments.value(2).toInt();
    // A missing or unreadable count has become 0 by now, so it ends here too.
    if (arguments.size() != 3 || count <= 0) {
        std::cerr << "Usage: bench-catalogue SAMPLE_COVERS_FOLDER BOOK_COUNT\n";
        return 2;
    }

    const QTemporaryDir data;
    SettableDevice device({400, 840}, 160);
    const SystemClock clock;
    Runtime runtime(device, clock, {.dataDir = data.path()});
    PutCatalogue(count, arguments[1]);
    runtime.MainWindow().show();

    OZEL::RegisterScenes();
    bool built = false;
    bool drawn = false;
    // Declared after the flags and the runtime, so it is destroyed first and ends the connection
    // while the flags that the handler writes still exist.
    const QObject listener;
    QObject::connect(&runtime.MainWindow(), &QQuickWindow::frameSwapped, &listener,
                     [&] { drawn = built && AllCoversShown(); });

    QElapsedTimer timer;
    timer.start();
    SceneManager::Current().Load("Main");
    FrameLoop::Current().Start();
    for (const QDeadlineTimer deadline(60'000); !drawn;) {
        if (deadline.hasExpired())
            qFatal("The catalogue was not drawn");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Looked at after the events of a pass, so a frame swapped in the pass that brought the
        // rows does not count yet.
        if (!built) {
            const auto found = SceneManager::Current().FindComponents<OZEL::Controllers::BookSelectionController>();
            built = !found.empty() && found.front()->SeriesRows().size() > 0
                    && found.front()->Object()->IsActiveInHierarchy();
        }
    }
    std::cout << "drawn_ms=" << timer.elapsed() << '\n';
}
