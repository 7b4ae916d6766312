/*
 * Decides at start whether the onboarding is due, and either builds its overlay or destroys its
 * own object. The preference is written only when the overlay reports its end, so an onboarding
 * broken off midway is due again at the next start.
 */
#include "app/shell/onboarding/OnBoardingOverlayController.h"

#include "framework/build/AppSettings.h"
#include "platform/storage/Preferences.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Platform;
using VONK::Library::Build::AppSettings;

namespace OZEL::Controllers {

bool OnBoardingOverlayController::OnBordingIsOpen() const
{
    // The pointer is null before the overlay is built and after it has finished, and both count as
    // not open.
    return _onBoardingOverlayAnimationController && _onBoardingOverlayAnimationController->IsOpen();
}

void OnBoardingOverlayController::Start()
{
    if (IsDue())
        ShowOnBoardingAnimation();
    else
        Object()->Destroy();
}

bool OnBoardingOverlayController::IsDue() const
{
    // A stored 0 means not shown yet. The switch for showing it every time has an effect only in
    // the DEVELOPMENT build mode.
    return Preferences::Current().GetInt(OnBoardingWasShownPPKey) == 0
           || (_alwaysShowInDevMode && AppSettings::RuntimeBuildMode() == AppSettings::BuildMode::DEVELOPMENT);
}

void OnBoardingOverlayController::ShowOnBoardingAnimation()
{
    const QUrl path = VONK::Library::UI::ScreenValues::IsTablet() ? _resourcesOnBoardingTemplatePath_TABLET
                                                                  : _resourcesOnBoardingTemplatePath_PHONE;
    auto* onBoardingAsset = new QQmlComponent(qmlEngine(this), path, this);
    _onBoardingOverlayAnimationController =
        SceneObject::Instantiate(onBoardingAsset, Object())->GetComponent<OnBoardingOverlayAnimationController>();
    connect(_onBoardingOverlayAnimationController, &OnBoardingOverlayAnimationController::onBoardingFinished, this,
            &OnBoardingOverlayController::OnBoardingAnimationFinished);
}

void OnBoardingOverlayController::OnBoardingAnimationFinished()
{
    // Cleared first, so OnBordingIsOpen answers false from here on, whenever the object itself
    // goes.
    _onBoardingOverlayAnimationController.clear();
    Preferences::Current().SetInt(OnBoardingWasShownPPKey, 1);
    Object()->Destroy();
}

} // namespace OZEL::Controllers
