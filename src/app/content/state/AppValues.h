#pragma once

#include "app/content/model/PublicationSeries.h"
#include "app/content/state/PublicationViewModel.h"

/// What the whole app shares for the run: its mode, the catalogue's books, the selected one and what was loaded of it.
/// The run's state holds the values, so that they start afresh with the app.
namespace OZEL::Meta::AppValues {

enum class AppMode { Undefined, BookSelection, BookContent };

AppMode CurrentAppMode();
void SetCurrentAppMode(AppMode mode);

/// A catalogue update is waiting.
bool PublicationsUpdateAvailable();
void SetPublicationsUpdateAvailable(bool available);

/// Every book in the catalogue's order. The catalogue screen refills it in place.
std::vector<ViewModels::PublicationViewModelPtr>& PublicationViewModels();
ViewModels::PublicationViewModelPtr GetPublicationViewModel(const QString& id);
PublicationPtr GetPublication(const QString& id);

/// Gives the palette the book's colours. Without a book it only empties CURRENT_USED_BOOK_ID.
void SetSelectedPublicationViewModel(const ViewModels::PublicationViewModelPtr& publicationVM);
ViewModels::PublicationViewModelPtr CURRENT_SELECTED_PUBLICATION();
QString CURRENT_USED_BOOK_ID();
QString CURRENT_USED_BOOK_SERIES_ID();

QString CURRENT_SELECTED_BOOK_FOR_CONTENT_ID();
void SetSelectedBookForContentId(const QString& id);

/// Null until a book has been opened.
PublicationSeriesPtr CurrentPublicationSeries();
void SetCurrentPublicationSeries(PublicationSeriesPtr series);

/// These two outlive the run.
QString LastUsedBookId();
void SetLastUsedBookId(const QString& id);
QString LastUsedSeriesId();
void SetLastUsedSeriesId(const QString& id);

/// The app's store pages, from "store.android" and "store.ios" of the settings.
QString androidPlayStoreLink();
QString iOSAppStoreLink();

QString PPMainSelectedBookPreKey();
QString PPBookSeriesPreKey();
QString PPBookContentPreKey();

/// The preferences key of a value that a series shares. Until the series has written it, a read gets the book's key.
QString GetPPKeyBookSeriesForKeyPostPart(const QString& keyPost, bool playerPrefSaveRequest);

} // namespace OZEL::Meta::AppValues
