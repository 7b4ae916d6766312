#pragma once

#include "app/content/model/PublicationSeries.h"
#include "app/glossary/model/DefinitionViewModel.h"

#include <QSet>

namespace OZEL {

/// The ids of one book's favourite terms, kept in the preferences in the order in which they were marked.
class PublicationFavorites {
public:
    explicit PublicationFavorites(const QString& publicationId);

    /// Nothing when the book has no entry, or one that is no JSON array.
    static std::optional<QStringList> GetDefinitionIds(const QString& publicationId);

    const QString& PublicationId() const { return _publicationId; }
    const QStringList& DefinitionIDs() const { return _definitionIds; }

    void AddDefinition(const QString& id);
    void RemoveDefinition(const QString& id);
    bool ContainsDefinition(const QString& id) const { return _lookup.contains(id); }

private:
    void Save() const;

    QString _publicationId;
    QStringList _definitionIds;
    QSet<QString> _lookup;
};

/// The favourites of the opened series. A term is one when any of the books lists its id.
class Favorites {
public:
    static void InitListForPublicationSeries(const Meta::PublicationSeries& series);

    static void AddDefinition(const ViewModels::DefinitionViewModel& term);
    static void RemoveDefinition(const ViewModels::DefinitionViewModel& term);
    static bool ContainsDefinition(const ViewModels::DefinitionViewModel& term);
    static bool ContainsDefinition(const QString& definitionId);

    static void AddToDefinitionsList(const QString& definitionId, const QString& publicationId);
    static void RemoveFromDefinitionsList(const QString& definitionId);
    static QString GetBookFavoritesPrefsKey(const QString& publicationId) { return publicationId + "_FAVORITES"; }
};

} // namespace OZEL
