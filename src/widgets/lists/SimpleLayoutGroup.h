#pragma once

#include "platform/scene/Component.h"

namespace VONK::UI {

/// Takes its object out of the stacking of a SimpleLayoutGroup.
class SimpleLayoutElement : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ignoreElement READ IgnoreElement WRITE SetIgnoreElement)

public:
    bool IgnoreElement() const { return _ignoreElement; }
    void SetIgnoreElement(bool ignore) { _ignoreElement = ignore; }

private:
    bool _ignoreElement = false;
};

/// Stacks its object's children from the top down, only when asked to. The children need their pivots on their top
/// edges: `placement: SceneObject.Top` and a height.
class SimpleLayoutGroup : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowUpdateByParent READ AllowUpdateByParent WRITE SetAllowUpdateByParent)
    /// Without this all children lie at the top, and the group keeps its height.
    Q_PROPERTY(bool childrenControlHeight MEMBER _childrenControlHeight)
    Q_PROPERTY(bool resizeOnStart MEMBER _resizeOnStart)
    Q_PROPERTY(bool updateParentWhenEnabled MEMBER _updateParentWhenEnabled)
    Q_PROPERTY(bool updateParentWhenDisabled MEMBER _updateParentWhenDisabled)
    /// What gets the total height: the group's own object, unless set.
    Q_PROPERTY(Platform::SceneObject* rectTransform MEMBER _rectTransform)
    Q_PROPERTY(UpdateChildrenMode updateChildrenLayouts MEMBER _updateChildrenLayouts)
    Q_PROPERTY(ContentSizeMode contentSizeMode MEMBER _contentSizeMode)

public:
    enum class UpdateChildrenMode { DontUpdate, OnlyChildren, ChildrenOfChildren };
    Q_ENUM(UpdateChildrenMode)
    /// The last two ask the child's LayoutElement; a child without one keeps its height.
    enum class ContentSizeMode { ChildrenRect, ChildrenMinSize, ChildrenPreferedSize };
    Q_ENUM(ContentSizeMode)

    bool AllowUpdateByParent() const { return _allowUpdateByParent; }
    void SetAllowUpdateByParent(bool allow) { _allowUpdateByParent = allow; }

    Q_INVOKABLE void UpdateLayout() { UpdateLayout(_updateChildrenLayouts); }
    /// Nested groups are laid out before they are measured.
    void UpdateLayout(UpdateChildrenMode updateChildrenLayouts, bool forceUpdateByParent = false);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateParent();
    void FitHeight(Platform::SceneObject& child) const;

    bool _allowUpdateByParent = false;
    bool _childrenControlHeight = false;
    bool _resizeOnStart = false;
    bool _updateParentWhenEnabled = false;
    bool _updateParentWhenDisabled = false;
    QPointer<Platform::SceneObject> _rectTransform;
    UpdateChildrenMode _updateChildrenLayouts = UpdateChildrenMode::DontUpdate;
    ContentSizeMode _contentSizeMode = ContentSizeMode::ChildrenRect;
};

} // namespace VONK::UI
