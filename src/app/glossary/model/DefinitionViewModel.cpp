/*
 * Makes a term's view model and writes the stored known count into the shared Definition on the
 * way.
 */
#include "app/glossary/model/DefinitionViewModel.h"

#include "app/glossary/model/KnownDefinitions.h"

namespace OZEL::ViewModels {

DefinitionViewModelPtr DefinitionViewModel::Create(Meta::DefinitionPtr definition, bool isFavorite, bool isUserDefined)
{
    // Has to come before the move below, which empties the pointer. The definition must not be
    // null.
    definition->knownCount = Meta::KnownDefinitions::GetKnownCount(definition->id);
    auto viewModel = std::make_shared<DefinitionViewModel>();
    viewModel->_definition = std::move(definition);
    viewModel->_isFavorite = isFavorite;
    viewModel->_isUserDefined = isUserDefined;
    return viewModel;
}

} // namespace OZEL::ViewModels
