#pragma once

#include "app/glossary/model/DefinitionButtonViewModel.h"
#include "app/glossary/pages/DefinitionView.h"

namespace OZEL::Views {

/// One row of a term list. Its term view draws the texts and follows the term's changes; this draws the rest.
class DefinitionButtonView : public VONK::Library::MVVM::ViewBase<ViewModels::DefinitionButtonViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Views::DefinitionView* definitionView MEMBER _definitionView)
    Q_PROPERTY(bool isUserDefined READ IsUserDefined NOTIFY redrawn)
    Q_PROPERTY(bool showsBottomLine READ ShowsBottomLine NOTIFY redrawn)
    Q_PROPERTY(QColor highlightColor READ HighlightColor NOTIFY redrawn)

public:
    /// Points the row at a term. Only a new term lays its texts out anew.
    void Show(const ViewModels::DefinitionViewModelPtr& term, bool showsBottomLine, const QColor& highlightColor);

    /// Opens the row's term on the glossary screen that the row is part of.
    Q_INVOKABLE void OnClick();

    bool IsUserDefined() const { return _isUserDefined; }
    bool ShowsBottomLine() const { return ViewModel()->ShowsBottomLine(); }
    QColor HighlightColor() const { return ViewModel()->HighlightColor(); }

private:
    void ViewModelUpdated() override;

    QPointer<DefinitionView> _definitionView;
    bool _isUserDefined = false;
};

} // namespace OZEL::Views
