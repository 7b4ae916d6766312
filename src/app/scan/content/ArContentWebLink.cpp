/*
 * Opens a page's link through the shared player controller, on a tap or, if set so, when the
 * target is found.
 */
#include "app/scan/content/ArContentWebLink.h"

#include "app/media/content/ContentPlayerController.h"

using OZEL::Controllers::ContentPlayerController;

namespace OZEL::AR {

void ArContentWebLink::SetContentTypeIcon(const Platform::Sprite& icon)
{
    _contentTypeIcon = icon;
    emit changed();
}

void ArContentWebLink::SetTitle(const QString& title)
{
    _title = title;
    // Both properties share this signal, so bindings to either are evaluated again.
    emit changed();
}

void ArContentWebLink::OnTargetFound(VONK::AR::TrackableEventHandler*)
{
    // Opens by itself only while no other content is active.
    if (PlayOnTargetFound() && (!AnyIsActive() || IsActive()))
        Play();
}

void ArContentWebLink::Play()
{
    BecomeActive();
    ContentPlayerController::Instance()->OpenArContentWebLink(_webLink);
}

} // namespace OZEL::AR
