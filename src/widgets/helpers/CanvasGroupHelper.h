#pragma once

#include "platform/ui/CanvasGroup.h"

namespace VONK::Library::Utils {

/// Gives the canvas group of its object its values when it wakes, or hides the object entirely while editing needs
/// it out of the way.
class CanvasGroupHelper : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideInEditor READ HideInEditor WRITE SetHideInEditor)
    Q_PROPERTY(qreal alpha MEMBER _alpha)
    Q_PROPERTY(bool interactable MEMBER _interactable)
    Q_PROPERTY(bool blocksRaycasts MEMBER _blocksRaycasts)
    Q_PROPERTY(bool ignoreParentGroups MEMBER _ignoreParentGroups)

public:
    bool HideInEditor() const { return _hideInEditor; }
    /// Hidden, the object is transparent and lets pointers through; shown, it is opaque and catches them.
    void SetHideInEditor(bool hide);

private:
    void Awake() override { Apply(); }
    Platform::CanvasGroup* Group();
    void Apply();

    bool _hideInEditor = false;
    qreal _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    QPointer<Platform::CanvasGroup> _canvasGroup;
};

} // namespace VONK::Library::Utils
