/*
 * Stores the active scene's name in the preferences and, once in a run, loads the stored scene
 * behind the loading screen. SceneSaver writes the key that SceneRestorer reads. A flag kept for
 * the run stops later restorers.
 */
#include "framework/scenes/SceneRestorer.h"

#include "framework/scenes/SceneLoader.h"
#include "platform/RunState.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Preferences.h"

using namespace Platform;

namespace {

constexpr auto LAST_SCENE_KEY = "lastLoadedSceneName";

struct RestorerState {
    bool sceneRestored = false;
};

bool IsInBuild(const QString& name)
{
    return std::ranges::any_of(SceneManager::Current().SceneFiles(),
                               [&](const QUrl& file) { return file.path().contains(name + ".qml"); });
}

} // namespace

void SceneSaver::Start()
{
    Preferences::Current().SetString(LAST_SCENE_KEY, SceneManager::Current().ActiveSceneName());
    Preferences::Current().Save();
}

void VONK::Library::SceneManagement::SceneRestorer::Start()
{
    bool& sceneRestored = PerRun<RestorerState>().sceneRestored;
    // The load name stays after a covered load, so a scene opened that way is not replaced by a
    // restore.
    if (sceneRestored || !SceneLoader::SceneNameToLoad().isEmpty())
        return;

    const QString remembered = Preferences::Current().GetString(LAST_SCENE_KEY);
    // The empty test comes first, since an empty name would match any .qml file.
    SceneLoader::Load(!remembered.isEmpty() && IsInBuild(remembered) ? remembered : _defaultSceneName,
                      SceneLoader::SceneLoadingMode::SingleScene,
                      SceneLoader::SceneLoadingStyle::LoadingScreenHardSwitch);
    sceneRestored = true;
}
