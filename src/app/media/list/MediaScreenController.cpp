/*
 * Takes the media of each loaded book or series that has some, and lets the list controller build
 * the views. Building and layout are separate: SetContent only builds, which leaves the layout
 * marked dirty, and UpdateLayoutDelayed rebuilds it after a forward navigation or an immediate
 * update. Leaving the screen pauses the content player.
 */
#include "app/media/list/MediaScreenController.h"

#include "app/media/content/ContentPlayerController.h"
#include "app/media/list/MediaCollectionViewModel.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/ui/Layout.h"

using namespace Platform;
using namespace VONK::Library::Navigation;

namespace OZEL::Controllers {

void MediaScreenController::Awake()
{
    if (_contentController)
        connect(_contentController, &ContentController::bookContentLoaded, this,
                &MediaScreenController::OnBookContentLoaded);
}

// A series without media keeps the lists of the one before: its header offers no way here.
void MediaScreenController::OnBookContentLoaded()
{
    if (const Meta::PublicationSeries& series = *_contentController->Series(); series.HasContent())
        SetContent(ViewModels::CreateMediaCollectionVMs(series));
}

void MediaScreenController::SetContent(Meta::MediaCollectionViewModels collections)
{
    _collections = std::move(collections);
    _mediaListController->SetupButtonsList(_collections);
}

void MediaScreenController::UpdateContentImmediately()
{
    _mediaListController->SetupButtonsList(_collections);
    StartRoutine(UpdateLayoutDelayed());
}

void MediaScreenController::OnBackPressed()
{
    NavigationHelper::NavigateBack(true);
}

void MediaScreenController::OnNavigatedTo(NavigationParameters& parameters)
{
    // Coming back to the screen keeps the scroll position and starts no layout.
    if (!parameters.NavigatesForward())
        return;
    _scrollRect->StopMovement();
    _scrollRect->SetVerticalNormalizedPosition(1);
    StartRoutine(UpdateLayoutDelayed());
}

void MediaScreenController::OnNavigatedFrom(NavigationParameters&)
{
    if (auto* player = ContentPlayerController::Instance())
        player->Pause();
}

Routine MediaScreenController::UpdateLayoutDelayed()
{
    // By the end of the frame the changes made in it are in place, so one rebuild covers them. If
    // two of these routines wait in the same frame, the first clears the flag and the second
    // rebuilds nothing.
    co_await EndOfFrame();
    if (_mediaListController->LayoutIsDirty())
        RebuildLayoutNow(*_scrollRect->Content());
    _mediaListController->MarkLayoutDirty(false);
}

} // namespace OZEL::Controllers
