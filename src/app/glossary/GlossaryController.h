#pragma once

#include "app/content/ContentController.h"
#include "app/glossary/editor/AddDefinitionScreenController.h"
#include "app/glossary/model/GlossaryCollections.h"
#include "app/glossary/screens/DefinitionsScreenController.h"

namespace OZEL::Controllers {

/// The glossary of the opened series. It keeps the collections in step with what is stored when the reader marks a
/// favourite or changes their own terms, and tells the screens.
class GlossaryController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::ContentController* contentController MEMBER _contentController)
    Q_PROPERTY(
        OZEL::Controllers::DefinitionsScreenController* definitionsScreenController MEMBER _definitionsScreenController)
    Q_PROPERTY(
        OZEL::Controllers::DefinitionsScreenController* favoritesScreenController MEMBER _favoritesScreenController)
    Q_PROPERTY(OZEL::Controllers::AddDefinitionScreenController* addDefinitionScreenController MEMBER
                   _addDefinitionScreenController)

public:
    /// Null while the scene has none.
    static GlossaryController* Instance();

    /// Takes over what the content controller has loaded, when that has a glossary or own terms; an opening without
    /// them leaves the lists as they were.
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
    void RefreshScreens(bool glossaryToo);

    QPointer<ContentController> _contentController;
    QPointer<DefinitionsScreenController> _definitionsScreenController;
    QPointer<DefinitionsScreenController> _favoritesScreenController;
    QPointer<AddDefinitionScreenController> _addDefinitionScreenController;
    Meta::GlossaryCollections _collections;
};

} // namespace OZEL::Controllers
