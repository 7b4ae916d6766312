/*
 * Loads and unloads small scenes through SceneLoader and checks the order in which scenes appear,
 * vanish and are reported. The fixture writes the signals of the scene manager and of the loader
 * into one list, so the order between the two sources can be compared as well. A test starts a
 * load and hands the expected words to ExpectStory, which runs the stage until they can have
 * arrived. The last test covers the restorer, which depends on a scene name kept in the
 * preferences across restarts.
 */
#include "framework/scenes/SceneLoader.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::SceneManagement;
using enum SceneLoader::SceneLoadingMode;

namespace {

constexpr auto BLANK = SceneLoader::SceneLoadingStyle::Blank;
constexpr auto HARD = SceneLoader::SceneLoadingStyle::LoadingScreenHardSwitch;
constexpr auto ANIMATED = SceneLoader::SceneLoadingStyle::LoadingScreenWithShowHideAnimation;

struct SceneLoading : testing::Test {
    /// Starts in the scene "Old". From then on, `story` has +Name and -Name for each scene, and the loader's events.
    void Start(const QByteArray& old = "")
    {
        stage.Restart();
        stage.Register("Old", "import Ozel.Framework; SceneObject { " + old + " }");
        stage.Register("New", "import Ozel.Framework; SceneObject { SceneSaver {} }");
        // This scene has a restorer too, pointing back to "Old". Staying in "Default" therefore
        // shows that a second restorer in the same run does nothing.
        stage.Register("Default", "import Ozel.Framework; SceneObject { SceneRestorer { defaultSceneName: 'Old' } }");
        stage.Register("Loading", R"(import Ozel.Framework
            SceneObject { SceneLoader { panel: fade } SceneObject { objectName: "Cover"; PanelFadeAlpha { id: fade } } })");
        SceneManager::Current().Load("Old");
        // "Old" has to be in place before the connections are made, or the story would open with
        // +Old.
        stage.Step();

        story.clear();
        const auto* scenes = &SceneManager::Current();
        const auto* events = SceneLoader::Events();
        QObject::connect(scenes, &SceneManager::sceneLoaded, [this](const QString& name) { story << '+' + name; });
        QObject::connect(scenes, &SceneManager::sceneUnloaded, [this](const QString& name) { story << '-' + name; });
        QObject::connect(events, &SceneLoaderEvents::sceneLoaded, [this] { story << "loaded"; });
        QObject::connect(events, &SceneLoaderEvents::sceneUnloaded,
                         [this](const QString& name) { story << "unloaded:" + name; });
        QObject::connect(events, &SceneLoaderEvents::sceneLoaderRemoved, [this] { story << "removed"; });
    }

    // Waits for as many words as are expected, then one more second to catch surplus ones. "-Old
    // +New loaded" has two blanks, so the wait ends at the third word. An empty expectation would
    // still wait for one word, so silence has to be checked in another way.
    void ExpectStory(const QString& expected)
    {
        EXPECT_TRUE(stage.StepUntil([&] { return story.size() > expected.count(' '); }, 10));
        stage.Advance(1);
        EXPECT_EQ(std::exchange(story, {}).join(' '), expected);
    }

    // Declared before the stage and so destroyed after it, which keeps the list valid for signals
    // sent while the stage is torn down.
    QStringList story;
    Stage stage;
};

} // namespace

// With a hard switch the loading screen is gone before the new scene arrives; with the animation
// it stays until that scene is loaded and "removed" is sent. Additive modes leave "Old" alone, so
// -Old is missing there.
TEST_F(SceneLoading, EachModeAndStyleHasItsOrderOfEvents)
{
    const std::tuple<SceneLoader::SceneLoadingMode, SceneLoader::SceneLoadingStyle, QString> cases[] = {
        {SingleScene, BLANK, "-Old +New loaded"},
        {AdditiveSceneAsync, BLANK, "+New loaded"},
        {SingleScene, HARD, "-Old +Loading -Loading +New loaded removed"},
        {SingleSceneAsync, HARD, "-Old +Loading -Loading +New loaded removed"},
        {SingleSceneAsync, ANIMATED, "+Loading -Old +New loaded removed -Loading"},
        {AdditiveScene, ANIMATED, "+Loading +New loaded removed -Loading"},
    };
    for (const auto& [mode, style, expected] : cases) {
        Start();
        SceneLoader::Load("New", mode, style);
        ExpectStory(expected);
    }
}

TEST_F(SceneLoading, TheCoverComesBeforeTheChangeAndCanBeKept)
{
    Start();
    // The last argument leaves the cover up after the load, until RemoveSceneLoader is called.
    SceneLoader::Load("New", SingleSceneAsync, ANIMATED, false);
    stage.Advance(0.3);
    // The cover is still fading in after 0.3 s, and the old scene must not go before it is hidden.
    EXPECT_EQ(story.join(' '), "+Loading");
    ExpectStory("+Loading -Old +New loaded");
    EXPECT_TRUE(stage.Object("Cover")->IsActive());

    SceneLoader::RemoveSceneLoader();
    stage.Advance(0.3);
    // The fade out takes time as well, so nothing is reported yet.
    EXPECT_TRUE(story.isEmpty());
    ExpectStory("removed -Loading");
}

TEST_F(SceneLoading, UnloadsOnlyWhatIsLoaded)
{
    const std::pair<SceneLoader::SceneLoadingStyle, QString> cases[] = {
        {BLANK, "-Old unloaded:Old"},
        {HARD, "-Old +Loading unloaded:Old removed -Loading"},
        {ANIMATED, "+Loading -Old unloaded:Old removed -Loading"}};
    for (const auto& [style, expected] : cases) {
        Start();
        // "New" is not loaded, so this call must add no word, bring up no loading screen and not
        // disturb the unload that follows.
        SceneLoader::Unload("New", style);
        SceneLoader::Unload("Old", style);
        ExpectStory(expected);
    }
    EXPECT_THAT(stage.log.Errors(), testing::IsEmpty());
}

TEST_F(SceneLoading, AFailedLoadIsNotReportedAsLoaded)
{
    Start();
    // The plain load of a missing scene leaves no word at all. The animated one shows its cover
    // and takes it away again, without "loaded".
    SceneLoader::Load("Missing");
    SceneLoader::Load("Missing", AdditiveScene, ANIMATED);
    ExpectStory("+Loading removed -Loading");
    EXPECT_THAT(stage.log.Errors(),
                testing::Contains("The scene behind the loading screen could not be loaded: Missing"));
}

TEST_F(SceneLoading, ASceneThatCannotBeMadeIsNeverReportedAndASingleLoadOfItKeepsTheOldScenes)
{
    for (const auto mode : {SingleScene, AdditiveScene, SingleSceneAsync, AdditiveSceneAsync}) {
        for (const auto style : {BLANK, HARD}) {
            Start();
            // The text is valid QML, but its root is a plain Item and not a SceneObject, so no
            // scene can be made from it.
            stage.Register("Broken", "import QtQuick; Item {}");
            SceneLoader::Load("Broken", mode, style);
            stage.Advance(1);
            EXPECT_FALSE(story.contains("loaded")) << int(mode) << ' ' << story.join(' ').toStdString();
            // In the hard style the loading screen may already have replaced "Old", so this holds
            // for the blank style alone.
            if (style == BLANK) {
                EXPECT_EQ(SceneManager::Current().LoadedScenes().join(' '), "Old");
            }

            // A later load by someone else must not be taken for the one that failed, or "loaded"
            // would be sent for the wrong scene.
            SceneManager::Current().Load("New", LoadMode::Additive);
            stage.Advance(1);
            EXPECT_FALSE(story.contains("loaded")) << int(mode) << ' ' << story.join(' ').toStdString();
        }
    }
}

TEST_F(SceneLoading, WithoutAPanelAnAnimatedLoadSwitchesHard)
{
    Start();
    // Replaces the loading scene from Start with one whose loader has no panel. The screen still
    // comes before -Old, as in the animated style, but goes before +New, as in the hard one.
    stage.Register("Loading", "import Ozel.Framework; SceneObject { SceneLoader {} }");
    SceneLoader::Load("New", SingleScene, ANIMATED);
    ExpectStory("+Loading -Old -Loading +New loaded removed");
    EXPECT_TRUE(stage.log.Contains("You tried to load a scene in animated style, but no panel"));
}

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TEST_F(SceneLoading, TheOlderEntryPointStillLoads)
{
    Start();
    SceneLoader::LoadScene("New");
    ExpectStory("-Old +Loading -Loading +New loaded removed");
    SceneLoader::LoadScene("Old", true, SceneLoader::LoadingMode::LoadingScreenFadeInAndOut);
    ExpectStory("+Loading -New +Old loaded removed");
}

TEST_F(SceneLoading, TheRestorerReopensTheSavedSceneOrTheDefaultOnceInARun)
{
    // Stands for a new run of the program: restart, open "Old" with its restorer and see where
    // that leads.
    const auto restoredScene = [&] {
        Start("SceneRestorer { defaultSceneName: 'Default' }");
        stage.Advance(1);
        return SceneManager::Current().LoadedScenes().join(' ');
    };
    EXPECT_EQ(restoredScene(), "Default");

    // "New" contains a SceneSaver, which stores the name that the next run reopens.
    SceneLoader::Load("New");
    stage.Step();
    EXPECT_EQ(restoredScene(), "New");

    // No scene is registered under this name, so the restorer has to fall back to its default.
    Preferences::Current().SetString("lastLoadedSceneName", "Gone");
    EXPECT_EQ(restoredScene(), "Default");
}
