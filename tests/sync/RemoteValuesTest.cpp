/*
 * Runs the step that asks a server for the DPI of a device which does not know its own. The
 * fixture describes such a device and points the settings at a local HTTP server; Start then loads
 * a scene with the step in it and counts its completions. The stage outlives each Start, so a test
 * can check what one start leaves for the next.
 */
#include "support/HttpServer.h"
#include "support/Stage.h"
#include "sync/remotevalues/ScreenValuesRemoteConfiguration.h"
#include "widgets/metrics/ScreenValues.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace VONK::RemoteValues;
using VONK::Library::UI::ScreenValues;

namespace {

class DpiStep : public testing::Test {
protected:
    DpiStep()
    {
        stage.device.EditTraits().dpi = 0;
        // The quotation mark in the model makes the request test cover JSON escaping as well.
        stage.device.EditTraits().model = R"(Tafel 10")";
        stage.options.settings["remoteValues"] = {{"url", server.Url("/api").toString().toStdString()},
                                                  {"apiToken", "token"}};
    }

    /// Starts the app anew, and the step in it.
    void Start(double maxWait = 100)
    {
        stage.Restart();
        stage.Load("import Ozel.Sync; SceneObject { SceneObject { RemoteDeviceValuesLoader { id: loader }\n"
                   "ScreenValuesRemoteConfiguration { remoteDeviceValuesLoader: loader; maxTimeWaitingForValues: "
                   + QByteArray::number(maxWait) + " } } }");
        completions = 0;
        // Taken before the step begins, so that a test can tell whether the step changed the scale
        // during this start.
        scaleAtStart = ScreenValues::DPIScaleFactor();
        stage.Get<ScreenValuesRemoteConfiguration>()->Initialize(&receiver, [this](auto*) { ++completions; });
    }

    HttpServer server;
    Stage stage;
    QObject receiver;
    int completions = 0;
    float scaleAtStart = 0;
};

TEST_F(DpiStep, StoresTheModelsDpiAndDoesNotAskAgain)
{
    server.Answer({.body = R"([{"dpi":652}])"});

    Start();
    ASSERT_TRUE(stage.StepUntil([&] { return completions == 1; }));

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + request.target, "POST/api/collections/get/Devices");
    EXPECT_EQ(request.body, R"({"filter":{"model":"Tafel 10\""},"limit":1,"simple":1})");
    EXPECT_EQ(request.Header("Authorization"), "Bearer token");
    EXPECT_EQ(ScreenValues::DPI(), 652);
    EXPECT_NE(ScreenValues::DPIScaleFactor(), scaleAtStart);

    // No step of the stage follows, so the completion must come from within Start, out of the
    // stored value.
    Start();
    EXPECT_EQ(completions, 1);
}

TEST_F(DpiStep, CompletesAtOnceWithAValidDpiOrWithoutAnAddress)
{
    stage.device.EditTraits().dpi = 160;
    Start();
    EXPECT_EQ(completions, 1);

    stage.device.EditTraits().dpi = 0;
    stage.options.settings.clear();
    Start();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(stage.log.Errors(), testing::IsEmpty());
}

TEST_F(DpiStep, AUselessAnswerStoresNothingAndLetsTheStartGoOn)
{
    // The flag tells whether the failure must be logged. An empty list, a null, a text or a
    // negative number only stores nothing, while an answer of the wrong shape or an error status
    // is a failure.
    const std::pair<HttpServer::Reply, bool> cases[] = {
        {{.body = "[]"}, false},   {{.body = "[null]"}, false},        {{.body = R"([{"dpi":"viel"}])"}, false},
        {{.body = "[401]"}, true}, {{.body = R"({"dpi":401})"}, true}, {{.body = R"([{"dpi":-1}])"}, false},
        {{.status = 401}, true},
    };
    for (const auto& [reply, isFailure] : cases) {
        server.Answer(reply);
        stage.log.Clear();
        Start();
        ASSERT_TRUE(stage.StepUntil([&] { return completions == 1; }));
        EXPECT_EQ(ScreenValues::DPI(), 0);
        EXPECT_EQ(stage.log.Contains("ScreenValuesRemote OnRemoteValuesFailed : "), isFailure) << reply.body.data();
    }
    // The log is cleared before each case, so this sees only the last one; the 401 status has to
    // stay at the end of the list.
    EXPECT_TRUE(stage.log.Contains("Error: 401 unauthorized"));
}

TEST_F(DpiStep, ALateAnswerOutlivesTheSceneAndServesTheNextStart)
{
    server.Answer({.body = R"([{"dpi":652}])", .holdAfter = 0});
    Start(1);
    // With a limit of 1, the step still waits at 0.9 and gives up by 1.1, while the server holds
    // its answer back.
    stage.Advance(0.9);
    EXPECT_EQ(completions, 0);
    stage.Advance(0.2);
    EXPECT_EQ(completions, 1);
    stage.Register("Next", "SceneObject {}");
    Platform::SceneManager::Current().Load("Next");
    stage.Step();

    // The request must have arrived before the release, or there would be no held answer to let
    // go.
    ASSERT_TRUE(stage.StepUntil([&] { return !server.Requests().empty(); }));
    server.Release();

    ASSERT_TRUE(stage.StepUntil([] { return ScreenValues::DPI() == 652; }));
    // The late value is stored, but it neither completes the step a second time nor changes the
    // scale of the running app.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ScreenValues::DPIScaleFactor(), scaleAtStart);
}

} // namespace
