#include "app/shell/popups/FeedbackPopUpController.h"

#include "platform/Log.h"

using namespace Platform;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

void FeedbackPopUpController::ShowPopUp(ViewModels::FeedbackPopUpViewModel::Ptr viewModel,
                                        CustomParametersPtr parameters, bool animated)
{
    disconnect(this, &FeedbackPopUpController::confirmClicked, nullptr, nullptr);
    disconnect(this, &FeedbackPopUpController::cancelClicked, nullptr, nullptr);

    _currentParamters = std::move(parameters);
    _backKeyCloses = false;
    Object()->SetActive(true);
    if (_feedbackPopUpView)
        _feedbackPopUpView->SetViewModel(std::move(viewModel));
    _popUpPanel->Show(animated);
    _backgroundBlockerPanel->Show(animated);
}

void FeedbackPopUpController::ClosePopUp(bool animated)
{
    connect(_backgroundBlockerPanel, &Panel::hideCompleted, this, &FeedbackPopUpController::Deactivate,
            Qt::UniqueConnection);
    _popUpPanel->Hide(animated);
    _backgroundBlockerPanel->Hide(animated);
}

void FeedbackPopUpController::Confirm()
{
    ClosePopUp(true);
    Guarded([this] { emit confirmClicked(_currentParamters); });
}

void FeedbackPopUpController::Cancel()
{
    ClosePopUp(true);
    Guarded([this] { emit cancelClicked(_currentParamters); });
}

void FeedbackPopUpController::AnswerBackKey()
{
    if (_backKeyCloses)
        ClosePopUp(true);
    else
        Cancel();
}

} // namespace OZEL::Controllers
