/*
 * Checks how the build mode is chosen and what depends on it: log level, frame rate, visible
 * objects, labels and the check for a newer app version. Start restarts the stage and loads a
 * scene with the given settings, so anything that should come from the settings file must be set
 * before it. The update tests add a local HTTP server and trigger the check by taking the focus
 * away from the app. Requests, log entries and the dialog's state then show what the check did.
 */
#include "framework/build/AppSettings.h"
#include "framework/build/AppVersionChecker.h"
#include "framework/build/CustomDeviceSettings.h"
#include "support/HttpServer.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using VONK::Library::AppVersionChecker::AppVersionChecker;
using VONK::Library::Build::AppSettings;
using Mode = AppSettings::BuildMode;

namespace {

struct BuildModes : testing::Test {
    // The settings go into an AppSettings component on a child object, and the rest is placed
    // beside that object.
    void Start(const QByteArray& settings, const QByteArray& rest = {})
    {
        // Settings outlive their scene, so without a restart those of an earlier call would remain
        // in force.
        stage.Restart();
        stage.Load("import Ozel.Framework; SceneObject { SceneObject { AppSettings { " + settings + " } } " + rest
                   + "}");
    }

    Stage stage;
};

struct UpdateCheck : BuildModes {
    // Only TEST is given a branch. The server's address reaches the checker through the settings
    // file.
    void StartIn(const char* mode)
    {
        stage.options.settings = {{"buildMode", mode},
                                  {"versionServer", {{"url", server.Url().toString().toStdString()}}}};
        Start("", R"(SceneObject { AppVersionChecker { appName: "ozel"; dialogPanel: panel }
            AppVersionCheckerBranches { BranchInfo { buildMode: AppSettings.TEST; branch: "test" } }
            SceneObject { objectName: "Dialog"; PanelFadeAlpha { id: panel } } })");
        stage.Step();
    }

    void LoseFocus()
    {
        // The focus is given first so that there is one to lose; repeated calls would otherwise
        // change nothing.
        stage.device.SetFocused(true);
        stage.device.SetFocused(false);
    }

    HttpServer server;
};

} // namespace

TEST_F(BuildModes, TheSettingsFileBeatsTheSceneAndAStoredOverrideBeatsBoth)
{
    EXPECT_EQ(AppSettings::RuntimeBuildMode(), Mode::RELEASE);
    stage.options.settings = {{"buildMode", "DEVELOPMENT"}};
    Start("runtimeBuildMode: AppSettings.IAP");
    // A stored override does not touch the running app: the mode stays DEVELOPMENT until the next
    // start.
    AppSettings::SetOverrideRuntimeBuildMode(Mode::TEST);
    EXPECT_EQ(AppSettings::RuntimeBuildMode(), Mode::DEVELOPMENT);

    Start("");
    EXPECT_EQ(AppSettings::RuntimeBuildMode(), Mode::TEST);
    // The mode from the settings file stays readable beneath the override.
    EXPECT_EQ(AppSettings::SerializedRuntimeBuildMode(), Mode::DEVELOPMENT);
    EXPECT_TRUE(stage.log.Contains("BuildMode overwritten at runtime with buildMode : TEST"));

    // An override set in the scene wins even over the stored TEST.
    Start("useOverrideRuntimeBuildMode: true; overrideRuntimeBuildMode: AppSettings.DEBUG");
    EXPECT_EQ(AppSettings::RuntimeBuildMode(), Mode::DEBUG);

    AppSettings::DeleteOverrideRuntimeBuildMode();
    Start("");
    EXPECT_EQ(AppSettings::RuntimeBuildMode(), Mode::DEVELOPMENT);
}

TEST_F(BuildModes, OnlyTheFirstSettingsCountAndTheyOutliveTheirScene)
{
    Start("runtimeBuildMode: AppSettings.PREVIEW");
    // This scene brings settings of its own, which must give way: the mode stays PREVIEW and one
    // component is left.
    stage.Register("Next", "import Ozel.Framework; SceneObject { SceneObject { AppSettings {} } }");
    SceneManager::Current().Load("Next");
    stage.Step(2);
    EXPECT_EQ(AppSettings::RuntimeBuildMode(), Mode::PREVIEW);
    EXPECT_EQ(SceneManager::Current().FindComponents<AppSettings>().size(), 1u);
}

TEST_F(BuildModes, TheLogFilterFollowsTheMode)
{
    Start("");
    EXPECT_EQ(Log::Filter(), Log::Type::Warning);
    Start("runtimeBuildMode: AppSettings.TEST");
    EXPECT_EQ(Log::Filter(), Log::Type::Log);
    // The scene can assign its own log level to a mode; here it replaces the Warning that RELEASE
    // had above.
    Start(R"(buildModeLogLevels: [BuildModeLogLevel { buildMode: AppSettings.RELEASE; logType: "Error" }])");
    EXPECT_EQ(Log::Filter(), Log::Type::Error);
}

TEST_F(BuildModes, ScreensBorrowTheFrameRateAndGiveItBack)
{
    // The screen's rate is rounded to a whole number: 119.88 becomes the 120 expected below.
    stage.device.EditTraits().refreshRate = 119.88;
    Start("useNativeFrameRate: false; targetFrameRate: 50");
    EXPECT_EQ(FrameLoop::Current().TargetFrameRate(), 50);
    Start("");
    EXPECT_FALSE(Input::Current().MultiTouchEnabled());

    // Resetting without having changed anything must not write to the device.
    VONK::Utils::CustomDeviceSettings untouched;
    untouched.ResetToFormerValues();
    EXPECT_EQ(stage.device.sleepTimeoutWrites, 0);

    VONK::Utils::CustomDeviceSettings screen;
    screen.SetFrameRate(30);
    screen.SetSleepTimeout(SleepTimeouts::NEVER_SLEEP);
    screen.ResetToFormerValues();
    EXPECT_EQ(FrameLoop::Current().TargetFrameRate(), 120);
    EXPECT_EQ(stage.device.Requests().sleepTimeout, SleepTimeouts::SYSTEM_SETTING);
    // One write for setting the timeout and one for giving it back.
    EXPECT_EQ(stage.device.sleepTimeoutWrites, 2);

    // The static reset restores the default rate without the help of the object that changed it.
    screen.SetFrameRate(30);
    AppSettings::ResetToDefaultFrameRate();
    EXPECT_EQ(FrameLoop::Current().TargetFrameRate(), 120);
}

TEST_F(BuildModes, ObjectsAndLabelsFollowTheMode)
{
    // Disabler hides its object in the modes listed, and Enabler shows it in those alone. With
    // TEST current, an empty list hides nothing, and an Enabler for RELEASE stays hidden. The
    // replacer works on the labels below it and minds the case: #BUILDMODE# in the last text is
    // left alone.
    Start("runtimeBuildMode: AppSettings.TEST", R"(
        component Disabler: SceneObjectDisablerByBuildMode { selectedBuildModes: [AppSettings.TEST, AppSettings.IAP] }
        component Enabler: Disabler { disableMode: SceneObjectDisablerByBuildMode.EnableOnSelectedBuildModes }
        SceneObject { Disabler {} Text { text: "off here" } }
        SceneObject { Disabler { selectedBuildModes: [] } Text { text: "off elsewhere" } }
        SceneObject { Enabler {} Text { text: "on here" } }
        SceneObject { Enabler { selectedBuildModes: [AppSettings.RELEASE] } Text { text: "on elsewhere" } }
        SceneObject { RuntimeBuildmodeInfoTextfield {} RichLabel { width: 300; text: "a #BUILDMODE#" } }
        SceneObject { TextFieldBuildModeReplacer {}
            RichLabel { width: 300; text: "b #buildMode#" }
            Text { text: "c #buildMode# #BUILDMODE#" } })");
    EXPECT_THAT(Reader(stage).VisibleTexts(),
                testing::UnorderedElementsAre("off elsewhere", "on here", "a TEST", "b TEST", "c TEST #BUILDMODE#"));
}

TEST_F(UpdateCheck, AClosedDialogSilencesTheCheckUntilTheNextDay)
{
    server.Answer({.body = R"({"latestVersion": "9.04.0"})"});
    StartIn("TEST");
    auto* checker = stage.Get<AppVersionChecker>();
    const auto isOpen = [&] { return stage.Object("Dialog")->IsActive(); };

    LoseFocus();
    ASSERT_TRUE(stage.StepUntil(isOpen));
    // The parts are read as numbers, so "9.04.0" is shown as 9.4.0.
    EXPECT_EQ(checker->VersionText(), "New app version 9.4.0 is available!");
    // The path is made of the app's name and the branch assigned to the current mode.
    EXPECT_EQ(server.Requests().at(0).target, "/api/ozel/test/latest");

    // Closing the dialog remembers the day. The next loss of focus sends no request, and the time
    // that follows would let one show up.
    checker->CloseDialog();
    LoseFocus();
    stage.Advance(1);
    // Moves the clock on by 24 hours, which allows the check again. The older version in the new
    // answer opens no dialog but clears the remembered day.
    stage.clock.Advance(24 * 3600);
    server.Answer({.body = R"({"latestVersion": "0.9"})"});
    LoseFocus();
    ASSERT_TRUE(stage.StepUntil([] { return !Preferences::Current().HasKey("LatestVersionRejectedDate"); }));
    EXPECT_FALSE(isOpen());
    // One request from the first check and one from the next day; the silenced check in between
    // made none.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(UpdateCheck, WhatGoesWrongIsOnlyLogged)
{
    // A failed request, an answer that is not JSON, and two versions that cannot be read: one with
    // a single part and one with letters in it.
    const std::pair<HttpServer::Reply, QString> cases[] = {
        {{.status = 500}, "Error loading version '"},
        {{.body = "<html>"}, "Exception: "},
        {{.body = R"({"latestVersion": "9"})"}, "App version could not be parsed!"},
        {{.body = R"({"latestVersion": "9.0-beta"})"}, "App version could not be parsed!"}};
    StartIn("TEST");
    for (const auto& [reply, message] : cases) {
        // Several cases expect the same message, so an entry from the round before must not
        // satisfy the wait.
        stage.log.Clear();
        server.Answer(reply);
        LoseFocus();
        EXPECT_TRUE(stage.StepUntil([&] { return stage.log.Contains(message); }, 10)) << message.toStdString();
        EXPECT_FALSE(stage.Object("Dialog")->IsActive());
    }

    StartIn("DEBUG");
    // No branch is assigned to DEBUG, so the check ends with a log entry.
    LoseFocus();
    EXPECT_TRUE(stage.log.Contains("No branch for current build mode set."));

    StartIn("RELEASE");
    // In RELEASE the dialog is not merely closed: no such object is found.
    EXPECT_TRUE(stage.Items("Dialog").isEmpty());
}
