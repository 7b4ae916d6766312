/*
 * Forwards the three taps, with this entry as argument, to the scene's content player, which
 * decides what they mean and sets the entry's playing flag in return.
 */
#include "app/media/content/ContentButtonController.h"

#include "app/media/content/ContentPlayerController.h"
#include "platform/Log.h"

namespace OZEL::Controllers {

void ContentButtonController::OnClick()
{
    Platform::Guarded([this] { ContentPlayerController::Instance()->ContentButtonClicked(this); });
}

void ContentButtonController::OnPlayClick()
{
    Platform::Guarded([this] { ContentPlayerController::Instance()->Resume(this); });
}

void ContentButtonController::OnPauseClick()
{
    ContentPlayerController::Instance()->Pause(this);
}

} // namespace OZEL::Controllers
