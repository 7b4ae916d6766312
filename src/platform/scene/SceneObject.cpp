/*
 * Creates scene objects, works out which are active and takes them down again. Create(),
 * Instantiate() and the deferred step in componentComplete() all end in EnterScene(), which marks
 * the subtree and then computes its activity. A changed flag reaches the components through
 * RefreshActivity(), which first settles _activeInHierarchy down the tree and only then calls
 * them. TearDown() takes the same path before it destroys components, and DestroyImmediate()
 * leaves the delete to the frame loop.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"

#include <QQmlContext>
#include <QScopedValueRollback>

namespace Platform {

namespace {

// True while CreateFromTemplate() builds an object. componentComplete() then schedules no entry,
// since Instantiate() calls EnterScene() for the whole tree itself.
bool instantiating = false;

SceneObject* ParentOrActiveScene(SceneObject* parent)
{
    return parent ? parent : SceneManager::Current().ActiveSceneRoot();
}

SceneObject* CreateFromTemplate(QQmlComponent& objectTemplate, SceneObject& parent)
{
    const QScopedValueRollback inTemplate(instantiating, true);
    QQmlContext* context = objectTemplate.creationContext();
    std::unique_ptr<QObject> created(
        objectTemplate.beginCreate(context ? context : objectTemplate.engine()->rootContext()));
    if (!created)
        throw std::runtime_error(objectTemplate.errorString().toStdString());

    // The parent is set before the bindings run, so that they can refer to it.
    auto* object = qobject_cast<SceneObject*>(created.get());
    if (object)
        object->SetParent(&parent, false);
    // Qt wants each beginCreate() finished, so a root of the wrong type is reported only after
    // this call.
    objectTemplate.completeCreate();
    if (!object)
        throw std::runtime_error("The root of a template must be a SceneObject: "
                                 + objectTemplate.url().toString().toStdString());
    return static_cast<SceneObject*>(created.release());
}

} // namespace

SceneObject::~SceneObject()
{
    // Only an object that QML deletes, such as a Repeater's, gets here with its components running.
    TearDown();
}

SceneObject* SceneObject::Create(const QString& name, SceneObject* parent)
{
    auto* object = new SceneObject;
    object->setObjectName(name);
    object->SetParent(ParentOrActiveScene(parent), false);
    object->EnterScene();
    return object;
}

SceneObject* SceneObject::Instantiate(QQmlComponent* objectTemplate, SceneObject* parent)
{
    if (!objectTemplate)
        throw std::invalid_argument("The template to instantiate is not set");
    SceneObject* object = CreateFromTemplate(*objectTemplate, *ParentOrActiveScene(parent));
    object->EnterScene();
    return object;
}

void SceneObject::componentComplete()
{
    RectTransform::componentComplete();
    const auto declared = findChildren<Component*>(Qt::FindDirectChildrenOnly);
    _components.assign(declared.begin(), declared.end());

    // A Repeater or a Loader has made this object, and nobody else will tell it when it is whole.
    if (!instantiating)
        FrameLoop::Current().Components().BeforeStarts(this, [this] { EnterScene(); });
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    RectTransform::itemChange(change, data);
    // SetParent() during creation comes here before _inScene is set; EnterScene() does the work
    // later.
    if (change == ItemParentHasChanged && _inScene && !_tornDown)
        RefreshActivity();
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    setVisible(active && !_tornDown);
    RefreshActivity();
    emit activeChanged();
}

void SceneObject::Adopt(std::unique_ptr<Component> component)
{
    // Listed before Wake(), so that GetComponent() already finds it from there. setParent() then
    // takes over the ownership given up by release().
    Component* adopted = _components.emplace_back(component.release());
    adopted->setParent(this);
    adopted->Wake();
    adopted->FollowActivity();
}

void SceneObject::Remove(Component& component)
{
    std::erase(_components, &component);
}

void SceneObject::Destroy()
{
    FrameLoop::Current().Components().AtDestruction(this, [this] { DestroyImmediate(); });
}

void SceneObject::DestroyImmediate()
{
    setVisible(false);
    TearDown();
    FrameLoop::Current().Components().AtDestruction(this, [this] { delete this; });
}

void SceneObject::EnterScene()
{
    // The whole subtree is marked first: PropagateActivity() treats an unmarked child as inactive,
    // and would not come back to it while this object's state stays the same.
    MarkInScene();
    RefreshActivity();
}

void SceneObject::MarkInScene()
{
    _inScene = true;
    for (SceneObject* child : Children())
        child->MarkInScene();
}

void SceneObject::RefreshActivity()
{
    // Only the screen's own root has no scene object above it.
    const SceneObject* above = Parent();
    Components affected;
    PropagateActivity(above ? above->_activeInHierarchy : parentItem() != nullptr, affected);

    // Every Wake() comes before the first FollowActivity(): with A here and B on a child, the
    // calls are A.Wake, B.Wake, A.FollowActivity, B.FollowActivity. A component deleted on the way
    // leaves a null QPointer and is skipped.
    for (const auto step : {&Component::Wake, &Component::FollowActivity}) {
        for (const auto& component : affected) {
            if (component)
                (component->*step)();
        }
    }
}

void SceneObject::PropagateActivity(bool parentActive, Components& affected)
{
    const bool active = parentActive && _active && _inScene && !_tornDown;
    // An unchanged result ends the descent, as the objects below take only this value from above.
    // A child switched off by its own flag is thus passed over when its parent goes off.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : Children())
        child->PropagateActivity(active, affected);
}

void SceneObject::TearDown()
{
    if (std::exchange(_tornDown, true))
        return;

    // All are disabled before the first is destroyed, so that none reacts to the others' going.
    RefreshActivity();
    // A copy, because Remove() may shrink the list during the walk.
    for (Component* component : std::vector(_components))
        component->TearDown();
    for (SceneObject* child : Children())
        child->TearDown();
}

} // namespace Platform
