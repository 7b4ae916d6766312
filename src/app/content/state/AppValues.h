#pragma once

#include "app/content/model/PublicationSeries.h"
#include "app/content/state/PublicationViewModel.h"
#include "platform/RunState.h"

namespace OZEL::Meta {

/// What the whole app shares for the run: its mode, the catalogue's books, the selected one and what was loaded of it.
class AppValues {
public:
    enum class AppMode { Undefined, BookSelection, BookContent };

    static AppMode CurrentAppMode() { return Get().mode; }
    static void SetCurrentAppMode(AppMode mode) { Get().mode = mode; }

    /// A catalogue update is waiting.
    static bool PublicationsUpdateAvailable() { return Get().updateAvailable; }
    static void SetPublicationsUpdateAvailable(bool available) { Get().updateAvailable = available; }

    /// Every book in the catalogue's order. The catalogue screen refills it in place.
    static std::vector<ViewModels::PublicationViewModelPtr>& PublicationViewModels() { return Get().books; }
    static ViewModels::PublicationViewModelPtr GetPublicationViewModel(const QString& id);
    static PublicationPtr GetPublication(const QString& id);

    /// Gives the palette the book's colours. Without a book it only empties CURRENT_USED_BOOK_ID.
    static void SetSelectedPublicationViewModel(const ViewModels::PublicationViewModelPtr& publicationVM);
    static ViewModels::PublicationViewModelPtr CURRENT_SELECTED_PUBLICATION() { return Get().selected; }
    static QString CURRENT_USED_BOOK_ID() { return Get().bookId; }
    static QString CURRENT_USED_BOOK_SERIES_ID() { return Get().seriesId; }

    static QString CURRENT_SELECTED_BOOK_FOR_CONTENT_ID() { return Get().bookForContentId; }
    static void SetSelectedBookForContentId(const QString& id) { Get().bookForContentId = id; }

    /// Null until a book has been opened.
    static PublicationSeriesPtr CurrentPublicationSeries() { return Get().series; }
    static void SetCurrentPublicationSeries(PublicationSeriesPtr series) { Get().series = std::move(series); }

    /// These two outlive the run.
    static QString LastUsedBookId();
    static void SetLastUsedBookId(const QString& id);
    static QString LastUsedSeriesId();
    static void SetLastUsedSeriesId(const QString& id);

    /// The app's store pages, from "store.android" and "store.ios" of the settings.
    static QString androidPlayStoreLink();
    static QString iOSAppStoreLink();

    static QString PPMainSelectedBookPreKey() { return CURRENT_USED_BOOK_ID() + '_'; }
    static QString PPBookSeriesPreKey() { return Get().seriesId.isEmpty() ? "" : Get().seriesId + '_'; }
    static QString PPBookContentPreKey() { return CURRENT_SELECTED_BOOK_FOR_CONTENT_ID() + '_'; }

    /// The preferences key of a value that a series shares. Until the series has written it, a read gets the book's
    /// key.
    static QString GetPPKeyBookSeriesForKeyPostPart(const QString& keyPost, bool playerPrefSaveRequest);

private:
    struct Values {
        AppMode mode = AppMode::Undefined;
        bool updateAvailable = false;
        QString bookId;
        QString seriesId;
        QString bookForContentId;
        std::vector<ViewModels::PublicationViewModelPtr> books;
        ViewModels::PublicationViewModelPtr selected;
        PublicationSeriesPtr series;
    };

    static Values& Get() { return Platform::PerRun<Values>(); }
};

} // namespace OZEL::Meta
