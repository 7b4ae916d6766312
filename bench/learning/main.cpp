// bench-learning CARD_COUNT: the real learning-card screens over one book whose glossary has that many terms in 50
// chapters, a fifth of them answered before. Prints one JSON line of main-thread times in milliseconds: opening the
// learning modes of all chapters (`modes_ms`), building the learning-system set and starting its session (`set_ms`),
// one answer with the next card (`answer_ms`, median and `answer_max_ms`, over `answered` answers), and writing the
// preferences that an answer changed (`save_ms`).
#include "app/content/ContentController.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/learning/screens/LearningCardsSelectionScreenController.h"
#include "framework/navigation/NavigationController.h"
#include "platform/Runtime.h"
#include "platform/device/SettableDevice.h"
#include "platform/storage/Files.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <iostream>

using namespace OZEL;
using namespace Platform;

namespace {

// Runs the learning screens in a small scene of their own and times single calls into their
// controllers. PutBook first stores the terms and earlier answers; main then loads the scene,
// hands the book to the ContentController and navigates to the chapter selection. The frame loop
// is not started: main makes its frames through step, which also moves the clock, so the app's
// time does not depend on the speed of the machine. Milliseconds wraps just the call to be
// measured, and the steps in between let animations and deferred work run outside the figures.
constexpr int CHAPTERS = 50;
constexpr int ANSWERS = 200;

// The glossary gets its content through the ContentController, which main fills once the scene is
// there.
constexpr auto SCENE =
    R"(import QtQuick; import Ozel.Content; import Ozel.Framework; import Ozel.Glossary; import Ozel.Learning; import Ozel.Platform; import Ozel.Shell
SceneObject {
    ServiceRegistry { instances: [nc, popUps.controller] }
    ContentController { id: content }
    GlossaryController { id: glossary; contentController: content }
    SceneObject {
        placement: SceneObject.Fill
        NavigationController { id: nc; autoRegisterNavigationScreens: true }
        LearningCardsScreen { id: learning; glossary: glossary }
    }
    PopUps { id: popUps }
})";

void PutBook(int cards)
{
    QJsonArray chapters;
    for (int chapter = 0; chapter < CHAPTERS; ++chapter)
        chapters.append(QJsonObject{{"title", "Kapitel " + QString::number(chapter + 1)}});
    QJsonArray definitions;
    QJsonObject known;
    for (int number = 0; number < cards; ++number) {
        const QString id = "term-" + QString::number(number);
        // The terms go round the chapters, so 5000 of them put 100 into each of the 50.
        definitions.append(QJsonObject{{"id", id},
                                       {"title", "Begriff " + QString::number(number)},
                                       {"description", "Eine Erklärung, die ein paar Zeilen lang ist."},
                                       {"chapters", QJsonArray{number % CHAPTERS}}});
        // Terms 0, 5, 10, 15 and 20 get 0, 1, 2, 3 and 0 again, so the four values are spread
        // evenly. As 50 is a multiple of 5, these terms all lie in the chapters with index 0, 5,
        // 10 and so on up to 45.
        if (number % 5 == 0)
            known.insert(id, number % 4);
    }
    WriteFileAtomically(IO::IOConfig::GetPublicationDefinitionsFilePath("buch"),
                        QJsonDocument(QJsonObject{{"chapters", chapters}, {"definitions", definitions}}).toJson());
    Preferences::Current().SetString("DEFINITIONS_KNOWN_KEY", QJsonDocument(known).toJson(QJsonDocument::Compact));
}

// Elapsed time of the call alone: what the work puts off to a later event or frame is not in it.
double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

template <class T>
T* Find(QObject* root)
{
    return root->findChild<T*>();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    const int cards = argc > 1 ? QString(argv[1]).toInt() : 5000;

    // Declared before the runtime, so that the folder is removed only after the runtime is gone.
    const QTemporaryDir folder;
    SettableDevice device({400, 840}, 160);
    SteppedClock clock;
    Runtime runtime(device, clock, {.dataDir = folder.filePath("data"), .appVersion = "1.0.0"});
    runtime.MainWindow().show();
    const auto step = [&](int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            QCoreApplication::processEvents();
            // Moved on before the frame, so that the frame sees the new time. 60 frames make one
            // second for the app, and the 30 around an answer half a second.
            clock.Advance(1.0 / 60);
            FrameLoop::Current().Step();
        }
    };

    // Goes after the runtime, whose data folder and preferences it writes to, and before the
    // book's content is initialised.
    PutBook(cards);
    const QString scene = folder.filePath("Learning.qml");
    WriteFileAtomically(scene, SCENE);
    SceneManager::Current().Register("Learning", QUrl::fromLocalFile(scene));
    SceneManager::Current().Load("Learning", LoadMode::Additive);
    step();
    QObject* root = SceneManager::Current().SceneRoot("Learning");

    auto publication = std::make_shared<Meta::Publication>();
    publication->directory = "buch";
    publication->title = "Ein Buch";
    auto book = ViewModels::PublicationViewModel::Create(publication);
    Meta::AppValues::PublicationViewModels() = {book};
    Meta::AppValues::SetSelectedPublicationViewModel(book);
    Find<Controllers::ContentController>(root)->InitBookContent(book);
    auto* screen = Find<Controllers::LearningCardsSelectionScreenController>(root);
    Find<VONK::Library::Navigation::NavigationController>(root)->NavigateTo(
        screen->Object()->GetComponent<VONK::Library::Navigation::NavigationScreen>(), {}, true, false);
    step(60);

    auto* pool = Find<Controllers::LearningCardsChapterSelectionController>(root);
    auto* modes = Find<Controllers::ChapterCollectionLearningModeSelection>(root);
    auto* card = Find<Controllers::LearningCardController>(root);
    const double modesMs = Milliseconds([&] { pool->SelectAllChapters(); });
    step(60);
    const double setMs = Milliseconds([&] { modes->OnClickLearnModeLearingSystem(); });
    step(60);

    std::vector<double> answers;
    double saveMs = 0;
    for (int answer = 0; answer < ANSWERS; ++answer) {
        card->OnClickLearningCard();
        step(30);
        // Answers 0, 3, 6 and so on up to 198 are given as not known, which makes 67 of the 200,
        // against 133 known.
        answers.push_back(
            Milliseconds([&] { answer % 3 ? card->OnClickButtonKnowIt() : card->OnClickButtonKnowItNot(); }));
        // Saves after each answer but outside its time, so that changes do not pile up over the
        // run; the slowest save is kept.
        saveMs = std::max(saveMs, Milliseconds([] { Preferences::Current().Save(); }));
        step(30);
    }
    // Sorted for the output: of 200 values, index 100 is printed as the median and the last one as
    // the maximum.
    std::ranges::sort(answers);
    // Asked of the set itself, so the output tells how many definitions it holds as checked, which
    // need not equal ANSWERS.
    const auto answered = Find<Controllers::LearningCardsScreenController>(root)->Set()->DefinitionsChecked().size();
    std::cout << QJsonDocument(QJsonObject{{"cards", cards},
                                           {"answered", static_cast<int>(answered)},
                                           {"modes_ms", modesMs},
                                           {"set_ms", setMs},
                                           {"answer_ms", answers[answers.size() / 2]},
                                           {"answer_max_ms", answers.back()},
                                           {"save_ms", saveMs}})
                     .toJson(QJsonDocument::Compact)
                     .toStdString()
              << std::endl;
    return 0;
}
