// Opens a book whose glossary has TERM_COUNT terms in the real app, on the glossary screen, and measures the main
// thread's working time: for the opening until the list shows, a keystroke in the search, a switch of the order, and
// each frame while the list scrolls. Prints them as one JSON line.
#include "app/content/io/IOConfig.h"
#include "app/content/state/DownloadState.h"
#include "app/glossary/screens/DefinitionsScreenController.h"
#include "app/scenes/App.h"
#include "app/shell/AppModeController.h"
#include "app/shell/onboarding/OnBoardingOverlayController.h"
#include "platform/Runtime.h"
#include "platform/device/SettableDevice.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <iostream>

using namespace Platform;
using namespace OZEL;

namespace {

// Measures processor time instead of elapsed time: the clock read here advances only while the
// calling thread runs, so waiting and the work of other threads stay out. main writes a generated
// glossary to a temporary data folder, starts the app and opens a book on it while the frame loop
// runs, with BusyUntil waiting for the list. Then it stops the loop and drives the frames by hand
// through OneFrame, for keystrokes, order switches and scrolling in turn. Find searches below
// TheScreen, which has to be set first.
double BusyMs()
{
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The main thread's working time until the condition holds, and then for one more frame.
double BusyUntil(const std::function<bool()>& done)
{
    const double start = BusyMs();
    for (const QDeadlineTimer deadline(120'000); !done();) {
        if (deadline.hasExpired())
            qFatal("The glossary did not get there");
        // Sleeps until an event comes, which costs no processor time. The condition and the
        // deadline are looked at only between these calls, so something such as the running frame
        // loop has to keep events coming.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return BusyMs() - start;
}

/// The change, the frame in which it shows, and what that frame leaves for the event loop.
double OneFrame(const std::function<void()>& change)
{
    const double start = BusyMs();
    change();
    FrameLoop::Current().Step();
    QCoreApplication::processEvents();
    return BusyMs() - start;
}

// Joins one of 20 beginnings to one of 10 endings, which makes 200 words possible. The generator
// comes by reference, so that each call moves it on.
QString Word(QRandomGenerator& random)
{
    static const QStringList starts{"Zell",   "Äpfel",  "Über",  "Öko",    "Blüte",   "Gewebe", "Mikro",
                                    "Foto",   "Kern",   "Licht", "Wasser", "Energie", "Nerv",   "Samen",
                                    "Wurzel", "Insekt", "Boden", "3D-",    "Eis",     "Yak"};
    static const QStringList ends{"kraft", "raum", "stoff", "bahn", "art", "teil", "form", "kreis", "lehre", "zahl"};
    return starts[random.bounded(starts.size())] + ends[random.bounded(ends.size())];
}

QByteArray Glossary(int count)
{
    // A fixed seed, so that runs of one build get the same terms and their figures can be
    // compared.
    QRandomGenerator random(7);
    Json chapters = Json::array();
    for (int chapter = 0; chapter < 24; ++chapter)
        chapters.push_back({{"title", "Kapitel über " + Word(random).toStdString()}});
    Json terms = Json::array();
    for (int index = 0; index < count; ++index) {
        QString description;
        while (description.size() < 200)
            description += Word(random) + (random.bounded(6) == 0 ? ". " : " ");
        terms.push_back({{"id", "t" + std::to_string(index)},
                         {"title", (Word(random) + ' ' + QString::number(index)).toStdString()},
                         {"description", description.left(200).toStdString()},
                         {"chapters", {random.bounded(24)}}});
    }
    return QByteArray::fromStdString(Json{{"chapters", chapters}, {"definitions", terms}}.dump());
}

SceneObject* TheScreen = nullptr;

template <class T>
T* Find()
{
    return TheScreen->GetComponentInChildren<T>(Inactive::Include);
}

/// To a tenth of a millisecond.
double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    // Takes the value at share times the count, capped at the last: 0.95 of 600 frames is index
    // 570, and a share of 1 of 10 keystrokes gives 10, which becomes 9, the slowest. The list must
    // not be empty.
    return std::round(10 * values[std::min(values.size() - 1, size_t(share * double(values.size())))]) / 10;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const int count = QCoreApplication::arguments().value(1).toInt();
    if (count <= 0) {
        std::cerr << "Usage: bench-glossary TERM_COUNT\n";
        return 2;
    }

    const QTemporaryDir data;
    SettableDevice device({400, 840}, 160);
    const SystemClock clock;
    Runtime runtime(device, clock, {.dataDir = data.path()});
    Preferences::Current().SetInt(Controllers::OnBoardingOverlayController::OnBoardingWasShownPPKey, 1);
    // The name has to match the book's directory further down, which ties the book to this file.
    const QString path = IO::IOConfig::GetPublicationDefinitionsFilePath("bench");
    QDir().mkpath(QFileInfo(path).path());
    WriteFileAtomically(path, Glossary(count));

    TheScreen = runtime.MainWindow().Screen();
    RegisterScenes();
    SceneManager::Current().Load("Main");
    FrameLoop::Current().SetTargetFrameRate(240);
    FrameLoop::Current().Start();
    BusyUntil(
        [] { return Find<Controllers::AppModeController>() && FrameLoop::Current().CurrentTimes().frameCount > 10; });

    auto book = std::make_shared<Meta::Publication>();
    book->directory = "bench";
    book->title = "Bench";
    book->scanModeRequired = false;
    book->mediaContentRequired = false;
    const auto viewModel = ViewModels::PublicationViewModel::Create(book);
    viewModel->SetContentState(ViewModels::DownloadState::DOWNLOADED);

    auto* screen = Find<Controllers::DefinitionsScreenController>();
    auto* list = screen->Object()->GetComponentInChildren<Controllers::DefinitionsListController>(Inactive::Include);
    // Read before the call, so that what ShowBookContent does before it returns counts too; the
    // result of BusyUntil alone would leave it out.
    const double start = BusyMs();
    Find<Controllers::AppModeController>()->ShowBookContent(viewModel, false);
    BusyUntil([&] { return list->HasRows() && list->IsActiveAndEnabled(); });
    const double open = BusyMs() - start;
    // From here on Step makes the frames, one for each OneFrame. With the loop still running, its
    // own frames could slip into a figure.
    FrameLoop::Current().Stop();

    std::vector<double> keystrokes;
    QString typed;
    for (const QString key : {"z", "e", "l", "l", "", "", "", "", "k", "r"}) {
        // An empty key is a backspace: the search goes z, ze, zel, zell, zel, ze, z, empty, k, kr.
        typed = key.isEmpty() ? typed.chopped(1) : typed + key;
        keystrokes.push_back(OneFrame([&] { screen->OnSearchInputChanged(typed); }));
    }
    // Empties the search without recording the time, so that switching and scrolling work on the
    // unfiltered list.
    OneFrame([&] { screen->OnSearchInputChanged({}); });

    std::vector<double> switches;
    for (int number : {2, 1, 2, 1})
        switches.push_back(
            OneFrame([&] { number == 2 ? screen->OnClickShowCollection2() : screen->OnClickShowCollection1(); }));

    std::vector<double> frames;
    SceneObject& content = *list->Scroller()->Content();
    // 300 frames of 37 add up to 11100, then 300 of -23 go back by 6900, which ends 4200 from the
    // start.
    for (int frame = 0; frame < 600; ++frame)
        frames.push_back(
            OneFrame([&] { content.SetAnchoredY(content.AnchoredPosition().y() + (frame < 300 ? 37 : -23)); }));

    std::cout << "{\"terms\": " << count << ", \"open_ms\": " << std::lround(open)
              << ", \"keystroke_ms\": " << Percentile(keystrokes, 1) << ", \"switch_ms\": " << Percentile(switches, 1)
              << ", \"scroll_frame_p95_ms\": " << Percentile(frames, 0.95) << "}\n";
}
