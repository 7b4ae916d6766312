/*
 * Toggles the panels at the start of an interaction and lets them hide by themselves if the last
 * caller asked for that.
 */
#include "app/media/controls/VideoPlayerUiHideShowHandler.h"

namespace VONK::Library::Media {

void VideoPlayerUiHideShowHandler::SetHideAutomatically(bool hide)
{
    // Only a change restarts the idle time; repeating the same setting does not prolong it.
    if (std::exchange(_hideAutomatically, hide) != hide)
        Reset();
}

void VideoPlayerUiHideShowHandler::ShowPanels(bool animated, bool hideAutomatically)
{
    SetHideAutomatically(hideAutomatically);
    SetVisible(true, animated);
}

void VideoPlayerUiHideShowHandler::OnInteractionStart()
{
    _inUse = true;
    SetVisible(!IsVisible(), true);
}

void VideoPlayerUiHideShowHandler::OnInteractionEnd()
{
    // The idle time starts anew at the release, however long the touch was held.
    _inUse = false;
    Reset();
}

void VideoPlayerUiHideShowHandler::Update()
{
    if (_hideAutomatically)
        CountIdleFrame();
}

} // namespace VONK::Library::Media
