#pragma once

#include "app/media/controls/SelfHidingPanels.h"
#include "platform/ui/PointerEvent.h"

namespace VONK::Library::Media {

/// Hides the controls of a video after a while. Its object is the touch area, where a touch toggles them.
class VideoPlayerUiHideShowHandler : public SelfHidingPanels, public Platform::IPressHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideAutomatically READ HideAutomatically WRITE SetHideAutomatically)

public:
    bool HideAutomatically() const { return _hideAutomatically; }
    void SetHideAutomatically(bool hide);

    void ShowPanels(bool animated, bool hideAutomatically);

    void OnInteractionStart();
    void OnInteractionEnd();

private:
    void OnPointerDown(const Platform::PointerEvent&) override { OnInteractionStart(); }
    void OnPointerUp(const Platform::PointerEvent&) override { OnInteractionEnd(); }
    void OnDisable() override { OnInteractionEnd(); }
    void Update() override;

    bool _hideAutomatically = true;
};

} // namespace VONK::Library::Media
