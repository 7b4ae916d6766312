/*
 * Opens each message in a pop-up taken from the pool and sends the back key to the topmost open
 * one.
 */
#include "app/shell/popups/FeedbackPopUpsController.h"

namespace OZEL::Controllers {

FeedbackPopUpController* FeedbackPopUpsController::ShowPopUp(ViewModels::FeedbackPopUpViewModel::Ptr viewModel,
                                                             CustomParametersPtr parameters, bool animated)
{
    // Called here as well as in Awake, so that a pop-up can be asked for before this component has
    // awoken.
    Init();
    // Writes into the caller's view model, which therefore keeps the standard sprite if it is
    // shown again.
    if (viewModel->ConfirmButtonSprite().IsNull())
        viewModel->SetConfirmButtonSprite(_standardConfirmSprite);

    FeedbackPopUpController& popUp = _instancesViews.Take(_feedbackPopUpTemplate, _popUpsHolder);
    popUp.ShowPopUp(std::move(viewModel), std::move(parameters), animated);
    return &popUp;
}

bool FeedbackPopUpsController::CloseCurrentPopUp()
{
    FeedbackPopUpController* current = _instancesViews.TopmostOpen();
    if (current)
        current->AnswerBackKey();
    return current != nullptr;
}

void FeedbackPopUpsController::Init()
{
    if (!std::exchange(_initiated, true))
        _instancesViews.Adopt(*_popUpsHolder);
}

} // namespace OZEL::Controllers
