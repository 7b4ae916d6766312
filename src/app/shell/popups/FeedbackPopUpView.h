/*
 * Passes a pop-up's texts and colour on to QML and its button settings to two button views. The
 * bound properties read the view model on each access and share the redrawn signal, so no copy of
 * the texts is kept here.
 */
#pragma once

#include "app/shell/popups/FeedbackPopUpViewModel.h"
#include "app/shell/views/FilledColoredButtonView.h"

namespace OZEL::Views {

/// The inside of a pop-up's box.
class FeedbackPopUpView : public VONK::Library::MVVM::ViewBase<ViewModels::FeedbackPopUpViewModel> {
    Q_OBJECT
    QML_ELEMENT
    /// It shows a picture only if the template has given it one to replace.
    Q_PROPERTY(OZEL::Views::FilledColoredButtonView* confirmButtonView MEMBER _confirmButtonView)
    Q_PROPERTY(OZEL::Views::FilledColoredButtonView* cancelButtonView MEMBER _cancelButtonView)
    Q_PROPERTY(QString headline READ Headline NOTIFY redrawn)
    Q_PROPERTY(QString message READ Message NOTIFY redrawn)
    Q_PROPERTY(QColor highlightColor READ HighlightColor NOTIFY redrawn)

public:
    QString Headline() const { return ViewModel()->HeadlineText(); }
    QString Message() const { return ViewModel()->MessageText(); }
    QColor HighlightColor() const { return ViewModel()->HighlightColor(); }

private:
    void ViewModelUpdated() override;
    // Both buttons get the same highlight colour; they differ in label, icon and whether they are
    // active.
    void SetUpButton(FilledColoredButtonView& button, bool shown, const QString& text, const Platform::Sprite& icon);

    // Set from the template through the properties above. A QPointer does not own its button and
    // turns null when the button is destroyed.
    QPointer<FilledColoredButtonView> _confirmButtonView;
    QPointer<FilledColoredButtonView> _cancelButtonView;
};

} // namespace OZEL::Views
