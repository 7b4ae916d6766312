#include "ar/ARController.h"
#include "ar/vuforia/VuforiaInitializationErrorHandler.h"
#include "platform/storage/Files.h"
#include "support/PrintedPages.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using namespace VONK::AR;

namespace {

TEST(ARStartUp, OnlyTheLastCallbackIsCalledAndThenReadinessIsAnnounced)
{
    const QTemporaryDir folder;
    Photograph({}).save(folder.filePath("desk.jpg"));
    Stage stage({.camera = folder.filePath("desk.jpg")});
    stage.Load("import Ozel.AR; ARView {}");
    ARController& ar = *ARController::Instance();

    QStringList calls;
    QObject::connect(&ar, &ARController::arInitiated, [&] { calls << "ready"; });
    ar.Initialize([&] { calls << "replaced"; });
    ar.Initialize([&] { calls << "last"; });
    ASSERT_TRUE(stage.StepUntil([&] { return !ar.GetCameraTexture().isNull() && ar.IsInitialized(); }));
    ar.Initialize();
    ar.Initialize([&] { calls << "at once"; });

    EXPECT_THAT(calls, ElementsAre("last", "ready", "at once"));
    EXPECT_TRUE(ar.ExtendedTrackingEnabled());
    EXPECT_FALSE(ar.SetFlashlightEnabled(true));
    EXPECT_FALSE(ar.BacklightEnabled());
    EXPECT_THAT(stage.Items("ARCameraFocusSetter"), IsEmpty());
}

TEST(ARStartUp, WithoutACameraItFailsOnceAndNeverBecomesReady)
{
    Stage stage({.camera = "no such camera"});
    stage.Load("import Ozel.AR; ARView { VuforiaInitializationErrorHandler {} }");
    ARController& ar = *ARController::Instance();
    QStringList events;
    QObject::connect(&ar, &ARController::errorEvent, [&](const QString& error) { events << error; });
    QObject::connect(stage.Get<Vuforia::VuforiaInitializationErrorHandler>(),
                     &Vuforia::VuforiaInitializationErrorHandler::initializationError, [&] { events << "forwarded"; });
    stage.Step(10);

    EXPECT_THAT(events, UnorderedElementsAre("NO_CAMERA", "forwarded"));
    EXPECT_FALSE(ar.IsInitialized());
    EXPECT_FALSE(ar.CameraEnabled());
}

TEST(ARStartUp, WithoutAPlugInTheStandByReportsReadyAndOnlyLogs)
{
    Stage stage;
    stage.Load("import Ozel.AR; SceneObject { ARController { initializeOnStart: false } }");
    ARController& ar = *ARController::Instance();
    EXPECT_THAT(stage.log.Errors(), ElementsAre("No AR-PlugIn-Controller defined!"));
    EXPECT_FALSE(ar.IsInitialized());

    int ready = 0;
    QObject::connect(&ar, &ARController::arInitiated, [&] { ++ready; });
    ar.Initialize([&] { ++ready; });
    ar.LoadDataSet("book", true);

    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(stage.log.Contains("LoadDataSet : book / async : True --> but no ARControllerPlugin defined"));
    EXPECT_FALSE(ar.IsDataSetLoaded("book"));
    stage.Restart();
    EXPECT_EQ(ARController::Instance(), nullptr);
}

} // namespace
