/*
 * Reuses instances by switching them on and off, reading them afresh from the children of the
 * parent transform on each call.
 */
#include "framework/helpers/SimpleSceneObjectPool.h"

using namespace Platform;

namespace VONK::Utils {

void SimpleSceneObjectPool::SetParentTransform(SceneObject* parent)
{
    if (parent != ParentTransform()) {
        // The instances must move before _parentTransform changes, because Instances() still has
        // to look under the old parent.
        for (SceneObject* instance : Instances()) {
            // The new parent may be one of the instances, and an object cannot become its own
            // child.
            if (instance != parent)
                instance->SetParent(parent);
        }
    }
    _parentTransform = parent;
}

SceneObject* SimpleSceneObjectPool::InstantiateTemplate()
{
    return SceneObject::Instantiate(_template, ParentTransform());
}

void SimpleSceneObjectPool::DeactivateAll()
{
    for (SceneObject* instance : Instances())
        instance->SetActive(false);
}

std::vector<SceneObject*> SimpleSceneObjectPool::Instances() const
{
    // A parent that was set and has since been destroyed reads as null, and the pool then counts
    // as empty.
    return ParentTransform() ? ParentTransform()->Children() : std::vector<SceneObject*>();
}

SceneObject* SimpleSceneObjectPool::GetInstanceAtIndex(int index) const
{
    return ParentTransform() ? ParentTransform()->Child(index) : nullptr;
}

void SimpleSceneObjectPool::Populate(int count, const QString& namePrefix,
                                     const std::function<void(SceneObject&, int)>& bind)
{
    // With 2 instances and a count of 5, three are made; with 5 and a count of 2, the last three
    // are deactivated.
    std::vector<SceneObject*> instances = Instances();
    while (std::ssize(instances) < count)
        instances.push_back(InstantiateTemplate());

    for (int index = 0; index < count; ++index) {
        instances[index]->setObjectName(namePrefix + QString::number(index + 1));
        instances[index]->SetActive(true);
        bind(*instances[index], index);
    }
    for (SceneObject* spare : instances | std::views::drop(count))
        spare->SetActive(false);
}

} // namespace VONK::Utils
