/*
 * Runs chains of startup steps written in QML and checks which steps began, in what order, and
 * which scene was opened at the end. A step notes its name and answers with success or failure, at
 * once or after a delay. The controller works through the groups of links, and the scene changer
 * picks one of three scenes from the result.
 */
#include "framework/startup/AppInitializeController.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Kavo::Utils;

namespace {

// Shared by the steps, which QML creates without any link to the fixture. Run has to clear it for
// each chain.
QStringList started;

class Step : public AppInitializer {
    Q_OBJECT
    Q_PROPERTY(bool fails MEMBER _fails)
    Q_PROPERTY(double seconds MEMBER _seconds)

    void Initialize() override
    {
        // Noted before the answer, so failing steps are listed too, and a step that is linked
        // twice appears twice.
        started.append(objectName());
        const auto answer = [this] { _fails ? emit failed(this, "no") : emit initialized(this); };
        if (_seconds > 0)
            CallAfter(_seconds, answer);
        else
            answer();
    }

    bool _fails = false;
    double _seconds = 0;
};

struct Startup : testing::Test {
    Startup() { qmlRegisterType<Step>("Steps", 1, 0, "Step"); }

    // Puts the given groups into the body of the controller. Links can name the steps ok, slow and
    // bad, which are declared beside it.
    void Run(const QByteArray& collections)
    {
        stage.Restart();
        // The messages are counted for each chain, so those of the one before must go.
        stage.log.Clear();
        started.clear();
        for (const char* scene : {"Success", "Continue", "Break"})
            stage.Register(scene, "SceneObject {}");
        stage.Load(R"(import Ozel.Framework; import Steps
            SceneObject {
                component Group: AppInitializerCollection {}
                component Link: AppInitializerCollectionLink {}
                Step { id: ok; objectName: "ok" }
                Step { id: slow; objectName: "slow"; seconds: 2 }
                Step { id: bad; objectName: "bad"; fails: true }
                AppInitialzedSceneChanger { appInitializeController: chain; sceneToLoadAfterInitSuccess: "Success"
                    sceneToLoadAfterInitFailedWithoutBreak: "Continue"; sceneToLoadAfterInitFailedWithBreak: "Break" }
                AppInitializeController { id: chain; )"
                   + collections + "} }");
    }

    static QString Scene() { return SceneManager::Current().ActiveSceneName(); }

    Stage stage;
};

} // namespace

// Without a break a failure lets the chain run on and leads to "Continue". With a break, a group
// that runs in parallel still starts its other steps, giving "bad ok", but the next group is not
// begun; a group that runs in sequence stops at "bad".
TEST_F(Startup, TheResultOfTheChainPicksTheScene)
{
    const std::tuple<QByteArray, QString, QString> cases[] = {
        {"", "", "Success"},
        {"Group {} Group { Link {} Link { appInitializer: ok } }", "ok", "Success"},
        {"Group { Link { appInitializer: bad } Link { appInitializer: ok } } Group { Link { appInitializer: slow } }",
         "bad ok slow", "Continue"},
        {"Group { parallelInit: false; Link { appInitializer: bad; breakInitOnFail: true } Link { appInitializer: ok } "
         "}",
         "bad", "Break"},
        {"Group { Link { appInitializer: bad; breakInitOnFail: true } Link { appInitializer: ok } }"
         "Group { Link { appInitializer: slow } }",
         "bad ok", "Break"},
        {"Group { parallelInit: false; Link { appInitializer: ok } Link { appInitializer: ok } }", "ok ok", "Success"},
    };
    for (const auto& [chain, steps, scene] : cases) {
        SCOPED_TRACE(chain.data());
        Run(chain);
        // Long enough for the slow step of 2 s.
        stage.Advance(3);
        EXPECT_EQ(started.join(' '), steps);
        EXPECT_EQ(Scene(), scene);
        EXPECT_EQ(stage.log.Count("Something went wrong on AppInitialize : "), steps.contains("bad") ? 3 : 0);
    }
}

TEST_F(Startup, TheSceneChangeWaitsForBothTheMinimumTimeAndTheSteps)
{
    Run("Group { Link { appInitializer: ok } }");
    // The one step answers at once, so what holds the scene back here is the minimum time, which
    // ends between step 55 and step 60.
    stage.Step(55);
    EXPECT_NE(Scene(), "Success");
    stage.Step(5);
    EXPECT_EQ(Scene(), "Success");

    Run("Group { parallelInit: false; Link { appInitializer: slow } Link { appInitializer: ok } }");
    // Here the minimum time is long over and the slow step is what counts. Its neighbour may not
    // start before it has answered; soon after 2 s the scene changes without a further wait.
    stage.Advance(1.9);
    EXPECT_EQ(started.join(' '), "slow");
    EXPECT_NE(Scene(), "Success");
    stage.Advance(0.2);
    EXPECT_EQ(Scene(), "Success");
}

#include "StartupTests.moc"
