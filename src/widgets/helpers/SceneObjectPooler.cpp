/*
 * Hands out inactive instances of a template and takes them back by switching them off, so the
 * active state is the only record of what is in use. Start fills the pool up to its size, and
 * GetObjectInstance may grow it later through the same CreateInstance.
 */
#include "widgets/helpers/SceneObjectPooler.h"

#include "platform/Log.h"

using namespace Platform;

namespace VONK::Library::Utils {

SceneObject* SceneObjectPooler::GetObjectInstance()
{
    SceneObject* free = nullptr;
    for (const auto& instance : _pooledInstances) {
        // The pool does not own its instances: one destroyed elsewhere leaves a null entry, which
        // is passed over.
        if (instance && !instance->IsActive()) {
            free = instance;
            break;
        }
    }
    if (!free && !_allowToExpand) {
        Log::Error("max pool size reached, to increase pool size, set allowToExpand to True.");
        return nullptr;
    }
    if (!free)
        free = CreateInstance();
    if (free)
        free->SetActive(true);
    return free;
}

void SceneObjectPooler::ReleaseInstance(SceneObject* instance)
{
    if (instance)
        instance->SetActive(false);
}

std::vector<SceneObject*> SceneObjectPooler::ActiveInstances() const
{
    std::vector<SceneObject*> active;
    for (const auto& instance : _pooledInstances) {
        if (instance && instance->IsActive())
            active.push_back(instance);
    }
    return active;
}

void SceneObjectPooler::PopulatePool()
{
    // Stops at the first failure, so a missing template is logged once and does not loop forever.
    // A repeated call adds only what is short of the size.
    while (int(_pooledInstances.size()) < _poolSize && CreateInstance()) {
    }
}

SceneObject* SceneObjectPooler::CreateInstance()
{
    if (!_itemTemplates) {
        Log::Error("The pool " + Name() + " has no item template");
        return nullptr;
    }
    if (!_optionalListParent)
        _optionalListParent = Object();
    SceneObject* instance = SceneObject::Instantiate(_itemTemplates, _optionalListParent);
    // Inactive means free, so a new instance has to enter the pool switched off.
    instance->SetActive(false);
    _pooledInstances.emplace_back(instance);
    return instance;
}

} // namespace VONK::Library::Utils
