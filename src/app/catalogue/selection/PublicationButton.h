#pragma once

#include "app/catalogue/selection/PublicationCoverButtonView.h"

namespace OZEL::Helpers {

/// What the buttons of a cover do. Load, continue and update all download.
class PublicationButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Views::PublicationCoverButtonView* view MEMBER _view)

public:
    Q_INVOKABLE void OnClickDownloadContent();
    Q_INVOKABLE void OnClickShowContent();
    Q_INVOKABLE void OnClickDelete();

    Views::PublicationCoverButtonView* View() const { return _view; }

private:
    const ViewModels::PublicationViewModelPtr& Book() const { return _view->ViewModel(); }
    /// Selects the book; false when it needs a newer app, which the reader is then told.
    bool SelectAndCheckAppVersion();
    void OnConfirmGoToAppStore();
    void OnConfirmMakePublicationsUpdate();

    QPointer<Views::PublicationCoverButtonView> _view;
};

} // namespace OZEL::Helpers
