/*
 * Gives a QML button its two colours from a view model and its label and icon from the view
 * itself. Changes are told apart in the same way: redrawn stands for the colours, contentChanged
 * for label and icon. FeedbackPopUpView uses both ways, setting the colour on the view model and
 * the rest through SetContent.
 */
#pragma once

#include "framework/mvvm/ViewBase.h"
#include "platform/ui/Sprite.h"

namespace OZEL::ViewModels {

// Starts as black text on white, which holds until a user sets other colours.
class FilledColoredButtonViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    QColor TextColor() const { return _textColor; }
    void SetTextColor(const QColor& color) { SetProperty(_textColor, color, "TextColor"); }
    QColor ButtonColor() const { return _buttonColor; }
    void SetButtonColor(const QColor& color) { SetProperty(_buttonColor, color, "ButtonColor"); }

private:
    QColor _textColor = Qt::black;
    QColor _buttonColor = Qt::white;
};

} // namespace OZEL::ViewModels

namespace OZEL::Views {

/// A button in two colours. Its label and its icon belong to whoever uses it, not to the view model.
class FilledColoredButtonView : public VONK::Library::MVVM::ViewBase<ViewModels::FilledColoredButtonViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetTextColor NOTIFY redrawn)
    Q_PROPERTY(QColor buttonColor READ ButtonColor NOTIFY redrawn)
    Q_PROPERTY(QString text MEMBER _text NOTIFY contentChanged)
    Q_PROPERTY(Platform::Sprite icon MEMBER _icon NOTIFY contentChanged)

public:
    QColor TextColor() const { return ViewModel()->TextColor(); }
    // Stored in the view model and not in the view, so the colour does not stay behind when the
    // view gets another view model.
    void SetTextColor(const QColor& color) { ViewModel()->SetTextColor(color); }
    QColor ButtonColor() const { return ViewModel()->ButtonColor(); }

    // FeedbackPopUpView reads this back to see whether the confirm button has a picture that may
    // be replaced.
    const Platform::Sprite& Icon() const { return _icon; }

    void SetContent(const QString& text, const Platform::Sprite& icon)
    {
        // Both fields are set before the one signal, so that a binding woken by it cannot see the
        // new label with the old icon. The signal is sent even when nothing differs.
        _text = text;
        _icon = icon;
        emit contentChanged();
    }

signals:
    void contentChanged();

private:
    QString _text;
    Platform::Sprite _icon;
};

} // namespace OZEL::Views
