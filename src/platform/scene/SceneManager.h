#pragma once

#include "platform/Service.h"
#include "platform/scene/Component.h"

#include <deque>
#include <map>

namespace Platform {

enum class LoadMode { Single, Additive };

/// A load or an unload that was asked for.
struct SceneOperation {
    bool isDone = false;
    bool failed = false;
};

/// Loads and unloads scenes: QML files whose root is a SceneObject, which is made to fill the screen. Later scenes lie
/// over earlier ones unless their roots set `z`.
///
/// Operations take effect in the order asked, at the start of a frame. So no scene vanishes under its own running code,
/// and none is drawn before its first frame.
class SceneManager : public QObject, public Service<SceneManager> {
    Q_OBJECT

public:
    using Operation = std::shared_ptr<const SceneOperation>;

    SceneManager(QQmlEngine& engine, SceneObject& screen);

    /// Adds a scene to those of the build.
    void Register(const QString& name, const QUrl& file) { _files[name] = file; }
    QList<QUrl> SceneFiles() const { return _files.values(); }

    /// Compiles a scene on another thread and keeps it compiled, so that loading it later is quick.
    void Prepare(const QString& name)
    {
        new QQmlComponent(&_engine, _files.value(name), QQmlComponent::Asynchronous, this);
    }

    /// Done with the next frame. These three answer null, and log why, when the operation cannot start.
    Operation Load(const QString& name, LoadMode mode = LoadMode::Single);
    /// Compiles the scene on another thread while frames go on.
    Operation LoadInBackground(const QString& name, LoadMode mode = LoadMode::Single);
    Operation Unload(const QString& name);

    /// In the order of loading. The first is the active scene.
    QStringList LoadedScenes() const;
    QString ActiveSceneName() const { return LoadedScenes().value(0); }
    SceneObject* ActiveSceneRoot() const { return _scenes.empty() ? _survivors : _scenes.front().root; }
    SceneObject* SceneRoot(const QString& name) const;

    /// Takes an object out of its scene, so that it lives until the app quits.
    void KeepAcrossLoads(SceneObject& object);

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const
    {
        return _screen.GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const
    {
        return _screen.GetComponentsInChildren<T>(inactive);
    }

signals:
    void sceneLoaded(const QString& name);
    void sceneUnloaded(const QString& name);

private:
    friend class Runtime;

    struct Scene {
        QString name;
        SceneObject* root;
        bool hasSurvivors = false;
    };

    struct Request {
        QString name;
        LoadMode mode;
        /// Null for an unload.
        std::unique_ptr<QQmlComponent> file;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    Operation RequestLoad(const QString& name, LoadMode mode, QQmlComponent::CompilationMode compilation);
    void RunOperations();
    void Open(const Request& request);
    void Close(const QString& name);
    void Broadcast(const std::function<void(Component&)>& call);
    void DestroyAll();

    QQmlEngine& _engine;
    SceneObject& _screen;
    SceneObject* _survivors;
    QMap<QString, QUrl> _files;
    std::vector<Scene> _scenes;
    std::deque<Request> _requests;
};

} // namespace Platform
