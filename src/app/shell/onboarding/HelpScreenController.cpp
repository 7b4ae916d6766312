/*
 * Loads the help pictures when the panel starts to show and drops them once it is hidden. Showing
 * rewinds to the first page and starts a routine that fills one picture per frame. Loading and
 * clearing both go through Pictures(), so they work on the same selection of images.
 */
#include "app/shell/onboarding/HelpScreenController.h"

#include "platform/Log.h"
#include "platform/storage/Resources.h"

using namespace Platform;
using VONK::Library::Navigation::Panel;

namespace {

constexpr double PICTURE_FADE_TIME = 0.1;

Sprite LoadPicture(const QString& name)
{
    // A name that is not found gives a sprite with an empty image.
    const auto path = Resources::Find(name);
    return {path ? QImage(*path) : QImage(), name};
}

} // namespace

void HelpScreenController::Awake()
{
    connect(_scrollRectGrid, &ScrollRectGrid::onSnapFinished, _pager, &Pager::SetPage);
    connect(_scrollRectGrid, &ScrollRectGrid::onSwitchToPreviousElement, _pager, &Pager::SetPage);
    // Only the step forward needs a handler of its own, as it can lead past the last page.
    connect(_scrollRectGrid, &ScrollRectGrid::onSwitchToNextElement, this,
            &HelpScreenController::OnScrollRectGridSwitchToNextElement);
    connect(_helpScreenPanel, &Panel::showStarted, this, &HelpScreenController::OnShowStarted);
    // Stopping when the hiding begins keeps the routine from filling pictures that OnHideCompleted
    // has already cleared.
    connect(_helpScreenPanel, &Panel::hideStarted, this, &HelpScreenController::StopAllRoutines);
    connect(_helpScreenPanel, &Panel::hideCompleted, this, &HelpScreenController::OnHideCompleted);
}

void HelpScreenController::OnShowStarted()
{
    _scrollRectGrid->MoveTo(0, false);
    _pager->SetPage(0);
    _helpScreenPanel->Object()->SetActive(true);
    // Without this, a routine left from an earlier show would fill the same pictures alongside the
    // new one.
    StopAllRoutines();
    StartRoutine(LoadHelpPagesRoutine());
}

Routine HelpScreenController::LoadHelpPagesRoutine()
{
    const std::vector<Image*> pictures = Pictures();
    for (Image* picture : pictures) {
        Tween::KillAllOf(picture);
        picture->setOpacity(0);
    }
    int number = 0;
    for (Image* picture : pictures) {
        // Numbering starts at 1: a path of "help" and three pictures give help1, help2 and help3.
        picture->SetSprite(LoadPicture(_resourcesHelpScreensPath + QString::number(++number)));
        TweenProperty(picture, "opacity", 1.0, PICTURE_FADE_TIME);
        co_await NextFrame();
    }
}

void HelpScreenController::OnHideCompleted()
{
    for (Image* picture : Pictures()) {
        Tween::KillAllOf(picture);
        picture->SetSprite({});
    }
}

void HelpScreenController::OnScrollRectGridSwitchToNextElement(int index)
{
    Log::Info("OnScrollRectGridSwitchToNextElement : " + QString::number(index));
    // Indexes start at 0. With a count of 4, index 3 is the last page and index 4 hides the panel.
    if (index < _imagesToLoadCount)
        _pager->SetPage(index);
    else
        _helpScreenPanel->Hide();
}

std::vector<Image*> HelpScreenController::Pictures() const
{
    std::vector<Image*> pictures;
    for (const SceneObject* page : _pagesHolder->Children()) {
        // A page without an image is skipped and uses up no number, so the page after it gets the
        // next picture.
        if (auto* picture = page->findChild<Image*>(); picture && std::ssize(pictures) < _imagesToLoadCount)
            pictures.push_back(picture);
    }
    return pictures;
}
