/*
 * Holds a section's terms and books, and hands out filtered copies of its term list. GetAll picks
 * the filter; the section's order carries over, and the term instances are shared, not copied.
 * Books are kept without nulls or repeats, and the first one added stays in front.
 */
#include "app/glossary/model/DefinitionCollectionViewModel.h"

#include "app/glossary/model/Favorites.h"

namespace OZEL::Views {

using ViewModels::DefinitionList;

DefinitionCollectionViewModel::DefinitionCollectionViewModel(QString title, DefinitionList definitionViewModels)
    : _title(std::move(title)), _definitionViewModels(std::move(definitionViewModels))
{}

void DefinitionCollectionViewModel::SetDefinitionViewModels(DefinitionList terms)
{
    SetProperty(_definitionViewModels, std::move(terms), "DefinitionViewModels");
}

// Appends without sorting, without looking for repeats and without SetProperty. The argument must
// not be the section's own list, since a vector cannot insert its own range into itself.
void DefinitionCollectionViewModel::AddDefinitionViewModels(const DefinitionList& terms)
{
    _definitionViewModels.insert(_definitionViewModels.end(), terms.begin(), terms.end());
}

DefinitionList DefinitionCollectionViewModel::GetAllFavorites() const
{
    DefinitionList terms;
    // Asks the stored favourites by id, not the term's IsFavorite flag.
    std::ranges::copy_if(_definitionViewModels, std::back_inserter(terms),
                         [](const auto& term) { return Favorites::ContainsDefinition(*term); });
    return terms;
}

DefinitionList DefinitionCollectionViewModel::GetAllUserDefined() const
{
    DefinitionList terms;
    std::ranges::copy_if(_definitionViewModels, std::back_inserter(terms),
                         &ViewModels::DefinitionViewModel::IsUserDefined);
    return terms;
}

DefinitionList DefinitionCollectionViewModel::GetAll(DefinitionsFilterMode filter) const
{
    switch (filter) {
    case DefinitionsFilterMode::Favorites:
        return GetAllFavorites();
    case DefinitionsFilterMode::UserDefined:
        return GetAllUserDefined();
    case DefinitionsFilterMode::ShowAll:
        break;
    }
    return _definitionViewModels;
}

void DefinitionCollectionViewModel::AddPublication(const Meta::PublicationPtr& publication)
{
    // Null must stay out because the search by directory dereferences each entry.
    if (publication && !IsPublicationPartOfCollection(publication))
        _publications.push_back(publication);
}

bool DefinitionCollectionViewModel::IsPublicationPartOfCollection(const Meta::PublicationPtr& publication) const
{
    // Compares pointers, so a second object for the same book does not count as part of it. The
    // overload below compares directories instead.
    return std::ranges::count(_publications, publication) > 0;
}

bool DefinitionCollectionViewModel::IsPublicationPartOfCollection(const QString& publicationId) const
{
    return std::ranges::count(_publications, publicationId, &Meta::Publication::directory) > 0;
}

} // namespace OZEL::Views
