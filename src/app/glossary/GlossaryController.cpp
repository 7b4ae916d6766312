/*
 * Builds the term collections when the content controller reports a loaded book, and carries the
 * reader's later changes through them. A change goes to the stored favourites or own terms first,
 * then into the collections, then to the screens, and a signal comes last. Listeners therefore
 * find everything up to date, and an own term that could not be saved or deleted never reaches the
 * collections or screens.
 */
#include "app/glossary/GlossaryController.h"

#include "app/glossary/editor/AddDefinitionScreenController.h"
#include "app/glossary/model/Favorites.h"
#include "app/glossary/screens/DefinitionsScreenController.h"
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
    // The QPointer turns null by itself when this component is destroyed.
    Platform::PerRun<QPointer<GlossaryController>>() = this;
    if (_contentController) {
        connect(_contentController, &ContentController::bookContentLoaded, this,
                &GlossaryController::CreateDefinitionViewModelsLists);
    }
}

void GlossaryController::CreateDefinitionViewModelsLists()
{
    Platform::Guarded([this] {
        // Stands before the early return, so it also runs for a series without definitions.
        Favorites::InitListForPublicationSeries(Series());
        if (!Series().HasDefinitions())
            return;
        _collections.Build(Series());
        for (DefinitionsScreenController* screen : {_definitionsScreenController, _favoritesScreenController}) {
            if (screen)
                screen->ResetSearchField(false);
        }
        if (_definitionsScreenController) {
            _definitionsScreenController->SetContent(&_collections.Terms(), _collections.Alphabetical(),
                                                     _collections.Chapters());
        }
        if (_favoritesScreenController) {
            _favoritesScreenController->SetContent(&_collections.Terms(), _collections.FavoriteDefinitions(),
                                                   _collections.UserDefinedDefinitions());
        }
        if (_addDefinitionScreenController)
            _addDefinitionScreenController->SetAvailableChapters(Series());
        // Comes after the screens have their content. The early return above sends no signal.
        emit collectionsCreated();
    });
}

void GlossaryController::ChangeDefinitionViewModelFavoriteState(const DefinitionViewModelPtr& term, bool isFavorite)
{
    // The stored mark and the term's own flag are checked separately, as one may already be right:
    // if the id is stored but the term is unmarked, only the flag changes.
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
    // Follows the loop, so that the term and its twins all carry the new mark before the
    // favourites are refiled and shown.
    _collections.RefileFavorites();
    RefreshScreens(false);
    emit favoritesChanged();
}

bool GlossaryController::AddNewUserdefinedDefinitionViewModel(const DefinitionViewModelPtr& term)
{
    // The id has to be there before the save, which is given this same Definition.
    term->Definition()->id = _contentController->CreateUniqueUserDefinedDefinitionId();
    if (!_contentController->SaveUserdefinedDefinition(term->Definition()))
        return false;

    Platform::Log::Info("+++++++ ADD USERDEFINED VIEW MODEL : " + term->Definition()->title);
    _collections.File(term);
    RefreshScreens(true);
    emit ownTermsChanged();
    return true;
}

bool GlossaryController::ChangeUserdefinedDefinitionViewModel(const DefinitionViewModelPtr& term,
                                                              const Meta::Definition& changed)
{
    // The new values are written into the existing object, because the save takes that object and
    // others may point to it. The old ones are kept to undo this if the save fails.
    const Meta::Definition before = std::exchange(*term->Definition(), changed);
    if (!_contentController->SaveUserdefinedDefinition(term->Definition())) {
        *term->Definition() = before;
        return false;
    }

    _collections.File(term);
    // The definition was overwritten in place, with no setter to tell the views.
    term->NotifyViews();
    RefreshScreens(true);
    emit ownTermsChanged();
    return true;
}

bool GlossaryController::DeleteUserdefinedDefinitionViewModel(const DefinitionViewModelPtr& term)
{
    // Storage goes first: were the term removed before a failed delete, it would be gone from the
    // lists but still stored.
    if (!_contentController->DeleteUserdefinedDefinition(term->Definition()))
        return false;

    _collections.Remove(term);
    RefreshScreens(true);
    emit ownTermsChanged();
    return true;
}

void GlossaryController::RefreshScreens(bool glossaryToo)
{
    // A changed favourite needs only the favourites screen. That one is refreshed in both cases,
    // since it shows the reader's own terms as well.
    if (glossaryToo && _definitionsScreenController)
        _definitionsScreenController->UpdateContentImmediately();
    if (_favoritesScreenController)
        _favoritesScreenController->UpdateContentImmediately();
}

} // namespace OZEL::Controllers
