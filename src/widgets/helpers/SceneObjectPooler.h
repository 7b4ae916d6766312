#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils {

/// Instances of one template, made on the first frame and handed out again and again. An inactive instance is free.
class SceneObjectPooler : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemTemplates MEMBER _itemTemplates)
    /// Whether the pool makes more instances than its size when all are in use.
    Q_PROPERTY(bool allowToExpand MEMBER _allowToExpand)
    Q_PROPERTY(int poolSize MEMBER _poolSize)
    /// The pooler's own object unless set.
    Q_PROPERTY(Platform::SceneObject* optionalListParent MEMBER _optionalListParent)

public:
    /// The first free instance, active. Null, and logged, when all are in use and the pool may not grow.
    Q_INVOKABLE Platform::SceneObject* GetObjectInstance();
    /// Only deactivates it: it keeps its place in the pool and under the parent.
    Q_INVOKABLE void ReleaseInstance(Platform::SceneObject* instance);
    std::vector<Platform::SceneObject*> ActiveInstances() const;
    void PopulatePool();

private:
    void Start() override { PopulatePool(); }
    /// Null without a template.
    Platform::SceneObject* CreateInstance();

    QQmlComponent* _itemTemplates = nullptr;
    bool _allowToExpand = false;
    int _poolSize = 5;
    QPointer<Platform::SceneObject> _optionalListParent;
    std::vector<QPointer<Platform::SceneObject>> _pooledInstances;
};

} // namespace VONK::Library::Utils
