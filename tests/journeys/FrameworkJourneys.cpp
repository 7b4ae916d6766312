/*
 * Checks parts of the framework around the books: the notice of a newer version, the loading
 * screen between two scenes, and the search for a safe area helper. The first two drive a whole
 * app, while the last needs no more than a stage with scenes loaded into it.
 */
#include "framework/debugging/ProjectSettingChecker.h"
#include "framework/scenes/SceneLoader.h"
#include "support/HttpServer.h"
#include "support/app/Journey.h"

#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre;

using TestBuild = OnPhoneAndTablet;
OZEL_RUN_ON_PHONE_AND_TABLET(TestBuild);

TEST_P(TestBuild, OffersTheNewerVersionAfterTheAppWasLeft)
{
    HttpServer versions;
    versions.Answer({.body = R"({"latestVersion": "9.1.0"})"});
    // The build mode and the address of the local server are set before the start, so the app
    // never runs with other values here.
    app.options.settings["buildMode"] = "TEST";
    app.options.settings["versionServer"]["url"] = versions.Url().toString().toStdString();
    app.Start();

    // Losing and regaining the focus stands for leaving the app and coming back.
    app.device.SetFocused(false);
    app.device.SetFocused(true);
    app.WaitFor(Text("New app version 9.1.0 is available!"));
    app.Advance(0.5);
    app.Screenshot("update-check");

    app.Tap("UpdateDialog/Download");
    EXPECT_THAT(app.device.openedUrls, ElementsAre(versions.Url("/apps/ozel/test/latest")));
    app.Tap("UpdateDialog/Close");
    app.WaitUntilGone("UpdateDialog");
}

TEST(LoadingScene, CoversAChangeOfScenesAndGoes)
{
    using VONK::Library::SceneManagement::SceneLoader;
    Journey app;
    app.Start();
    // The scene must be registered under its name before it can be loaded by it.
    app.Register("Next", "SceneObject { Text { text: 'Next' } }");

    SceneLoader::Load("Next", SceneLoader::SceneLoadingMode::SingleSceneAsync,
                      SceneLoader::SceneLoadingStyle::LoadingScreenWithShowHideAnimation);
    app.WaitFor("LoadingScreen");
    app.WaitFor(Text("Next"));
    app.Advance(0.5);
    // Matches the whole list, so the scene from the start must be gone too.
    EXPECT_THAT(Platform::SceneManager::Current().LoadedScenes(), ElementsAre("Next"));
}

TEST(SafeAreaChecker, FindsAHelperInAnyLoadedScene)
{
    Stage stage;
    stage.Load("import Ozel.Widgets; SceneObject { ProjectSettingCheckerSafeAreaHelper {} }");
    const auto* checker = stage.Get<VONK::Library::Utils::Debugging::ProjectSettingChecker>();
    EXPECT_FALSE(checker->Check());
    // The helper sits one level below the root, so looking at root objects alone would miss it.
    // The checker from the first scene is used again, so that scene has to stay loaded.
    stage.Load("import Ozel.Widgets; SceneObject { SceneObject { SafeAreaHelper {} } }");
    EXPECT_TRUE(checker->Check());
}
