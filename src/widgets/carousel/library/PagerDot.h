#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace VONK::Library::UI {

/// One dot of a library Pager; a click on it selects its page.
class PagerDot : public Platform::Component, public Platform::IClickHandler {
    Q_OBJECT
    QML_ELEMENT
    /// Shown while the dot's page is the current one.
    Q_PROPERTY(Platform::SceneObject* activeGO MEMBER _activeGO)

public:
    void SetActive(bool active)
    {
        if (_activeGO)
            _activeGO->SetActive(active);
    }

    void OnPointerClick(const Platform::PointerEvent&) override { emit selected(Object()->SiblingIndex()); }

signals:
    /// With the dot's place among its siblings.
    void selected(int index);

private:
    QPointer<Platform::SceneObject> _activeGO;
};

} // namespace VONK::Library::UI
