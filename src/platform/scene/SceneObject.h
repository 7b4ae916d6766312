#pragma once

#include "platform/ui/RectTransform.h"

#include <QQmlComponent>

#include <vector>

namespace Platform {

class Component;

namespace Detail {

// A template in both types, so that Component need not be complete before the first use.
template <class T, class From>
T* As(From* component)
{
    return dynamic_cast<T*>(component);
}

} // namespace Detail

enum class Inactive { Skip, Include };

/// A node of the scene: a rectangle that can be switched off and that carries components.
///
/// Plain items in between are decoration: Parent(), Children() and sibling indices look through them and count scene
/// objects only. `active` drives `visible`, so never set that one.
class SceneObject : public RectTransform {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    /// Pointers that land here reach nothing behind or around this object. For opaque screens, cards and backdrops.
    Q_PROPERTY(bool blocksPointer MEMBER _blocksPointer)
    /// How far outside its rectangle the object can still be hit.
    Q_PROPERTY(qreal hitMargin MEMBER _hitMargin)

public:
    ~SceneObject() override;

    /// An empty object. Without a parent it joins the active scene.
    static SceneObject* Create(const QString& name, SceneObject* parent = nullptr);

    /// A new instance of a template, awake when this returns if it is active. Throws when the template is broken.
    static SceneObject* Instantiate(QQmlComponent* objectTemplate, SceneObject* parent = nullptr);

    bool IsActive() const { return _active; }
    Q_INVOKABLE void SetActive(bool active);
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    bool BlocksPointer() const { return _blocksPointer; }
    qreal HitMargin() const { return _hitMargin; }

    SceneObject* Parent() const;
    /// The new parent owns the object, which becomes its last child.
    void SetParent(SceneObject* parent, bool keepScreenPosition = true);
    bool IsInside(const SceneObject* ancestorOrSelf) const;

    /// Collected anew on each call, as are the two below: a loop should call this once.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return int(Children().size()); }
    SceneObject* Child(int index) const { return Children().at(index); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// In all of these, T is a component class or an interface that components implement.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object first, then depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    /// This object first, then upwards.
    template <class T>
    T* GetComponentInParent() const;

    template <class T>
    T* AddComponent();
    /// The component of that type, added first if there is none.
    template <class T>
    T* RequireComponent();
    /// Takes a component that has been given its values, and wakes it if the object is active.
    void Adopt(std::unique_ptr<Component> component);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Takes it out of the scene now; only the memory stays until the end of the frame.
    void DestroyImmediate();

signals:
    void activeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Component;
    friend class SceneManager;

    using Components = std::vector<QPointer<Component>>;

    /// Visits this object and those below it, depth first, until the visitor returns true.
    bool Visit(Inactive inactive, const std::function<bool(const SceneObject&)>& visitor) const;
    void Remove(Component& component);
    void EnterScene();
    void MarkInScene();
    void RefreshActivity();
    void PropagateActivity(bool parentActive, Components& affected);
    void TearDown();

    bool _active = true;
    bool _activeInHierarchy = false;
    bool _inScene = false;
    bool _tornDown = false;
    bool _blocksPointer = false;
    qreal _hitMargin = 0;
    std::vector<Component*> _components;
};

template <class T>
T* SceneObject::GetComponent() const
{
    for (auto* component : _components) {
        if (auto* match = Detail::As<T>(component))
            return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const
{
    std::vector<T*> matches;
    for (auto* component : _components) {
        if (auto* match = Detail::As<T>(component))
            matches.push_back(match);
    }
    return matches;
}

template <class T>
T* SceneObject::GetComponentInChildren(Inactive inactive) const
{
    T* match = nullptr;
    Visit(inactive, [&](const SceneObject& object) { return (match = object.GetComponent<T>()) != nullptr; });
    return match;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(Inactive inactive) const
{
    std::vector<T*> matches;
    Visit(inactive, [&](const SceneObject& object) {
        std::ranges::copy(object.GetComponents<T>(), std::back_inserter(matches));
        return false;
    });
    return matches;
}

template <class T>
T* SceneObject::GetComponentInParent() const
{
    for (const SceneObject* object = this; object; object = object->Parent()) {
        if (auto* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::AddComponent()
{
    auto component = std::make_unique<T>();
    T* added = component.get();
    Adopt(std::move(component));
    return added;
}

template <class T>
T* SceneObject::RequireComponent()
{
    T* existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
}

} // namespace Platform
