/*
 * Carries one text from a view model to a label, through a property that QML can only read.
 */
#pragma once

#include "framework/mvvm/ViewBase.h"

namespace OZEL::ViewModels {

class TextViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    const QString& Text() const { return _text; }
    void SetText(const QString& text) { SetProperty(_text, text, "Text"); }

private:
    QString _text;
};

} // namespace OZEL::ViewModels

namespace OZEL::Views {

/// One text, for a RichLabel to bind to.
class SimpleRichTextView : public VONK::Library::MVVM::ViewBase<ViewModels::TextViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text NOTIFY redrawn)

public:
    // Without a view model the text is empty, so a binding can be evaluated before one has been
    // set.
    QString Text() const { return ViewModel() ? ViewModel()->Text() : QString(); }
};

} // namespace OZEL::Views
