#pragma once

#include "framework/scenes/SceneLoader.h"
#include "platform/scene/SceneManager.h"

/// The inside of SceneLoader: the pending change, and the routines that carry it out behind the loading screen. They
/// belong to no component, because a change may replace the loading scene itself.
namespace VONK::Library::SceneManagement::SceneChanges {

inline const QString LOADING_SCENE = "Loading";

struct Pending {
    bool IsAnimated() const { return style == SceneLoader::SceneLoadingStyle::LoadingScreenWithShowHideAnimation; }

    QString sceneNameToLoad;
    QString sceneNameToUnload;
    SceneLoader::SceneLoadingMode mode = SceneLoader::SceneLoadingMode::SingleScene;
    SceneLoader::SceneLoadingStyle style = SceneLoader::SceneLoadingStyle::Blank;
    bool autoRemoveSceneLoader = true;
    /// Set when the load came through LoadScene().
    std::optional<SceneLoader::LoadingMode> deprecatedMode;
    /// The panel of the loading scene, while that is loaded.
    QPointer<Navigation::Panel> panel;
};

Pending& Current();

Platform::SceneManager::Operation StartLoad(const QString& name, SceneLoader::SceneLoadingMode mode);
/// Raises SceneLoaded once the load has made its scene, and nothing when it failed.
Platform::Routine ReportLoad(Platform::SceneManager::Operation operation);
/// Hides the loading panel with its animation, and then makes the call.
void HidePanelThen(void (*call)());

Platform::Routine LoadBehind();
Platform::Routine UnloadBehind();
Platform::Routine DeprecatedHardChange();
Platform::Routine DeprecatedLoadBehind();

} // namespace VONK::Library::SceneManagement::SceneChanges
