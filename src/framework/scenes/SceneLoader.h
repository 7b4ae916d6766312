#pragma once

#include "framework/panels/Panel.h"

namespace VONK::Library::SceneManagement {

/// What the scene loader reports. It lives for the whole run, unlike the loader's component.
class SceneLoaderEvents : public QObject {
    Q_OBJECT

signals:
    void sceneLoaded();
    void sceneUnloaded(const QString& name);
    /// The loading screen is done.
    void sceneLoaderRemoved();
};

/// Loads and unloads scenes, either directly or behind the scene "Loading". That scene holds one of these components,
/// on an object that its panel does not deactivate, and the component covers whatever change is pending.
///
/// A load that fails is logged and does not raise sceneLoaded; the loading screen goes as it would have.
class SceneLoader : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// For the animated style it must raise both completion signals.
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)

public:
    enum class SceneLoadingMode { SingleScene, SingleSceneAsync, AdditiveScene, AdditiveSceneAsync };
    enum class SceneLoadingStyle { Blank, LoadingScreenHardSwitch, LoadingScreenWithShowHideAnimation };
    enum class LoadingMode { HardScreenChange, LoadingScreenFadeInAndOut };

    static void Load(const QString& sceneName, SceneLoadingMode mode = SceneLoadingMode::SingleScene,
                     SceneLoadingStyle style = SceneLoadingStyle::Blank, bool autoRemoveSceneLoader = true);
    static void Unload(const QString& sceneName, SceneLoadingStyle style = SceneLoadingStyle::Blank,
                       bool autoRemoveSceneLoader = true);
    /// For callers that keep the loading screen up until they are ready.
    static void RemoveSceneLoader();

    [[deprecated("Use Load() instead")]] static void LoadScene(const QString& name, bool useLoadingScene = true,
                                                               LoadingMode mode = LoadingMode::HardScreenChange);

    static SceneLoaderEvents* Events();
    /// The targets of the last covered change; they stay when it is done.
    static QString SceneNameToLoad();
    static QString SceneNameToUnload();

private:
    void Awake() override;
    void Start() override;
    void Cover(const QString& verb, Platform::Routine (*change)());
    Platform::Routine ShowAnimated(Platform::Routine (*change)());
    void StartDeprecatedLoad();

    QPointer<Navigation::Panel> _panel;
};

} // namespace VONK::Library::SceneManagement
