/*
 * Tracks in one shared set which media screens are shown, and derives the frame rate and the sleep
 * timeout from it: arriving applies them, and leaving gives each back once no remaining screen
 * needs it.
 */
#include "app/media/fullscreen/MediaScreenHosts.h"

#include "framework/build/AppSettings.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameLoop.h"

using namespace Platform;
using namespace VONK::Library;

namespace OZEL::Views {

MediaScreenHost::~MediaScreenHost()
{
    Shown().erase(this);
}

std::set<const MediaScreenHost*>& MediaScreenHost::Shown()
{
    static std::set<const MediaScreenHost*> shown;
    return shown;
}

void MediaScreenHost::OnNavigatedTo(Navigation::NavigationParameters&)
{
    Shown().insert(this);
    FrameLoop::Current().SetTargetFrameRate(FRAME_RATE);
    if (KeepsScreenAwake())
        Device::Current().SetSleepTimeout(SleepTimeouts::NEVER_SLEEP);
}

void MediaScreenHost::OnNavigatedFromComplete(Navigation::NavigationParameters&)
{
    // This also comes when the panel closes at the scene's start.
    if (!Shown().erase(this))
        return;
    if (Shown().empty())
        Build::AppSettings::ResetToDefaultFrameRate();
    // If a video screen leaves while a photo viewer is shown, the set is not empty, so the frame
    // rate stays at 30, but the screen may sleep again.
    if (KeepsScreenAwake() && std::ranges::none_of(Shown(), &MediaScreenHost::KeepsScreenAwake))
        Device::Current().SetSleepTimeout(SleepTimeouts::SYSTEM_SETTING);
}

} // namespace OZEL::Views
