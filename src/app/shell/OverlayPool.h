#pragma once

#include "platform/scene/Component.h"

#include <ranges>

namespace OZEL::UI {

/// Switches all children of a pool's holder off, answers the T of those that have one, and destroys the others.
template <class T>
std::vector<T*> AdoptChildren(const Platform::SceneObject& holder)
{
    std::vector<T*> adopted;
    for (Platform::SceneObject* child : holder.Children()) {
        child->SetActive(false);
        if (T* component = child->GetComponent<T>())
            adopted.push_back(component);
        else
            child->Destroy();
    }
    return adopted;
}

/// The instances of one overlay template below a holder. An instance is free once its object is inactive, and the pool
/// only grows. The one taken last lies on top.
///
/// Overlay is the component on an instance's root, with IsOpen() and CloseAtOnce().
template <class Overlay>
class OverlayPool {
public:
    /// Takes over the instances that the scene has put into the holder.
    void Adopt(const Platform::SceneObject& holder)
    {
        for (Overlay* overlay : AdoptChildren<Overlay>(holder))
            Add(*overlay);
    }

    /// A closed instance; a new one when none is free.
    Overlay& Take(QQmlComponent* overlayTemplate, Platform::SceneObject* holder)
    {
        const auto free =
            std::ranges::find_if(_overlays, [](const Overlay* one) { return !one->Object()->IsActive(); });
        if (free != _overlays.end())
            std::rotate(free, free + 1, _overlays.end());
        else
            Add(*Platform::SceneObject::Instantiate(overlayTemplate, holder)->GetComponent<Overlay>());

        Overlay& taken = *_overlays.back();
        taken.Object()->SetAsLastSibling();
        return taken;
    }

    Overlay* TopmostOpen() const
    {
        for (Overlay* overlay : _overlays | std::views::reverse) {
            if (overlay->IsOpen())
                return overlay;
        }
        return nullptr;
    }

private:
    void Add(Overlay& overlay)
    {
        overlay.CloseAtOnce();
        _overlays.emplace_back(&overlay);
    }

    std::vector<QPointer<Overlay>> _overlays;
};

} // namespace OZEL::UI
