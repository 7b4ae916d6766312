/*
 * Carries out the clicks on a book's cover: download, show and delete. Each click first makes the
 * book the selected one in AppValues, except a download that is held back by a waiting catalogue
 * update. Download and show then pass through SelectAndCheckAppVersion, which stops them and
 * offers the store when the book needs a newer app. The pop-ups do not block: their answers arrive
 * later through confirmClicked.
 */
#include "app/catalogue/selection/PublicationButton.h"

#include "app/catalogue/update/UpdateBooksController.h"
#include "app/content/language/Language.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/device/Device.h"

using namespace Platform;
using OZEL::Controllers::FeedbackPopUpController;
using OZEL::Controllers::FeedbackPopUpsController;
namespace AppValues = OZEL::Meta::AppValues;
using OZEL::UI::ColorBranding;
using OZEL::ViewModels::FeedbackPopUpViewModel;
using VONK::Library::IoC::Container;
using VONK::Localization::Language;

namespace OZEL::Helpers {

namespace {

// The choice has two sides only: a system other than Android gets the iOS texts and the iOS store
// link.
bool OnAndroid()
{
    return Device::Current().Traits().system == OperatingSystem::Android;
}

} // namespace

void PublicationButton::OnClickDownloadContent()
{
    Guarded([this] {
        // A waiting catalogue update goes first. The download is not remembered: after confirming,
        // only the catalogue is updated, and the reader has to click the book again.
        if (AppValues::PublicationsUpdateAvailable()) {
            auto* popUps = Container::Resolve<FeedbackPopUpsController>();
            auto* popUp = popUps->ShowPopUp(FeedbackPopUpViewModel::Question(
                Language::GetText("makePublicationsUpdateBeforeBookUpdate"), ColorBranding::BasicAppColor()));
            connect(popUp, &FeedbackPopUpController::confirmClicked, this,
                    [this] { Guarded([this] { OnConfirmMakePublicationsUpdate(); }); });
            return;
        }
        if (SelectAndCheckAppVersion())
            Book()->DownloadContent();
    });
}

void PublicationButton::OnClickShowContent()
{
    Guarded([this] {
        if (SelectAndCheckAppVersion())
            Book()->ShowContent(true);
    });
}

void PublicationButton::OnClickDelete()
{
    Guarded([this] {
        // There is no version check here, so a book that needs a newer app can still be deleted.
        AppValues::SetSelectedPublicationViewModel(Book());
        Book()->OnClickDeleteContent();
    });
}

bool PublicationButton::SelectAndCheckAppVersion()
{
    // The book stays selected even when the check then returns false.
    AppValues::SetSelectedPublicationViewModel(Book());
    if (!Book()->NeedsNewAppVersion())
        return true;

    auto* popUps = Container::Resolve<FeedbackPopUpsController>();
    auto* popUp = popUps->ShowPopUp(FeedbackPopUpViewModel::Question(
        Language::GetText(OnAndroid() ? "publicationRequiresAppUpdateAndroid" : "publicationRequiresAppUpdateIOS"),
        ColorBranding::SelectedBookColor(), Language::GetText(OnAndroid() ? "goToStoreAndroid" : "goToStoreIOS"),
        Language::GetText("notNow")));
    // Returns false at once, without waiting for the answer; the store opens only when the reader
    // confirms.
    connect(popUp, &FeedbackPopUpController::confirmClicked, this, &PublicationButton::OnConfirmGoToAppStore);
    return false;
}

void PublicationButton::OnConfirmGoToAppStore()
{
    const QString store = OnAndroid() ? AppValues::androidPlayStoreLink() : AppValues::iOSAppStoreLink();
    if (!store.isEmpty())
        Device::Current().OpenUrl(store);
}

void PublicationButton::OnConfirmMakePublicationsUpdate()
{
    // Without a registered update controller, the confirmation has no effect.
    if (auto* update = Container::Resolve<Controllers::UpdateBooksController>())
        update->MakeUpdate(true, Controllers::UpdateBooksController::UpdateType::NewData);
}

} // namespace OZEL::Helpers
