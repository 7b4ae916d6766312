#pragma once

#include "app/glossary/model/DefinitionViewModel.h"
#include "framework/mvvm/ViewBase.h"

namespace OZEL::Views {

/// A term's page: its title, its description with the cross-links marked, and its further links.
class DefinitionScreenView : public VONK::Library::MVVM::ViewBase<ViewModels::DefinitionViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY redrawn)
    Q_PROPERTY(QString description READ Description NOTIFY redrawn)
    Q_PROPERTY(QStringList links READ Links NOTIFY redrawn)
    Q_PROPERTY(bool isFavorite READ IsFavorite NOTIFY redrawn)
    Q_PROPERTY(bool isUserDefined READ IsUserDefined NOTIFY redrawn)

public:
    /// A bare term id becomes a link with that term's title; any other entry is rich text as it stands.
    static QString LinkLine(const QString& entry);

    const QString& Title() const { return _title; }
    const QString& Description() const { return _description; }
    const QStringList& Links() const { return _links; }
    bool IsFavorite() const { return ViewModel() && ViewModel()->IsFavorite(); }
    bool IsUserDefined() const { return ViewModel() && ViewModel()->IsUserDefined(); }

private:
    void ViewModelUpdated() override;

    QString _title;
    QString _description;
    QStringList _links;
};

} // namespace OZEL::Views
