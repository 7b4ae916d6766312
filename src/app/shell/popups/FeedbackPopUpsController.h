#pragma once

#include "app/shell/OverlayPool.h"
#include "app/shell/popups/FeedbackPopUpController.h"

namespace OZEL::Controllers {

/// Shows every question and message of the app. It is in the registry:
///
///     auto* popUp = Container::Resolve<FeedbackPopUpsController>()->ShowPopUp(
///         FeedbackPopUpViewModel::Question(Language::GetText("feedbackAskDelete"), color));
///     connect(popUp, &FeedbackPopUpController::confirmClicked, this, &Shelf::Delete);
class FeedbackPopUpsController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* popUpsHolder MEMBER _popUpsHolder)
    Q_PROPERTY(QQmlComponent* feedbackPopUpTemplate MEMBER _feedbackPopUpTemplate)
    Q_PROPERTY(Platform::Sprite standardConfirmSprite MEMBER _standardConfirmSprite)

public:
    FeedbackPopUpController* ShowPopUp(ViewModels::FeedbackPopUpViewModel::Ptr viewModel,
                                       CustomParametersPtr parameters = {}, bool animated = true);

    bool IsPopUpOpen() const { return _instancesViews.TopmostOpen() != nullptr; }
    /// Answers the topmost pop-up as the back key does (see FeedbackPopUpController); false when none is open.
    bool CloseCurrentPopUp();

private:
    void Awake() override { Init(); }
    void Init();

    QPointer<Platform::SceneObject> _popUpsHolder;
    QPointer<QQmlComponent> _feedbackPopUpTemplate;
    Platform::Sprite _standardConfirmSprite;
    UI::OverlayPool<FeedbackPopUpController> _instancesViews;
    bool _initiated = false;
};

} // namespace OZEL::Controllers
