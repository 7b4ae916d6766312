#pragma once

#include "app/shell/IBackKeyTarget.h"
#include "app/shell/contextmenu/ContextMenusController.h"
#include "app/shell/header/SideMenuController.h"
#include "app/shell/onboarding/OnBoardingOverlayController.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/navigation/NavigationController.h"

namespace OZEL::Controllers {

/// The back key closes what is in front of the reader: overlays first, then what screens keep open inside themselves,
/// then the screens. On the root screen it asks whether to quit.
///
/// The scene values stand in the order in which they are asked. One that is not linked is skipped.
class BackButtonController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        OZEL::Controllers::OnBoardingOverlayController* onBoardingOverlayController MEMBER _onBoardingOverlayController)
    Q_PROPERTY(OZEL::Controllers::FeedbackPopUpsController* feedbackPopUps MEMBER _feedbackPopUps)
    Q_PROPERTY(VONK::Lumra::ContextMenusController* contextMenus MEMBER _contextMenus)
    Q_PROPERTY(OZEL::Controllers::SideMenuController* sideMenuController MEMBER _sideMenuController)
    Q_PROPERTY(VONK::Library::Navigation::Panel* helpScreenPanel MEMBER _helpScreenPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* chapterSelectionOverlayPanel MEMBER _chapterSelectionOverlayPanel)
    // These five implement IBackKeyTarget.
    Q_PROPERTY(Platform::Component* definitionsScreenController MEMBER _definitionsScreenController)
    Q_PROPERTY(Platform::Component* favoritesScreenController MEMBER _favoritesScreenController)
    Q_PROPERTY(
        Platform::Component* learningCardsSelectionScreenController MEMBER _learningCardsSelectionScreenController)
    Q_PROPERTY(Platform::Component* videoPlayerController MEMBER _videoPlayerController)
    Q_PROPERTY(Platform::Component* scanScreenController MEMBER _scanScreenController)
    Q_PROPERTY(VONK::Library::Navigation::NavigationController* navigationController MEMBER _nc)
    /// On the root screen the app goes to the background, without a question.
    Q_PROPERTY(bool backButtonPerformsLikeHomeButton MEMBER _backButtonPerformsLikeHomeButton)

public:
    Q_INVOKABLE void OnBackButtonClicked();
    /// Quits without a question.
    Q_INVOKABLE void OnBackButtonForQuitApp() { OnConfirmQuitApp(); }

private:
    void Awake() override;
    bool CloseOverlay();
    bool CloseInsideScreen();
    bool LeaveScreen();
    void LeaveApp();
    void OnConfirmQuitApp();

    bool _backButtonPerformsLikeHomeButton = false;
    QPointer<VONK::Library::Navigation::NavigationController> _nc;
    QPointer<OnBoardingOverlayController> _onBoardingOverlayController;
    QPointer<FeedbackPopUpsController> _feedbackPopUps;
    QPointer<VONK::Lumra::ContextMenusController> _contextMenus;
    QPointer<SideMenuController> _sideMenuController;
    QPointer<VONK::Library::Navigation::Panel> _helpScreenPanel;
    QPointer<VONK::Library::Navigation::Panel> _chapterSelectionOverlayPanel;
    QPointer<Platform::Component> _definitionsScreenController;
    QPointer<Platform::Component> _favoritesScreenController;
    QPointer<Platform::Component> _learningCardsSelectionScreenController;
    QPointer<Platform::Component> _videoPlayerController;
    QPointer<Platform::Component> _scanScreenController;
};

} // namespace OZEL::Controllers
