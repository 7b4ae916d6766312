#pragma once

#include "platform/scene/Component.h"

namespace VONK::Utils {

/// Instances of a template that are reused and never destroyed. The pool keeps no list: its instances are the children
/// of its parent transform, active or not. That is its own object unless another is set.
class SimpleSceneObjectPool : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* parentTransform READ ParentTransform WRITE SetInitialParent)
    Q_PROPERTY(QQmlComponent* objectTemplate MEMBER _template)

public:
    Platform::SceneObject* ParentTransform() const { return _parentTransform ? _parentTransform->data() : Object(); }
    /// Takes the instances along, leaving them where they are on the screen.
    void SetParentTransform(Platform::SceneObject* parent);

    Platform::SceneObject* InstantiateTemplate();
    void DeactivateAll();

    /// Each of these three walks all instances: a loop should use Instances() or Populate(), once.
    std::vector<Platform::SceneObject*> Instances() const;
    int PoolCount() const { return int(Instances().size()); }
    /// Throws std::out_of_range.
    Platform::SceneObject* GetInstanceAtIndex(int index) const;

    /// What a list does to show its items: grows the pool to `count`, then names each instance (the prefix and its
    /// position from 1), activates it and hands it to `bind` with its index. The rest are deactivated.
    void Populate(int count, const QString& namePrefix, const std::function<void(Platform::SceneObject&, int)>& bind);

private:
    void SetInitialParent(Platform::SceneObject* parent) { _parentTransform = parent; }

    std::optional<QPointer<Platform::SceneObject>> _parentTransform;
    QPointer<QQmlComponent> _template;
};

} // namespace VONK::Utils
