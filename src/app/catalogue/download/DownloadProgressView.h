/*
 * Exposes a DownloadProgressViewModel to QML as read-only properties, which all share the one
 * redrawn signal. Values flow one way, from the view model through the getters to the bindings.
 * Only the two show values go the other way, from QML into the view model, once, in Awake.
 */
#pragma once

#include "app/catalogue/download/DownloadProgressViewModel.h"
#include "framework/mvvm/ViewBase.h"

namespace OZEL::Views {

/// The progress of a download, for the decoration to bind to. The two `show` values configure its view model.
class DownloadProgressView : public VONK::Library::MVVM::ViewBase<ViewModels::DownloadProgressViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showCurrentBar MEMBER _showCurrent)
    Q_PROPERTY(bool showCompleteBar MEMBER _showComplete)
    Q_PROPERTY(QString currentText READ CurrentText NOTIFY redrawn)
    Q_PROPERTY(QString fileCountText READ FileCountText NOTIFY redrawn)
    Q_PROPERTY(QString completeText READ CompleteText NOTIFY redrawn)
    Q_PROPERTY(QString totalText READ TotalText NOTIFY redrawn)
    Q_PROPERTY(qreal currentProgress READ CurrentProgress NOTIFY redrawn)
    Q_PROPERTY(qreal completeProgress READ CompleteProgress NOTIFY redrawn)
    Q_PROPERTY(bool currentBarShown READ CurrentBarShown NOTIFY redrawn)
    Q_PROPERTY(bool completeBarShown READ CompleteBarShown NOTIFY redrawn)

public:
    // The getters keep no copy, so a binding that reads again on redrawn gets the view model's
    // present value.
    QString CurrentText() const { return ViewModel()->CurrentProgressInfoText(); }
    QString FileCountText() const { return ViewModel()->ProcessFileCountText(); }
    QString CompleteText() const { return ViewModel()->CompleteProgressInfoText(); }
    QString TotalText() const { return ViewModel()->TotalText(); }
    qreal CurrentProgress() const { return ViewModel()->CurrentProcessProgress(); }
    qreal CompleteProgress() const { return ViewModel()->CompleteProcessProgress(); }
    bool CurrentBarShown() const { return ViewModel()->ShowProgressBarCurrentProgress(); }
    bool CompleteBarShown() const { return ViewModel()->ShowProgressBarCompleteProgress(); }

protected:
    void Awake() override
    {
        // This is the only place where the two values are handed over. Setting showCurrentBar or
        // showCompleteBar after Awake changes the member here but not currentBarShown or
        // completeBarShown.
        ViewModel()->SetShowProgressBarCurrentProgress(_showCurrent);
        ViewModel()->SetShowProgressBarCompleteProgress(_showComplete);
    }

private:
    // Both bars are shown unless QML says otherwise.
    bool _showCurrent = true;
    bool _showComplete = true;
};

} // namespace OZEL::Views
