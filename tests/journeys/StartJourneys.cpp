/*
 * Covers how the program starts: the change from the splash to the main scene, a start on a device
 * that reports no dpi, and the command line's answer to wrong arguments. The first two run the app
 * inside the test and step it forward, while the last starts the built program as a process and
 * judges it by its exit code and error output.
 */
#include "app/scenes/App.h"
#include "platform/storage/Files.h"
#include "support/HttpServer.h"
#include "support/Paths.h"
#include "support/app/Journey.h"
#include "widgets/metrics/ScreenValues.h"

#include <QProcess>

#include <gmock/gmock.h>

using namespace Testing;

using StartUp = OnPhoneAndTablet;
OZEL_RUN_ON_EVERY_SCREEN(StartUp);

TEST_P(StartUp, TheSplashGivesWayToTheMainSceneAfterASecond)
{
    OZEL::StartApp();
    app.Advance(0.9);
    EXPECT_TRUE(app.Sees(Text("OZEL", "Splash")));
    app.Screenshot("splash");

    // 0.9 and 0.2 bracket the second: at 1.1 the main scene must be the only one loaded.
    app.Advance(0.2);
    EXPECT_THAT(Platform::SceneManager::Current().LoadedScenes(), testing::ElementsAre("Main"));
}

TEST(DeviceWithoutDpi, StartsWithoutWaitingForASlowServiceAndKeepsItsLateAnswer)
{
    HttpServer service;
    service.Answer({.body = R"([{"dpi":320}])", .holdAfter = 0});
    Journey app;
    app.device.EditTraits().dpi = 0;
    app.options.settings["remoteValues"]["url"] = service.Url("/api").toString().toStdString();

    app.Start();
    // The start has returned while the answer is still held back. The request must have arrived
    // before the answer is let go, which then sets the dpi to 320.
    ASSERT_TRUE(app.StepUntil([&] { return !service.Requests().empty(); }));
    service.Release();

    EXPECT_TRUE(app.StepUntil([] { return VONK::Library::UI::ScreenValues::DPI() == 320; }));
}

TEST(Program, NamesAMistakeInOneLineAndExitsWithTwo)
{
    const QTemporaryDir folder;
    const auto withSettings = [&](const QString& name, const QByteArray& content) {
        Platform::WriteFileAtomically(folder.filePath(name), content);
        return QStringList{"--settings", folder.filePath(name)};
    };
    // Arguments, and the word the message must name. Where a file holds the word secret, the
    // message has to name the file or key without repeating the value.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "colour"},
        {{"--screen", "big"}, "WIDTHxHEIGHT@DPI"},
        {{"--screen", "0x840@160"}, "0x840@160"},
        {{"--screen", "400x840@0"}, "400x840@0"},
        {{"--screen", "-400x840@160"}, "-400x840@160"},
        {{"--screen", "400x840@-420"}, "400x840@-420"},
        {{"--screen", "99999x840@160"}, "99999x840@160"},
        {{"--screen", "9999x9999@160"}, "9999x9999@160"},
        {{"--screen", "400x840@9000"}, "400x840@9000"},
        {{"--screen", "12x20@160"}, "12x20@160"},
        {{"--settings", folder.filePath("missing.json")}, "missing.json"},
        {withSettings("cut.json", R"({"piwik": {"token": "secret)"), "cut.json"},
        {withSettings("mode.json", R"({"buildMode": "FAST"})"), "buildMode"},
        {withSettings("key.json", R"({"fileSync": {"release": {"apiKey": "secret"}}})"), "fileSync.release.apiKey"},
        {withSettings("token.json", R"({"piwik": {"tokenAuth": ["secret"]}})"), "piwik.tokenAuth"},
        {withSettings("tracker.json", R"({"jsonTracker": {"url": "ftp://secret"}})"), "jsonTracker.url"},
    };
    for (const auto& [arguments, named] : cases) {
        QProcess program;
        program.start(BuildPath("bin/ozel"), arguments);
        // A program that accepted the arguments and kept running would fail here when the wait
        // runs out.
        ASSERT_TRUE(program.waitForFinished());
        const QByteArray message = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), 2) << named;
        EXPECT_TRUE(message.count('\n') == 1 && message.contains(named) && !message.contains("secret"))
            << message.data();
    }
}
