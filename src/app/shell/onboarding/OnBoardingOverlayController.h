#pragma once

#include "app/shell/onboarding/OnBoardingOverlayAnimationController.h"

namespace OZEL::Controllers {

/// Lays the onboarding over the app until the reader has been through it once. Then, and at every later start, it
/// destroys its own object.
class OnBoardingOverlayController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    // Addresses and not components, so that only the first start pays for loading them.
    Q_PROPERTY(QUrl phoneTemplate MEMBER _resourcesOnBoardingTemplatePath_PHONE)
    Q_PROPERTY(QUrl tabletTemplate MEMBER _resourcesOnBoardingTemplatePath_TABLET)
    Q_PROPERTY(bool alwaysShowInDevMode MEMBER _alwaysShowInDevMode)

public:
    static constexpr auto OnBoardingWasShownPPKey = "OnBoardingWasShown";

    bool OnBordingIsOpen() const;

private:
    void Start() override;
    bool IsDue() const;
    void ShowOnBoardingAnimation();
    void OnBoardingAnimationFinished();

    QUrl _resourcesOnBoardingTemplatePath_PHONE;
    QUrl _resourcesOnBoardingTemplatePath_TABLET;
    bool _alwaysShowInDevMode = false;
    QPointer<OnBoardingOverlayAnimationController> _onBoardingOverlayAnimationController;
};

} // namespace OZEL::Controllers
