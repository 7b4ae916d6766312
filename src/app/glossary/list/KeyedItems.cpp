/*
 * Hands items from one pass to the next: those whose key returns stay as they are, the rest are
 * given other keys or put aside as spares.
 */
#include "app/glossary/list/KeyedItems.h"

namespace OZEL::Views {

using Platform::SceneObject;

SceneObject* KeyedItems::Keep(const Key& key)
{
    SceneObject* object = _left.take(key);
    if (object)
        _inUse.insert(key, object);
    return object;
}

// Takes whichever leftover comes first, so every Keep() of a pass must precede the first Give().
SceneObject* KeyedItems::Give(const Key& key, VONK::Utils::SimpleSceneObjectPool& pool)
{
    SceneObject* object = nullptr;
    if (!_left.isEmpty()) {
        object = _left.begin().value();
        _left.erase(_left.begin());
    } else if (!_spare.empty()) {
        object = _spare.back();
        _spare.pop_back();
    } else {
        object = pool.InstantiateTemplate();
    }
    _inUse.insert(key, object);
    return object;
}

void KeyedItems::End()
{
    for (SceneObject* object : std::as_const(_left)) {
        object->SetActive(false);
        _spare.push_back(object);
    }
    _left.clear();
}

} // namespace OZEL::Views
