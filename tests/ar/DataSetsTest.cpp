/*
 * Checks how data sets are found, loaded and unloaded, and what is reported on the way. The tests
 * write folders of pages and descriptions, load them through the fixture and compare the targets
 * that result. Faulty entries, unusual folder layouts, interrupted loads and a target made from an
 * image in memory are each covered. A load is expected to announce completion even when it yields
 * no targets, which is what the fixture's Load waits for.
 */
#include "ARTest.h"

using namespace Testing;
using namespace testing;

namespace {

using DataSets = ARTest;

// Six of the eight entries are unusable. Two are logged as files that are not there and four as
// targets that could not be created, while "good" and "deep" still load in their listed order.
TEST_F(DataSets, SkipWhatIsOfNoUseAndLoadTheRest)
{
    WritePage("book/good.jpg", 1);
    WritePage("book/more/deep.png", 2);
    WritePage("outside.jpg", 3);
    Write("book/empty.jpg", "");
    Write("book/corrupt.png", "\x89PNG but no more");
    QImage blank(600, 800, QImage::Format_RGB32);
    blank.fill(Qt::white);
    blank.save(Path("book/blank.jpg"));
    // The key is capitalized here and lower case in the other tests; both spellings are read.
    Write("book/imageTargets.json", R"({"Targets": [
        {"filename": "missing.jpg", "targetId": "a"}, {"filename": "good.jpg", "targetId": "good", "width": 0.7},
        {"filename": "empty.jpg", "targetId": "b"}, {"filename": "corrupt.png", "targetId": "c"},
        {"filename": "blank.jpg", "targetId": "d"}, {"filename": "../outside.jpg", "targetId": "e"},
        {"filename": "good.jpg", "targetId": "f", "width": 0}, {"filename": "more/deep.png", "targetId": "deep"}]})");

    // Both ways of loading must give the same targets, though they word the missing file
    // differently.
    for (const bool async : {true, false}) {
        SCOPED_TRACE(async);
        stage.log.Clear();
        QList<float> progress;
        // Serves as the connections' context. It is destroyed before the progress list at the end
        // of each round, which disconnects the lambda that refers to that list.
        const QObject listener;
        for (const auto event : {&ARController::arTargetsLoadingProgress, &ARController::arTargetsLoadedComplete})
            QObject::connect(ar, event, &listener, [&](const auto& info) { progress << info.progress; });
        Load("book/imageTargets.json", async);

        EXPECT_THAT(TargetIds(), ElementsAre("good", "deep"));
        // The height follows from the page's proportions of 700 by 990: 0.7 * 990 / 700 = 0.99.
        EXPECT_LT((ar->GetAllTrackableEventHandlers()[0]->TargetSize() - QVector2D(0.7f, 0.99f)).length(), 1e-4);
        EXPECT_EQ(stage.log.Count(async ? "image file does not exist" : "TargetImageFile not existing"), 2);
        EXPECT_EQ(stage.log.Count("Target could not be created"), 4);
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_EQ(progress.last(), 1);
        // Leaves no targets behind for the second round.
        ar->UnloadAllDataSets();
    }
}

// Without a JSON file the pictures are the targets, named after their files without the suffix:
// Page1.JPG gives "Page1". A path to the XML file uses the JSON beside it. Sets that yield
// nothing, even a folder that does not exist, still complete and count as loaded.
TEST_F(DataSets, EveryKindOfDescriptionCompletes)
{
    WritePage("folder/Page1.JPG", 1);
    Write("folder/notes.txt", "not a picture");
    WritePage("listed/a.jpg", 2);
    Write("listed/imageTargets.json", R"({"targets": [{"filename": "a.jpg", "targetId": "listed"}]})");
    WritePage("beside/b.png", 3);
    for (const char* name : {"listed", "beside", "compiled"})
        Write(QString(name) + "/imageTargets.xml", "<Database/>");
    Write("broken/imageTargets.json", "{\"targets\": [");
    Write("empty/imageTargets.json", "");
    QStringList errors;
    QObject::connect(ar, &ARController::errorEvent, [&](const QString& error) { errors << error; });

    const std::pair<QString, QStringList> cases[] = {
        {"folder", {"Page1"}}, {"listed/imageTargets.xml", {"listed"}}, {"beside", {"b"}}, {"compiled", {}},
        {"broken", {}},        {"empty/imageTargets.json", {}},         {"nowhere", {}}};
    for (const auto& [path, ids] : cases) {
        SCOPED_TRACE(path.toStdString());
        Load(path);
        EXPECT_EQ(TargetIds(), ids);
        EXPECT_TRUE(ar->IsDataSetLoaded(Path(path)));
        ar->UnloadDataSet(Path(path));
        EXPECT_FALSE(ar->IsDataSetLoaded(Path(path)));
    }
    // All seven loads together raise a single error.
    EXPECT_THAT(errors, ElementsAre("DATABASE_IS_NULL"));

    // Calls the controller directly because the fixture's Load would fail here: an unknown kind of
    // file brings no completion, so the counter stays at the seven cases.
    ar->LoadDataSet(Path("folder/notes.txt"), false);
    EXPECT_TRUE(stage.log.Contains("config file unknown"));
    EXPECT_EQ(completions, int(std::size(cases)));
}

TEST_F(DataSets, UnloadingStopsALoadAndRepeatingOneCreatesNothingTwice)
{
    for (int page = 0; page < 3; ++page)
        WritePage(QString("book/p%1.jpg").arg(page), page);
    // Stops after the first of the three targets exists, which leaves the load half done.
    const auto startLoad = [&] {
        ar->LoadDataSet(Path("book"), true);
        return stage.StepUntil([&] { return ar->ImageTargetsHolder()->ChildCount() == 1; });
    };

    ASSERT_TRUE(startLoad());
    ar->UnloadAllDataSets();
    // Gives an unfinished load time in which it would add its remaining targets.
    stage.Step(10);
    EXPECT_EQ(ar->ImageTargetsHolder()->ChildCount(), 0);

    ASSERT_TRUE(startLoad());
    // Repeats the load while the first is still running. The two together complete once.
    Load("book");
    stage.Step(10);
    EXPECT_EQ(completions, 1);

    // The set is loaded by now; loading it again completes but leaves the three targets as they
    // are.
    Load("book", false);
    EXPECT_EQ(ar->ImageTargetsHolder()->ChildCount(), 3);
}

TEST_F(DataSets, ATargetFromATextureIsRecognisedUntilItIsUnloaded)
{
    QStringList errors;
    QObject::connect(ar, &ARController::errorEvent, [&](const QString& error) { errors << error; });
    ar->SetContentRootTemplate(scene->property("marker").value<QQmlComponent*>());

    EXPECT_EQ(ar->AddImageTarget("set", QImage(), "none", true), nullptr);
    // The format is reported as an error, yet the target is created and can be recognised. No
    // width is given, and the result is the page's 700 pixels.
    const auto* handler = ar->AddImageTarget("set", PrintedPage(1).convertedTo(QImage::Format_RGBA8888), "own", true);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->TargetSize().x(), 700);
    EXPECT_THAT(errors, ElementsAre("Unsupported texture format used for id: own with format RGBA32\n"
                                    "Please use jpg or 24 bit png."));
    HoldUp(1);
    ASSERT_TRUE(Await("found own"));

    // A QPointer becomes null once its object is destroyed, so it can show after the unloading
    // that the content went with its target.
    const QPointer content = handler->ContentRoot();
    ar->UnloadImageTarget("set", "own");
    stage.Step();
    EXPECT_EQ(events.last(), "lost own");
    EXPECT_FALSE(content);
}

} // namespace
