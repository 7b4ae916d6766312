/*
 * Builds the three kinds of pop-up on one base: Question fills in message, colour and both labels,
 * and Notice and Failure call it and then hide the button they have no use for.
 */
#include "app/shell/popups/FeedbackPopUpViewModel.h"

namespace OZEL::ViewModels {

FeedbackPopUpViewModel::Ptr FeedbackPopUpViewModel::Question(const QString& message, const QColor& highlight,
                                                             const QString& confirm, const QString& cancel)
{
    // Headline and sprites stay unset; a caller that wants them sets them on the result before
    // showing it.
    auto question = std::make_shared<FeedbackPopUpViewModel>();
    question->SetMessageText(message);
    question->SetHighlightColor(highlight);
    question->SetConfirmButtonText(confirm);
    question->SetCancelButtonText(cancel);
    return question;
}

FeedbackPopUpViewModel::Ptr FeedbackPopUpViewModel::Notice(const QString& message, const QColor& highlight,
                                                           const QString& confirm)
{
    Ptr notice = Question(message, highlight, confirm, {});
    // The empty label alone would not hide the button, since label and visibility are separate
    // settings.
    notice->SetShowCancelButton(false);
    return notice;
}

FeedbackPopUpViewModel::Ptr FeedbackPopUpViewModel::Failure(const QString& message, const QColor& highlight,
                                                            const QString& cancel)
{
    Ptr failure = Question(message, highlight, {}, cancel);
    failure->SetShowConfirmButton(false);
    return failure;
}

} // namespace OZEL::ViewModels
