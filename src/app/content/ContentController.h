#pragma once

#include "app/content/model/PublicationSeries.h"
#include "app/content/state/PublicationViewModel.h"
#include "platform/scene/Component.h"

namespace OZEL::Controllers {

/// Owns the opened book or series: reads its files, hands it on, and stores the reader's own terms.
class ContentController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null while the scene has none.
    static ContentController* Instance();

    /// Loads the book, or every book of its series row, and ends in bookContentLoaded whatever goes wrong.
    void InitBookContent(const ViewModels::PublicationViewModelPtr& publicationViewModel);

    /// What the last opening loaded; without books before the first.
    const Meta::PublicationSeriesPtr& Series() const { return _publicationSeries; }

    static Meta::PublicationData
    CreatePublicationDataFromPublicationViewModel(const ViewModels::PublicationViewModel& publicationViewModel);
    static std::optional<Meta::BookDefinitionsData>
    GetBookDefinitionsForPublication(const ViewModels::PublicationViewModel& publicationViewModel);
    static std::optional<Meta::BookDefinitionsData>
    GetUserDefinedDefinitionsForPublication(const ViewModels::PublicationViewModel& publicationViewModel);

    /// Writes the term into the file of the book that its `publicationId` names, in place of an entry with its id or
    /// else at the end. Then it takes the id out of the other books' files, so a term that moves is never lost.
    /// When this or the next answers false, the books' lists of terms are as they were.
    [[nodiscard]] bool SaveUserdefinedDefinition(const Meta::DefinitionPtr& definition);
    [[nodiscard]] bool DeleteUserdefinedDefinition(const Meta::DefinitionPtr& definition);

    QString CreateUniqueUserDefinedDefinitionId() const;
    bool IsUserDefinedIdUnique(const QString& id) const;
    static QString CreateUserDefinedDefinitionId();

signals:
    /// Series() and AppValues::CurrentPublicationSeries() are new. It comes for a book without a glossary or media too:
    /// a receiver always drops what it showed of the previous book.
    void bookContentLoaded();

protected:
    void Awake() override;

private:
    bool RemoveFromBooks(const Meta::Definition& definition, const Meta::PublicationData* except);

    Meta::PublicationSeriesPtr _publicationSeries = std::make_shared<Meta::PublicationSeries>();
};

} // namespace OZEL::Controllers
