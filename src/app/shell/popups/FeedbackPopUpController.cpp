/*
 * Runs one showing of a pop-up from opening to answer. ShowPopUp clears what the last showing left
 * behind, shows box and blocker and takes the keyboard focus; Confirm and Cancel close the pop-up
 * and then emit their signal with the parameters kept from the opening. The object is deactivated
 * only once the blocker panel reports that it is hidden.
 */
#include "app/shell/popups/FeedbackPopUpController.h"

#include "platform/Log.h"

#include <QQuickWindow>

using namespace Platform;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

void FeedbackPopUpController::ShowPopUp(ViewModels::FeedbackPopUpViewModel::Ptr viewModel,
                                        CustomParametersPtr parameters, bool animated)
{
    // Whoever wants the answer has to connect after ShowPopUp returns, as a connection made
    // earlier is dropped here.
    disconnect(this, &FeedbackPopUpController::confirmClicked, nullptr, nullptr);
    disconnect(this, &FeedbackPopUpController::cancelClicked, nullptr, nullptr);

    _currentParamters = std::move(parameters);
    // Goes back to false at each showing, so SetBackKeyCloses has to be called after ShowPopUp.
    _backKeyCloses = false;
    Object()->SetActive(true);
    if (_feedbackPopUpView)
        _feedbackPopUpView->SetViewModel(std::move(viewModel));
    _popUpPanel->Show(animated);
    _backgroundBlockerPanel->Show(animated);
    TakeKeyboardFocus();
}

void FeedbackPopUpController::ClosePopUp(bool animated)
{
    // Connected before Hide, so that a completion raised during that call is still heard. The
    // connection stays for later showings, and UniqueConnection keeps each close from adding
    // another.
    connect(_backgroundBlockerPanel, &Panel::hideCompleted, this, &FeedbackPopUpController::Deactivate,
            Qt::UniqueConnection);
    _popUpPanel->Hide(animated);
    _backgroundBlockerPanel->Hide(animated);
    GiveKeyboardFocusBack();
}

void FeedbackPopUpController::TakeKeyboardFocus()
{
    QQuickWindow* window = Object()->window();
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    // If the focus is already on or inside the pop-up, the field remembered earlier is kept.
    if (focused && focused != Object() && !Object()->isAncestorOf(focused))
        _focusBefore = focused;
    Object()->forceActiveFocus(Qt::PopupFocusReason);
}

void FeedbackPopUpController::GiveKeyboardFocusBack()
{
    const QPointer<QQuickItem> before = std::exchange(_focusBefore, nullptr);
    // The focus goes back only while the pop-up still holds it, so an item that has taken the keys
    // in the meantime keeps them.
    if (Object()->hasActiveFocus() && before && before->isVisible())
        before->forceActiveFocus(Qt::PopupFocusReason);
}

// An answer usually leads on to another screen, which a field given the keys again would only hold up: the keys go
// back to the field only after a second thought, a close without an answer.
void FeedbackPopUpController::Confirm()
{
    _focusBefore = nullptr;
    ClosePopUp(true);
    Guarded([this] { emit confirmClicked(_currentParamters); });
}

void FeedbackPopUpController::Cancel()
{
    _focusBefore = nullptr;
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
