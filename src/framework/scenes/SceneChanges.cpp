/*
 * Carries out pending scene changes as coroutines that wait for the scene manager frame by frame.
 * SceneLoader fills the shared Pending, and its component starts one of these routines from the
 * loading scene. A covered load removes the old scenes if asked to, loads the new one, raises
 * sceneLoaded on success and then lets the loading screen go.
 */
#include "framework/scenes/SceneChanges.h"

#include "platform/Log.h"
#include "platform/RunState.h"

using namespace Platform;

namespace VONK::Library::SceneManagement::SceneChanges {

namespace {

using Mode = SceneLoader::SceneLoadingMode;

bool IsSingle(Mode mode)
{
    return mode == Mode::SingleScene || mode == Mode::SingleSceneAsync;
}

bool IsImmediate(Mode mode)
{
    return mode == Mode::SingleScene || mode == Mode::AdditiveScene;
}

QStringList OldScenes()
{
    // The loading scene is left out, so that the cover stays up while the rest is unloaded.
    QStringList scenes = SceneManager::Current().LoadedScenes();
    scenes.removeAll(LOADING_SCENE);
    return scenes;
}

Routine Completion(SceneManager::Operation operation)
{
    // A null operation counts as finished, so callers need not test for one.
    while (operation && !operation->isDone)
        co_await EndOfFrame();
}

Routine RemoveOldScenes()
{
    // The list is a snapshot, worked from its end with one unload at a time.
    for (QStringList scenes = OldScenes(); !scenes.isEmpty(); scenes.removeLast())
        co_await Completion(SceneManager::Current().Unload(scenes.last()));
}

bool ReportLoaded(const SceneManager::Operation& operation)
{
    const bool loaded = operation && !operation->failed;
    if (loaded)
        emit SceneLoader::Events()->sceneLoaded();
    return loaded;
}

Routine LoadAndReport(Mode mode)
{
    const QString name = Current().sceneNameToLoad;
    const SceneManager::Operation operation = StartLoad(name, mode);
    // An immediate load too is made only at the start of the next frame, and may fail there.
    co_await Completion(operation);
    if (!ReportLoaded(operation))
        Log::Error("The scene behind the loading screen could not be loaded: " + name);
}

void ReportRemoved()
{
    emit SceneLoader::Events()->sceneLoaderRemoved();
}

} // namespace

// The operation is taken by value, because the coroutine outlives the call that started it.
Routine ReportLoad(SceneManager::Operation operation)
{
    co_await Completion(operation);
    ReportLoaded(operation);
}

Pending& Current()
{
    return PerRun<Pending>();
}

SceneManager::Operation StartLoad(const QString& name, Mode mode)
{
    const LoadMode loadMode = IsSingle(mode) ? LoadMode::Single : LoadMode::Additive;
    SceneManager& scenes = SceneManager::Current();
    return IsImmediate(mode) ? scenes.Load(name, loadMode) : scenes.LoadInBackground(name, loadMode);
}

void HidePanelThen(void (*call)())
{
    Navigation::Panel* panel = Current().panel;
    // Dropping the earlier connection keeps a second request from making two calls. The receiver
    // is the events object, which outlives the loader's component. The panel must exist; callers
    // test for it.
    QObject::disconnect(panel, &Navigation::Panel::hideCompleted, SceneLoader::Events(), nullptr);
    QObject::connect(panel, &Navigation::Panel::hideCompleted, SceneLoader::Events(), call, Qt::SingleShotConnection);
    panel->Hide();
}

Routine LoadBehind()
{
    co_await EndOfFrame();
    Mode mode = Current().mode;
    if (IsSingle(mode))
        co_await RemoveOldScenes();
    co_await EndOfFrame();

    // The loading scene has to stay until its panel has gone.
    if (Current().IsAnimated())
        mode = IsImmediate(mode) ? Mode::AdditiveScene : Mode::AdditiveSceneAsync;
    // In the animated style SingleSceneAsync has become AdditiveSceneAsync here. The old scenes
    // were unloaded above, so the new one is still alone once the loading scene goes.
    co_await LoadAndReport(mode);
    if (Current().autoRemoveSceneLoader)
        SceneLoader::RemoveSceneLoader();
}

Routine UnloadBehind()
{
    co_await EndOfFrame();
    const QString name = Current().sceneNameToUnload;
    // After a hard switch it has gone already.
    if (SceneManager::Current().SceneRoot(name))
        co_await Completion(SceneManager::Current().Unload(name));

    // Raised whether or not there was still something to unload.
    emit SceneLoader::Events()->sceneUnloaded(name);
    if (Current().autoRemoveSceneLoader)
        SceneLoader::RemoveSceneLoader();
}

Routine DeprecatedHardChange()
{
    co_await EndOfFrame();
    co_await LoadAndReport(Mode::SingleScene);
    ReportRemoved();
}

Routine DeprecatedLoadBehind()
{
    // These unloads are started together and not awaited, unlike in RemoveOldScenes().
    for (const QString& scene : OldScenes())
        SceneManager::Current().Unload(scene);
    co_await EndOfFrame();
    co_await LoadAndReport(Mode::AdditiveSceneAsync);
    if (Current().panel)
        HidePanelThen(ReportRemoved);
}

} // namespace VONK::Library::SceneManagement::SceneChanges
