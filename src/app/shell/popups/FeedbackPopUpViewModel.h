/*
 * Holds the texts, colour, sprites and button flags of one pop-up, and nothing about how or when
 * it is shown. The factories fill in the usual combinations, and the caller may still change the
 * result. FeedbackPopUpView then reads it to set up the box. The setters hand field, new value and
 * property name to the base class's SetProperty, so a change from outside goes through them.
 */
#pragma once

#include "framework/mvvm/ViewModelBase.h"
#include "platform/ui/Sprite.h"

namespace OZEL::ViewModels {

/// What one pop-up says. Empty texts are left out of the box.
class FeedbackPopUpViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<FeedbackPopUpViewModel>;

    /// A message with both buttons.
    static Ptr Question(const QString& message, const QColor& highlight, const QString& confirm = "Ja",
                        const QString& cancel = "Nein");
    /// A message with the confirm button alone.
    static Ptr Notice(const QString& message, const QColor& highlight, const QString& confirm);
    /// A message with the cancel button alone.
    static Ptr Failure(const QString& message, const QColor& highlight, const QString& cancel = "Abbrechen");

    // None of the three factories fills this in, so it stays empty until the caller sets it.
    const QString& HeadlineText() const { return _headlineText; }
    // The name in quotes is plain text: the compiler does not notice when it and the property
    // drift apart after a rename.
    void SetHeadlineText(const QString& text) { SetProperty(_headlineText, text, "HeadlineText"); }
    // A reference into the view model, which the next SetMessageText changes; take a copy to keep
    // the old text.
    const QString& MessageText() const { return _messageText; }
    void SetMessageText(const QString& text) { SetProperty(_messageText, text, "MessageText"); }
    QColor HighlightColor() const { return _highlightColor; }
    void SetHighlightColor(const QColor& color) { SetProperty(_highlightColor, color, "HighlightColor"); }

    // Null means not set: FeedbackPopUpsController then puts in its standard sprite before the
    // pop-up opens.
    const Platform::Sprite& ConfirmButtonSprite() const { return _confirmButtonSprite; }
    void SetConfirmButtonSprite(const Platform::Sprite& sprite)
    {
        SetProperty(_confirmButtonSprite, sprite, "ConfirmButtonSprite");
    }
    const QString& ConfirmButtonText() const { return _confirmButtonText; }
    void SetConfirmButtonText(const QString& text) { SetProperty(_confirmButtonText, text, "ConfirmButtonText"); }

    // Has no standard sprite to fall back on; null goes to the cancel button as it is.
    const Platform::Sprite& CancelButtonSprite() const { return _cancelButtonSprite; }
    void SetCancelButtonSprite(const Platform::Sprite& sprite)
    {
        SetProperty(_cancelButtonSprite, sprite, "CancelButtonSprite");
    }
    const QString& CancelButtonText() const { return _cancelButtonText; }
    void SetCancelButtonText(const QString& text) { SetProperty(_cancelButtonText, text, "CancelButtonText"); }

    // Decides alone whether the button is active; an empty label does not switch it off.
    bool ShowConfirmButton() const { return _showConfirmButton; }
    void SetShowConfirmButton(bool show) { SetProperty(_showConfirmButton, show, "ShowConfirmButton"); }
    bool ShowCancelButton() const { return _showCancelButton; }
    void SetShowCancelButton(bool show) { SetProperty(_showCancelButton, show, "ShowCancelButton"); }

private:
    QString _headlineText;
    QString _messageText;
    // Holds only for a view model built without the factories, as they all set the caller's
    // colour.
    QColor _highlightColor{192, 0, 0};
    Platform::Sprite _confirmButtonSprite;
    QString _confirmButtonText;
    Platform::Sprite _cancelButtonSprite;
    QString _cancelButtonText;
    // With both flags on from the start, Question needs to set neither; Notice and Failure each
    // turn one off.
    bool _showConfirmButton = true;
    bool _showCancelButton = true;
};

} // namespace OZEL::ViewModels
