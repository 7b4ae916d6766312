/*
 * Fills the sliding media list for a recognised page and fits its height. SetFoundItems turns
 * content ids into button models, rebuilds the list, forces a layout and then opens the panel or
 * leaves it closed. The panel's signals are passed on as this component's own, which lets the scan
 * screen block and resume recognition along with the slide. Awake has to run first, since it makes
 * those connections.
 */
#include "app/scan/SubmenuMediaListController.h"

#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/media/content/ContentPlayerController.h"
#include "platform/Log.h"
#include "platform/ui/Layout.h"

using namespace Platform;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

namespace {

// Falls back in steps: the given book, then the selected one, then the app's basic colour, so that
// every entry gets a colour.
QColor ColourOf(const Meta::PublicationPtr& publication)
{
    if (publication)
        return publication->ColorProcessed;
    if (const auto selected = AppValues::CURRENT_SELECTED_PUBLICATION())
        return selected->Publication()->ColorProcessed;
    return UI::ColorBranding::BasicAppColor();
}

} // namespace

void SubmenuMediaListController::Awake()
{
    connect(_panel, &Panel::showStarted, this, &SubmenuMediaListController::showStarted);
    connect(_panel, &Panel::showCompleted, this, &SubmenuMediaListController::showCompleted);
    connect(_panel, &Panel::hideStarted, this, &SubmenuMediaListController::MakeCanvasGroupsInteractable);
    // The groups are made usable before the signal goes out, so listeners find the handle working.
    connect(_panel, &Panel::hideCompleted, this, [this] {
        MakeCanvasGroupsInteractable();
        emit hideCompleted();
    });
    connect(_panel, &Panel::isOpenChanged, this, &SubmenuMediaListController::isOpenChanged);
    // An open list grows with a player that opens in it, and with a screen that turns.
    const auto refit = [this] {
        // A closed list is not refitted here; SetFoundItems fits it when it next gets content.
        if (_panel->IsOpen())
            FitHeight();
    };
    for (Platform::SceneObject* size : {_scrollRectContentRT.data(), _mediaListPortraitMaxSizeSetterRT.data()}) {
        if (size)
            connect(size, &QQuickItem::heightChanged, this, refit);
    }
    // Starts closed, without a visible slide.
    _panel->Hide(false);
}

bool SubmenuMediaListController::SetFoundItems(const std::optional<QStringList>& contentIds, bool openList,
                                               const Meta::PublicationPtr& publication)
{
    _initiated = true;
    if (!contentIds)
        return false;

    // Built aside from the members, so that an early return leaves the shown list and its models
    // untouched.
    std::vector<ViewModels::ContentButtonViewModelPtr> entries;
    if (const Meta::PublicationSeriesPtr series = AppValues::CurrentPublicationSeries()) {
        // Without a current series no entries are made, and the call ends with false.
        for (const Meta::ContentPtr& content : series->GetContentsByIds(*contentIds)) {
            auto entry = std::make_shared<ViewModels::ContentButtonViewModel>(content);
            entry->SetHighlightColor(ColourOf(publication));
            entries.push_back(std::move(entry));
        }
    }
    if (entries.empty())
        return false;

    _currentContentIds = *contentIds;
    _currentContentButtonViewModels = std::move(entries);
    _mediaListPortrait->ResetContentButtons();
    Object()->SetActive(true);
    _mediaListPortrait->BuildButtonList(_currentContentButtonViewModels);
    MakeCanvasGroupsInteractable();
    // Forces the layout now, because FitHeight reads the content's height straight after; a later
    // layout pass would leave it with the height of the previous list.
    RebuildLayoutNow(*_scrollRectContentRT);
    FitHeight();

    // An open list stays open with its new entries even when openList is false.
    if (openList)
        _panel->Show(true);
    else if (!_panel->IsOpen())
        _panel->Hide(false); // so that the closed list lies below the screen at its new height
    return true;
}

void SubmenuMediaListController::FitHeight()
{
    const qreal most = _mediaListPortraitMaxSizeSetterRT->height();
    // The list is as high as its content up to the limit: with a limit of 600, content of 250
    // gives 250 and content of 900 gives 600, the rest being reached by scrolling.
    _mediaListPortraitRT->SetHeight(std::min(_scrollRectContentRT->height(), most));
}

void SubmenuMediaListController::Close(bool animated)
{
    // Paused first, so that nothing plays on in a list that is out of sight. There may be no
    // player yet.
    if (auto* player = ContentPlayerController::Instance())
        player->Pause();
    _panel->Hide(animated);
    MakeCanvasGroupsInteractable();
}

void SubmenuMediaListController::ToggleOpenClose()
{
    // Closing goes through Close rather than straight to the panel, so the handle pauses the
    // player too.
    Guarded([this] { _panel->IsOpen() ? Close(true) : _panel->Show(true); });
}

void SubmenuMediaListController::MakeCanvasGroupsInteractable()
{
    for (CanvasGroup* group : std::as_const(_alwaysInteractableCanvasGroups)) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

} // namespace OZEL::Controllers
