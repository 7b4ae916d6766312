#include "widgets/helpers/SceneObjectPooler.h"

using namespace Platform;

namespace VONK::Library::Utils {

SceneObject* SceneObjectPooler::GetObjectInstance()
{
    SceneObject* free = nullptr;
    for (const auto& instance : _pooledInstances) {
        if (instance && !instance->IsActive()) {
            free = instance;
            break;
        }
    }
    if (!free && !_allowToExpand)
        throw std::logic_error("max pool size reached, to increase pool size, set allowToExpand to True.");
    if (!free)
        free = CreateInstance();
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
    while (int(_pooledInstances.size()) < _poolSize)
        CreateInstance();
}

SceneObject* SceneObjectPooler::CreateInstance()
{
    if (!_optionalListParent)
        _optionalListParent = Object();
    SceneObject* instance = SceneObject::Instantiate(_itemTemplates, _optionalListParent);
    instance->SetActive(false);
    _pooledInstances.emplace_back(instance);
    return instance;
}

} // namespace VONK::Library::Utils
