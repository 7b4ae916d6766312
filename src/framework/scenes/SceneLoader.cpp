/*
 * Passes requests to load or unload scenes straight to the scene manager, or records them in the
 * shared Pending and opens the loading scene. The component in that scene finds the record in
 * Start(), covers the screen with its panel and starts the matching routine from SceneChanges.
 * Pending therefore has to be filled before the loading scene is opened.
 */
#include "framework/scenes/SceneLoader.h"

#include "framework/scenes/SceneChanges.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/scene/UnownedRoutine.h"

using namespace Platform;

namespace VONK::Library::SceneManagement {

using namespace SceneChanges;

namespace {

void LoadLoadingScene(bool overOldScenes)
{
    // Additive keeps the old scenes under the loading scene until the panel has covered them;
    // Single replaces them.
    SceneManager::Current().Load(LOADING_SCENE, overOldScenes ? LoadMode::Additive : LoadMode::Single);
}

void CoverWith(SceneLoader::SceneLoadingStyle style, bool autoRemoveSceneLoader)
{
    Current().style = style;
    Current().autoRemoveSceneLoader = autoRemoveSceneLoader;
    LoadLoadingScene(Current().IsAnimated());
}

void RemoveLoadingScene()
{
    if (SceneManager::Current().SceneRoot(LOADING_SCENE))
        SceneManager::Current().Unload(LOADING_SCENE);
    // Raised even when a single load has already replaced the loading scene.
    emit SceneLoader::Events()->sceneLoaderRemoved();
}

/// Passes the scene manager's next such signal on, once however often it is asked to.
void RelayNext(void (SceneManager::*signal)(const QString&), auto relay)
{
    // Without this, two requests before the next signal would leave two relays, and listeners
    // would hear one event twice.
    QObject::disconnect(&SceneManager::Current(), signal, SceneLoader::Events(), nullptr);
    QObject::connect(&SceneManager::Current(), signal, SceneLoader::Events(), relay, Qt::SingleShotConnection);
}

QString NoPanelMessage(const QString& verb)
{
    return "You tried to " + verb + " a scene in animated style, but no panel for animation is defined!";
}

} // namespace

void SceneLoader::Load(const QString& sceneName, SceneLoadingMode mode, SceneLoadingStyle style,
                       bool autoRemoveSceneLoader)
{
    // Start() would take the deprecated path if this were still set.
    Current().deprecatedMode.reset();
    Current().sceneNameToUnload.clear();
    if (style != SceneLoadingStyle::Blank) {
        Current().sceneNameToLoad = sceneName;
        Current().mode = mode;
        CoverWith(style, autoRemoveSceneLoader);
    } else {
        StartUnownedRoutine(ReportLoad(StartLoad(sceneName, mode)));
    }
}

void SceneLoader::Unload(const QString& sceneName, SceneLoadingStyle style, bool autoRemoveSceneLoader)
{
    Current().deprecatedMode.reset();
    // Start() looks at the load name first, so an old one would hide the unload.
    Current().sceneNameToLoad.clear();
    if (!SceneManager::Current().SceneRoot(sceneName))
        return;

    if (style != SceneLoadingStyle::Blank) {
        Current().sceneNameToUnload = sceneName;
        CoverWith(style, autoRemoveSceneLoader);
    } else {
        RelayNext(&SceneManager::sceneUnloaded, &SceneLoaderEvents::sceneUnloaded);
        SceneManager::Current().Unload(sceneName);
    }
}

void SceneLoader::RemoveSceneLoader()
{
    // Keeps a change routine that is still running from removing the loading screen a second time
    // at its end.
    Current().autoRemoveSceneLoader = false;
    if (Current().IsAnimated() && Current().panel)
        HidePanelThen(RemoveLoadingScene);
    else
        RemoveLoadingScene();
}

void SceneLoader::LoadScene(const QString& name, bool useLoadingScene, LoadingMode mode)
{
    if (!useLoadingScene) {
        SceneManager::Current().Load(name);
        return;
    }
    Current().deprecatedMode = mode;
    Current().sceneNameToLoad = name;
    LoadLoadingScene(mode == LoadingMode::LoadingScreenFadeInAndOut);
}

SceneLoaderEvents* SceneLoader::Events()
{
    return &PerRun<SceneLoaderEvents>();
}

QString SceneLoader::SceneNameToLoad()
{
    return Current().sceneNameToLoad;
}

QString SceneLoader::SceneNameToUnload()
{
    return Current().sceneNameToUnload;
}

void SceneLoader::Awake()
{
    // Lets the static methods and the routines reach the panel; the QPointer turns null when the
    // panel is destroyed.
    Current().panel = _panel;
}

void SceneLoader::Start()
{
    if (!SceneNameToLoad().isEmpty())
        Current().deprecatedMode ? StartDeprecatedLoad() : Cover("load", LoadBehind);
    else if (!SceneNameToUnload().isEmpty())
        Cover("unload", UnloadBehind);
}

void SceneLoader::Cover(const QString& verb, Routine (*change)())
{
    if (Current().IsAnimated() && !_panel) {
        Log::Error(NoPanelMessage(verb) + " Fallback to SceneLoadingStyle.LoadingScreenHardSwitch will be used.");
        // Written back to Pending, so that LoadBehind() and RemoveSceneLoader() take the hard
        // switch too.
        Current().style = SceneLoadingStyle::LoadingScreenHardSwitch;
    }

    if (Current().IsAnimated()) {
        StartTask(ShowAnimated(change));
        return;
    }
    if (_panel)
        _panel->Show(false);
    // Not started as a task of this component, because a single load replaces the loading scene
    // that holds it.
    StartUnownedRoutine(change());
}

Routine SceneLoader::ShowAnimated(Routine (*change)())
{
    _panel->Hide(false);
    co_await EndOfFrame();
    // Connected before Show(), so that a completion raised within that call is not missed.
    connect(
        _panel, &Navigation::Panel::showCompleted, this, [change] { StartUnownedRoutine(change()); },
        Qt::SingleShotConnection);
    _panel->Show();
}

void SceneLoader::StartDeprecatedLoad()
{
    const bool animated = Current().deprecatedMode == LoadingMode::LoadingScreenFadeInAndOut;
    if (animated && !_panel)
        Log::Error(NoPanelMessage("load"));

    // Without a panel the fading mode falls back to the hard change, whose single load also
    // replaces the loading scene.
    if (animated && _panel)
        StartTask(ShowAnimated(DeprecatedLoadBehind));
    else
        StartUnownedRoutine(DeprecatedHardChange());
}

} // namespace VONK::Library::SceneManagement
