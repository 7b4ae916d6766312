#include "app/media/fullscreen/MediaScreenHosts.h"

#include "framework/build/AppSettings.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameLoop.h"

using namespace Platform;
using namespace VONK::Library;

namespace OZEL::Views {

void MediaScreenHost::OnNavigatedTo(Navigation::NavigationParameters&)
{
    _shown = true;
    FrameLoop::Current().SetTargetFrameRate(FRAME_RATE);
    if (KeepsScreenAwake())
        Device::Current().SetSleepTimeout(SleepTimeouts::NEVER_SLEEP);
}

void MediaScreenHost::OnNavigatedFromComplete(Navigation::NavigationParameters&)
{
    // This also comes when the panel closes at the scene's start.
    if (!std::exchange(_shown, false))
        return;
    Build::AppSettings::ResetToDefaultFrameRate();
    if (KeepsScreenAwake())
        Device::Current().SetSleepTimeout(SleepTimeouts::SYSTEM_SETTING);
}

} // namespace OZEL::Views
