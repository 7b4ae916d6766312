/*
 * Keeps the favourites of the opened series, one PublicationFavorites per book, and writes a
 * book's list to the preferences as a JSON array when it changes. InitListForPublicationSeries has
 * to run first, because the other calls search only the books it loaded. The IsFavorite flag of a
 * term is not touched here, so a caller that marks a term has to set it separately.
 */
#include "app/glossary/model/Favorites.h"

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/storage/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace OZEL {

using Platform::Preferences;
using ViewModels::DefinitionViewModel;

namespace {

std::vector<PublicationFavorites>& Books()
{
    return Platform::PerRun<std::vector<PublicationFavorites>>();
}

} // namespace

// Members are initialised in the order of their declaration, so the id list is complete when the
// lookup set is built from it.
PublicationFavorites::PublicationFavorites(const QString& publicationId)
    : _publicationId(publicationId), _definitionIds(GetDefinitionIds(publicationId).value_or(QStringList())),
      _lookup(_definitionIds.cbegin(), _definitionIds.cend())
{}

std::optional<QStringList> PublicationFavorites::GetDefinitionIds(const QString& publicationId)
{
    const QString stored = Preferences::Current().GetString(Favorites::GetBookFavoritesPrefsKey(publicationId));
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    // A stored "[]" passes this test and gives an empty list, which is what remains after the last
    // favourite was removed.
    if (!document.isArray())
        return std::nullopt;

    QStringList ids;
    for (const auto& entry : document.array()) {
        if (entry.isString())
            ids.append(entry.toString());
    }
    ids.removeDuplicates();
    return ids;
}

void PublicationFavorites::AddDefinition(const QString& id)
{
    if (ContainsDefinition(id))
        return;
    _lookup.insert(id);
    _definitionIds.append(id);
    Save();
}

void PublicationFavorites::RemoveDefinition(const QString& id)
{
    // The set tells whether there is anything to do. RemoveFromDefinitionsList asks every book,
    // and only those that listed the id are written again.
    if (!_lookup.remove(id))
        return;
    _definitionIds.removeOne(id);
    Save();
}

void PublicationFavorites::Save() const
{
    const QByteArray json = QJsonDocument(QJsonArray::fromStringList(_definitionIds)).toJson(QJsonDocument::Compact);
    Preferences::Current().SetString(Favorites::GetBookFavoritesPrefsKey(_publicationId), QString::fromUtf8(json));
    Preferences::Current().Save();
}

void Favorites::InitListForPublicationSeries(const Meta::PublicationSeries& series)
{
    Books().clear();
    for (const Meta::PublicationData& book : series.Publications)
        Books().emplace_back(book.publication->directory);
}

void Favorites::AddDefinition(const DefinitionViewModel& term)
{
    Platform::Log::Info("Favorites AddDefinition : " + term.Definition()->title);
    AddToDefinitionsList(term.Definition()->id, term.Definition()->publicationId);
}

void Favorites::RemoveDefinition(const DefinitionViewModel& term)
{
    Platform::Log::Info("Favorites RemoveDefinition : " + term.Definition()->title);
    RemoveFromDefinitionsList(term.Definition()->id);
}

bool Favorites::ContainsDefinition(const DefinitionViewModel& term)
{
    return ContainsDefinition(term.Definition()->id);
}

bool Favorites::ContainsDefinition(const QString& definitionId)
{
    return std::ranges::any_of(Books(), [&](const auto& book) { return book.ContainsDefinition(definitionId); });
}

void Favorites::AddToDefinitionsList(const QString& definitionId, const QString& publicationId)
{
    // An id for a book outside the opened series matches nothing and is not stored.
    for (PublicationFavorites& book : Books()) {
        if (book.PublicationId() == publicationId)
            book.AddDefinition(definitionId);
    }
}

void Favorites::RemoveFromDefinitionsList(const QString& definitionId)
{
    // Several books may list the id, and one entry left over would keep the term a favourite.
    for (PublicationFavorites& book : Books())
        book.RemoveDefinition(definitionId);
}

} // namespace OZEL
