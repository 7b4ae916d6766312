/*
 * Fills the two buttons of the box from the view model, while headline, message and colour reach
 * the template through bindings.
 */
#include "app/shell/popups/FeedbackPopUpView.h"

using namespace Platform;

namespace OZEL::Views {

void FeedbackPopUpView::ViewModelUpdated()
{
    const ViewModels::FeedbackPopUpViewModel& popUp = *ViewModel();
    // Both sides must have a picture: a confirm button without an icon stays without one, and a
    // null sprite leaves the present icon in place. The cancel button takes its sprite as it
    // comes, null included.
    const bool replacesIcon = !_confirmButtonView->Icon().IsNull() && !popUp.ConfirmButtonSprite().IsNull();
    SetUpButton(*_confirmButtonView, popUp.ShowConfirmButton(), popUp.ConfirmButtonText(),
                replacesIcon ? popUp.ConfirmButtonSprite() : _confirmButtonView->Icon());
    SetUpButton(*_cancelButtonView, popUp.ShowCancelButton(), popUp.CancelButtonText(), popUp.CancelButtonSprite());
}

void FeedbackPopUpView::SetUpButton(FilledColoredButtonView& button, bool shown, const QString& text,
                                    const Sprite& icon)
{
    button.Object()->SetActive(shown);
    button.ViewModel()->SetButtonColor(HighlightColor());
    button.SetContent(text, icon);
}

} // namespace OZEL::Views
