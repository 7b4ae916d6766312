#include "app/theme/TapsAfterShow.h"

#include "framework/panels/IPanel.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"

using namespace Platform;
using VONK::Library::Navigation::IPanel;

namespace OZEL::UI {

void TapsAfterShow::Awake()
{
    const auto* panel = GetComponent<IPanel>();
    if (!panel) {
        Log::Error("TapsAfterShow (" + Name() + ") could not find a Panel.");
        return;
    }
    // The panel makes its object interactable as its show starts; this holds the taps back until the show is done.
    connect(panel, &IPanel::showStarted, this, [this] { SetInteractable(false); });
    connect(panel, &IPanel::showCompleted, this, [this] { SetInteractable(true); });
}

void TapsAfterShow::SetInteractable(bool interactable)
{
    Object()->RequireComponent<CanvasGroup>()->SetInteractable(interactable);
}

} // namespace OZEL::UI
