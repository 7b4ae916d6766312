/*
 * Queues loads and unloads and carries them out one by one in RunOperations. Each scene's root
 * sits in a frame object of its own under the screen, and `_scenes` lists the roots in loading
 * order. Opening builds the new scene before it closes old ones; closing takes the scene off the
 * list, tears it down, then deletes it. Kept objects move under `_survivors`, and the scene they
 * came from is marked, so that its root stays.
 */
#include "platform/scene/SceneManager.h"

#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

namespace {

// Survivors lie over a scene whose root has `z` 0 and under one whose root sets 12.
constexpr qreal SURVIVORS_Z = 10;

// The bindings of a scene's survivors live in the QML context of its root, so the root stays and only its content goes.
// The content's own bindings then see each other vanish, which is nothing to warn of.
void DeleteContent(QObject& root, QQmlEngine& engine)
{
    // The engine reports warnings both by signal and on standard error, so both are silenced, and
    // the earlier setting is put back afterwards.
    const QSignalBlocker noWarningSignal(engine);
    const bool printedWarnings = engine.outputWarningsToStandardError();
    engine.setOutputWarningsToStandardError(false);
    qDeleteAll(root.findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
    qDeleteAll(root.findChildren<Component*>(Qt::FindDirectChildrenOnly));
    engine.setOutputWarningsToStandardError(printedWarnings);
}

} // namespace

SceneManager::SceneManager(QQmlEngine& engine, SceneObject& screen) : _engine(engine), _screen(screen)
{
    _screen.EnterScene();
    _survivors = SceneObject::Create("Survivors", &_screen);
    _survivors->SetPlacement(RectTransform::Placement::Fill);
    _survivors->setZ(SURVIVORS_Z);
}

SceneManager::Operation SceneManager::Load(const QString& name, LoadMode mode)
{
    return RequestLoad(name, mode, QQmlComponent::PreferSynchronous);
}

SceneManager::Operation SceneManager::LoadInBackground(const QString& name, LoadMode mode)
{
    return RequestLoad(name, mode, QQmlComponent::Asynchronous);
}

SceneManager::Operation SceneManager::Unload(const QString& name)
{
    // Tested at the time of asking, so a scene whose load is still queued cannot be unloaded yet.
    if (!SceneRoot(name)) {
        Log::Error("Scene to unload is not loaded: " + name);
        return nullptr;
    }
    return _requests.emplace_back(Request{name, LoadMode::Additive, nullptr}).operation;
}

SceneManager::Operation SceneManager::RequestLoad(const QString& name, LoadMode mode,
                                                  QQmlComponent::CompilationMode compilation)
{
    if (!_files.contains(name)) {
        Log::Error("Scene is not in the build: " + name);
        return nullptr;
    }
    // Compilation begins with the request, not at its turn. Errors known at once are refused here;
    // those of a background compilation show up in Open.
    auto file = std::make_unique<QQmlComponent>(&_engine, _files[name], compilation);
    if (file->isError()) {
        Log::Error("Scene could not be loaded: " + file->errorString());
        return nullptr;
    }
    return _requests.emplace_back(Request{name, mode, std::move(file)}).operation;
}

QStringList SceneManager::LoadedScenes() const
{
    QStringList names;
    std::ranges::transform(_scenes, std::back_inserter(names), &Scene::name);
    return names;
}

SceneObject* SceneManager::SceneRoot(const QString& name) const
{
    const auto scene = std::ranges::find(_scenes, name, &Scene::name);
    return scene == _scenes.end() ? nullptr : scene->root;
}

void SceneManager::KeepAcrossLoads(SceneObject& object)
{
    // Must come before the move, while the object can still be found inside its scene.
    for (Scene& scene : _scenes)
        scene.hasSurvivors |= object.IsInside(scene.root);
    object.SetParent(_survivors, false);
}

void SceneManager::RunOperations()
{
    // A file still compiling at the front holds back everything behind it, which keeps the order
    // asked. An unload has no file and never waits.
    while (!_requests.empty() && !(_requests.front().file && _requests.front().file->isLoading())) {
        // Taken off the queue before it runs, since callbacks may add requests.
        const Request request = std::move(_requests.front());
        _requests.pop_front();

        // Assumed failed until the work has come to its end; an exception that Guarded catches
        // skips the reset.
        request.operation->failed = true;
        Guarded([&] {
            request.file ? Open(request) : Close(request.name);
            request.operation->failed = false;
        });
        request.operation->isDone = true;
    }
}

void SceneManager::Open(const Request& request)
{
    if (request.file->isError())
        throw std::runtime_error(request.file->errorString().toStdString());

    // The scene counts as loaded, and has its size, before its components wake. A scene that cannot be made leaves
    // the loaded ones as they were.
    std::unique_ptr<SceneObject> made(SceneObject::Create(request.name, &_screen));
    made->SetPlacement(RectTransform::Placement::Fill);
    // Kept inactive while it is built, so nothing wakes before the activation further down.
    made->SetActive(false);
    SceneObject* root = SceneObject::Instantiate(request.file.get(), made.get());
    // Up to here an exception deletes the half-made frame; from now on the screen's tree holds it.
    SceneObject* frame = made.release();
    // The name is copied because Close erases the entry that holds it. Newer scenes go first.
    while (request.mode == LoadMode::Single && !_scenes.empty())
        Close(QString(_scenes.back().name));
    root->SetPlacement(RectTransform::Placement::Fill);
    // Scenes are stacked by their frames, which are the siblings under the screen, so the root's
    // `z` has to be carried over.
    frame->setZ(root->z());
    _scenes.push_back({request.name, root});
    frame->SetActive(true);

    emit sceneLoaded(request.name);
}

void SceneManager::Close(const QString& name)
{
    const auto found = std::ranges::find(_scenes, name, &Scene::name);
    if (found == _scenes.end())
        return;
    // A copy, since the entry is erased before the teardown; callbacks then no longer find the
    // scene among the loaded ones.
    const Scene scene = *found;
    _scenes.erase(found);

    SceneObject* frame = scene.root->Parent();
    frame->setVisible(false);
    frame->TearDown();
    if (scene.hasSurvivors) {
        // The root outlives its components here, so it must not go on listing them.
        scene.root->_components.clear();
        DeleteContent(*scene.root, _engine);
    } else {
        delete frame;
    }
    emit sceneUnloaded(name);
}

void SceneManager::Broadcast(const std::function<void(Component&)>& call)
{
    const auto found = FindComponents<Component>();
    // Weak pointers, because a call may delete components that are still to come.
    for (const auto& component : std::vector<QPointer<Component>>(found.begin(), found.end())) {
        if (component && component->IsActiveAndEnabled())
            Guarded([&] { call(*component); });
    }
}

void SceneManager::DestroyAll()
{
    // Operations dropped here never become done.
    _requests.clear();
    while (!_scenes.empty())
        Close(QString(_scenes.back().name));

    _survivors->TearDown();
    // Runs the destructions queued so far without waiting for a frame to end.
    FrameLoop::Current().Components().RunDestructions();
    DeleteContent(*_survivors, _engine);
    // Comes last, because the roots left behind still carry the bindings of the survivors deleted
    // just before.
    qDeleteAll(_screen.childItems());
}

} // namespace Platform
