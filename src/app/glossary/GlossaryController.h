#pragma once

#include "app/content/ContentController.h"
#include "app/glossary/model/GlossaryCollections.h"

namespace OZEL::Controllers {

/// The glossary of the opened series. It keeps the collections in step with what is stored when the reader marks a
/// favourite or changes their own terms, and tells the screens.
class GlossaryController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::ContentController* contentController MEMBER _contentController)

public:
    /// Null while the scene has none.
    static GlossaryController* Instance();

    /// Takes over what the content controller has loaded.
    Q_INVOKABLE void CreateDefinitionViewModelsLists();

    const Meta::GlossaryCollections& Collections() const { return _collections; }
    const Meta::PublicationSeries& Series() const { return *_contentController->Series(); }

    void ChangeDefinitionViewModelFavoriteState(const ViewModels::DefinitionViewModelPtr& term, bool isFavorite);

    /// These three answer false when the own-terms file cannot be written, and have then changed nothing.
    /// The first gives the term its id. The second also moves it, if `changed` names another book.
    [[nodiscard]] bool AddNewUserdefinedDefinitionViewModel(const ViewModels::DefinitionViewModelPtr& term);
    [[nodiscard]] bool ChangeUserdefinedDefinitionViewModel(const ViewModels::DefinitionViewModelPtr& term,
                                                            const Meta::Definition& changed);
    [[nodiscard]] bool DeleteUserdefinedDefinitionViewModel(const ViewModels::DefinitionViewModelPtr& term);

signals:
    /// A book was opened: the pools hold its terms, or none.
    void collectionsCreated();
    void favoritesChanged();
    void ownTermsChanged();
    /// For usage reports: the reader opened a term's page.
    void definitionShown();

protected:
    void Awake() override;

private:
    QPointer<ContentController> _contentController;
    Meta::GlossaryCollections _collections;
};

} // namespace OZEL::Controllers
