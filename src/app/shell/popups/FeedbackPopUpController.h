#pragma once

#include "app/shell/popups/FeedbackPopUpView.h"
#include "framework/panels/Panel.h"
#include "framework/util/CustomParameters.h"

namespace OZEL::Controllers {

using CustomParametersPtr = std::shared_ptr<VONK::Library::Utils::CustomParameters>;

/// One pooled pop-up. What is connected to its two signals belongs to one showing: the next one disconnects it. The
/// pop-up is already closing when it tells the answer, so a listener may open the next one.
class FeedbackPopUpController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* backgroundBlockerPanel MEMBER _backgroundBlockerPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* popUpPanel MEMBER _popUpPanel)
    Q_PROPERTY(OZEL::Views::FeedbackPopUpView* feedbackPopUpView MEMBER _feedbackPopUpView)

public:
    void ShowPopUp(ViewModels::FeedbackPopUpViewModel::Ptr viewModel, CustomParametersPtr parameters, bool animated);
    /// Without an answer.
    void ClosePopUp(bool animated);
    void CloseAtOnce() { ClosePopUp(false); }
    bool IsOpen() const { return _popUpPanel->IsOpen(); }

    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

    /// The back key answers as the cancel button does, unless this showing asks to be closed without an answer, as a
    /// question whose cancel throws away what the reader made.
    void SetBackKeyCloses(bool closes) { _backKeyCloses = closes; }
    void AnswerBackKey();

    VONK::Library::Navigation::Panel* PopUpPanel() const { return _popUpPanel; }
    Views::FeedbackPopUpView* FeedbackPopUpView() const { return _feedbackPopUpView; }

signals:
    void confirmClicked(const OZEL::Controllers::CustomParametersPtr& parameters);
    void cancelClicked(const OZEL::Controllers::CustomParametersPtr& parameters);

private:
    void Deactivate() { Object()->SetActive(false); }
    void TakeKeyboardFocus();
    void GiveKeyboardFocusBack();

    CustomParametersPtr _currentParamters;
    /// The field that was being typed into when the pop-up opened: keys belong to the pop-up while it is open, and to
    /// that field again once it is closed without an answer.
    QPointer<QQuickItem> _focusBefore;
    bool _backKeyCloses = false;
    QPointer<VONK::Library::Navigation::Panel> _backgroundBlockerPanel;
    QPointer<VONK::Library::Navigation::Panel> _popUpPanel;
    QPointer<Views::FeedbackPopUpView> _feedbackPopUpView;
};

} // namespace OZEL::Controllers
