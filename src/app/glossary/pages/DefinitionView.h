#pragma once

#include "app/glossary/model/DefinitionViewModel.h"
#include "framework/mvvm/ViewBase.h"

namespace OZEL::Views {

/// A term's title and description, as rich texts for two labels. An empty one reads as a blank, which keeps its line.
class DefinitionView : public VONK::Library::MVVM::ViewBase<ViewModels::DefinitionViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY redrawn)
    Q_PROPERTY(QString description READ Description NOTIFY redrawn)

public:
    static QString OrBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

    const QString& Title() const { return _title; }
    const QString& Description() const { return _description; }

private:
    void ViewModelUpdated() override
    {
        if (const auto& term = ViewModel()->Definition()) {
            _title = OrBlank(term->title);
            _description = OrBlank(term->description);
        }
    }

    QString _title;
    QString _description;
};

} // namespace OZEL::Views
