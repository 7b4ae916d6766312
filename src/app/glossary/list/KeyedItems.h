#pragma once

#include "framework/helpers/SimpleSceneObjectPool.h"

#include <QHash>

namespace OZEL::Views {

/// The items of one template that a list shows, each for one key. An item keeps its key while the key stays in view,
/// so it need not be drawn again; the others take the keys that come into view, and a new item is made only when
/// every one is in use.
class KeyedItems {
public:
    using Key = std::pair<const void*, int>;

    /// Starts a pass: every item is free to go until kept.
    void Begin() { _left = std::exchange(_inUse, {}); }
    /// The item that showed this key, if any.
    Platform::SceneObject* Keep(const Key& key);
    /// An item for a key that none showed.
    Platform::SceneObject* Give(const Key& key, VONK::Utils::SimpleSceneObjectPool& pool);
    /// Ends the pass: what nobody kept is switched off.
    void End();

private:
    QHash<Key, Platform::SceneObject*> _inUse;
    QHash<Key, Platform::SceneObject*> _left;
    std::vector<Platform::SceneObject*> _spare;
};

} // namespace OZEL::Views
