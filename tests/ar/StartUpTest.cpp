/*
 * Checks how the controller starts under different conditions: with a picture as camera, without a
 * camera, on a phone and without a plug-in. Each test builds its own stage, since the conditions
 * must be set before the scene is loaded. Signals and callbacks are collected in lists or
 * counters, so that their number and, where it matters, their order can be compared. The phone
 * test goes on to cover refocusing and the torch.
 */
#include "ar/ARController.h"
#include "ar/vuforia/VuforiaInitializationErrorHandler.h"
#include "platform/vision/camera/PictureCamera.h"
#include "support/PrintedPages.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using namespace VONK::AR;

namespace {

TEST(ARStartUp, OnlyTheLastCallbackIsCalledAndThenReadinessIsAnnounced)
{
    // Declared before the stage and so destroyed after it: the picture the camera reads outlives
    // the stage.
    const QTemporaryDir folder;
    Photograph({}).save(folder.filePath("desk.jpg"));
    Stage stage({.camera = folder.filePath("desk.jpg")});
    stage.Load("import Ozel.AR; ARView {}");
    ARController& ar = *ARController::Instance();

    QStringList calls;
    QObject::connect(&ar, &ARController::arInitiated, [&] { calls << "ready"; });
    // Only one callback is kept while initialization is pending; the next call replaces this one.
    ar.Initialize([&] { calls << "replaced"; });
    ar.Initialize([&] { calls << "last"; });
    ASSERT_TRUE(stage.StepUntil([&] { return !ar.GetCameraTexture().isNull() && ar.IsInitialized(); }));
    // Once ready, a call without a callback adds nothing and does not announce readiness again,
    // while the call after it runs its callback immediately.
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
    // The connections above were made before this, so the error raised while stepping reaches both
    // listeners. Ten steps leave room for a repeated error, which would show as an extra entry.
    stage.Step(10);

    EXPECT_THAT(events, UnorderedElementsAre("NO_CAMERA", "forwarded"));
    EXPECT_FALSE(ar.IsInitialized());
    EXPECT_FALSE(ar.CameraEnabled());
}

TEST(ARStartUp, APhoneHasATorchAndIsAskedToFocusAgainWhenItsCameraRestarts)
{
    // Counts the requests to focus and lets the test decide whether the torch works.
    struct FocusingCamera : Vision::PictureCamera {
        bool FocusContinuously() override { return ++requests > 0; }
        bool SetTorch(bool) override { return hasTorch; }
        int requests = 0;
        bool hasTorch = false;
    };
    Stage stage;
    stage.device.EditTraits().system = Platform::OperatingSystem::Android;
    stage.device.EditTraits().hasTorch = true;
    auto source = std::make_unique<FocusingCamera>();
    // Moving the unique_ptr leaves the camera where it is, so both references hold for as long as
    // the application keeps it.
    int& requests = source->requests;
    bool& cameraHasTorch = source->hasTorch;
    Vision::VisionApplication::Instance().UseCamera(std::move(source));
    Platform::SceneObject* view = stage.Load("import Ozel.AR; ARView {}");
    ARController& ar = *ARController::Instance();
    ASSERT_TRUE(stage.StepUntil([&] { return ar.IsInitialized(); }));
    ar.EnableTracking();

    // Discards the requests made during start-up.
    requests = 0;
    ar.StartCamera();
    stage.Advance(0.3);
    // The second start comes 0.3 after the first. Nothing is requested by 0.6, and after a further
    // 2 there is one request, not one for each start.
    ar.StartCamera();
    stage.Advance(0.3);
    EXPECT_EQ(requests, 0);
    stage.Advance(2);
    EXPECT_EQ(requests, 1);

    // The device claims a torch but the camera refuses it, so the controller must report it as
    // off.
    ar.SetBacklightEnabled(true);
    EXPECT_FALSE(ar.BacklightEnabled() || stage.device.Requests().torch)
        << "the camera could not, whatever the phone says";
    cameraHasTorch = true;
    ar.SetBacklightEnabled(true);
    EXPECT_TRUE(ar.BacklightEnabled() && stage.device.Requests().torch);
    // Destroying the view has to switch the torch off as well.
    view->DestroyImmediate();
    EXPECT_FALSE(stage.device.Requests().torch);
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
    // The signal and the callback add one each, and both come before any step is made. Their sum
    // is the 2 expected below.
    ar.Initialize([&] { ++ready; });
    ar.LoadDataSet("book", true);

    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(stage.log.Contains("LoadDataSet : book / async : True --> but no ARControllerPlugin defined"));
    EXPECT_FALSE(ar.IsDataSetLoaded("book"));
    // Ends the scene, after which the static instance must be gone as well.
    stage.Restart();
    EXPECT_EQ(ARController::Instance(), nullptr);
}

} // namespace
