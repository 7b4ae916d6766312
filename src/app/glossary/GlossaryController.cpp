#include "app/glossary/GlossaryController.h"

#include "app/glossary/model/Favorites.h"
#include "platform/Log.h"
#include "platform/RunState.h"

namespace OZEL::Controllers {

using ViewModels::DefinitionViewModelPtr;

GlossaryController* GlossaryController::Instance()
{
    return Platform::PerRun<QPointer<GlossaryController>>();
}

void GlossaryController::Awake()
{
    Platform::PerRun<QPointer<GlossaryController>>() = this;
}

void GlossaryController::CreateDefinitionViewModelsLists()
{
    Platform::Guarded([this] {
        Favorites::InitListForPublicationSeries(Series());
        _collections.Build(Series());
        emit collectionsCreated();
    });
}

void GlossaryController::ChangeDefinitionViewModelFavoriteState(const DefinitionViewModelPtr& term, bool isFavorite)
{
    if (isFavorite != Favorites::ContainsDefinition(*term))
        isFavorite ? Favorites::AddDefinition(*term) : Favorites::RemoveDefinition(*term);
    if (isFavorite == term->IsFavorite())
        return;

    // The mark is stored by id, so it holds for the terms that share it, as it will after the next opening.
    const QString& id = term->Definition()->id;
    for (const DefinitionViewModelPtr& twin : _collections.Terms()) {
        if (twin != term && twin->Definition()->id == id)
            twin->SetIsFavorite(isFavorite);
    }
    term->SetIsFavorite(isFavorite);
    _collections.RefileFavorites();
    emit favoritesChanged();
}

bool GlossaryController::AddNewUserdefinedDefinitionViewModel(const DefinitionViewModelPtr& term)
{
    term->Definition()->id = _contentController->CreateUniqueUserDefinedDefinitionId();
    if (!_contentController->SaveUserdefinedDefinition(term->Definition()))
        return false;

    Platform::Log::Info("+++++++ ADD USERDEFINED VIEW MODEL : " + term->Definition()->title);
    _collections.File(term);
    emit ownTermsChanged();
    return true;
}

bool GlossaryController::ChangeUserdefinedDefinitionViewModel(const DefinitionViewModelPtr& term,
                                                              const Meta::Definition& changed)
{
    const Meta::Definition before = std::exchange(*term->Definition(), changed);
    if (!_contentController->SaveUserdefinedDefinition(term->Definition())) {
        *term->Definition() = before;
        return false;
    }

    _collections.File(term);
    term->NotifyViews();
    emit ownTermsChanged();
    return true;
}

bool GlossaryController::DeleteUserdefinedDefinitionViewModel(const DefinitionViewModelPtr& term)
{
    if (!_contentController->DeleteUserdefinedDefinition(term->Definition()))
        return false;

    _collections.Remove(term);
    emit ownTermsChanged();
    return true;
}

} // namespace OZEL::Controllers
