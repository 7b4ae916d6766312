/*
 * Chooses between the app's default frame rate and the screen's own, with the default taking
 * precedence.
 */
#include "app/shell/screens/ScreenFpsSetter.h"

#include "framework/build/AppSettings.h"
#include "platform/scene/FrameLoop.h"

namespace OZEL::Helpers {

void ScreenFpsSetter::OnNavigatedTo(VONK::Library::Navigation::NavigationParameters&)
{
    // With the default off and a custom rate of 0 or less, neither branch runs and the present
    // rate stays.
    if (_useAppDefaultFramerate)
        VONK::Library::Build::AppSettings::ResetToDefaultFrameRate();
    else if (_customFramerate > 0)
        Platform::FrameLoop::Current().SetTargetFrameRate(_customFramerate);
}

} // namespace OZEL::Helpers
