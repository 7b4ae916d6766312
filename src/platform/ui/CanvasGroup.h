#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Fades an object with all below it, and switches their controls off.
class CanvasGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal alpha READ Alpha WRITE SetAlpha)
    /// While false, buttons, sliders and input fields below still catch pointers, but do nothing.
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    /// While false, pointers pass through the object and all below it.
    Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts WRITE SetBlocksRaycasts)
    /// Whether the controls below follow this group alone, whatever the groups above it say.
    Q_PROPERTY(bool ignoreParentGroups READ IgnoresParentGroups WRITE SetIgnoreParentGroups)

public:
    qreal Alpha() const { return Object()->opacity(); }
    void SetAlpha(qreal alpha) { Object()->setOpacity(alpha); }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    bool IgnoresParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// Whether every group on and above the object is interactable, up to one that ignores those above it.
    static bool AllowInteraction(const SceneObject* object);

signals:
    void interactableChanged();

private:
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Platform
