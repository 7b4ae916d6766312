#pragma once

#include "app/glossary/model/DefinitionViewModel.h"

#include <QColor>

namespace OZEL::ViewModels {

/// One row of a term list. A row keeps it for its life and is pointed at another term whenever the list moves.
class DefinitionButtonViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    const DefinitionViewModelPtr& GetDefinitionViewModel() const { return _definitionViewModel; }
    void SetDefinitionViewModel(DefinitionViewModelPtr term)
    {
        SetProperty(_definitionViewModel, std::move(term), "DefinitionViewModel");
    }

    bool ShowsBottomLine() const { return _showsBottomLine; }
    void SetShowsBottomLine(bool shows) { SetProperty(_showsBottomLine, shows, "ShowsBottomLine"); }

    QColor HighlightColor() const { return _highlightColor; }
    void SetHighlightColor(const QColor& color) { SetProperty(_highlightColor, color, "HighlightColor"); }

private:
    DefinitionViewModelPtr _definitionViewModel;
    bool _showsBottomLine = false;
    QColor _highlightColor;
};

using DefinitionButtonViewModelPtr = std::shared_ptr<DefinitionButtonViewModel>;

} // namespace OZEL::ViewModels
