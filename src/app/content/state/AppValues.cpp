/*
 * Holds the app's current selection in memory and the last used book and series in the
 * preferences. The getters and setters share one Values object, reached through Get.
 * SetSelectedPublicationViewModel updates the book id, the series id, the selected book and the
 * branding colours together. The functions that build preference keys read those ids at the time
 * of the call, so a key made before a change of book differs from one made after it.
 */
#include "app/content/state/AppValues.h"

#include "app/content/state/ColorBranding.h"
#include "platform/RunState.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace OZEL::Meta::AppValues {

using Platform::Preferences;
using UI::ColorBranding;
using ViewModels::PublicationViewModelPtr;

namespace {

constexpr auto LAST_BOOK_KEY = "LastUsedBookId";
constexpr auto LAST_SERIES_KEY = "LastUsedSeriesId";

struct Values {
    AppMode mode = AppMode::Undefined;
    bool updateAvailable = false;
    QString bookId;
    QString seriesId;
    // Independent of bookId: selecting a book does not touch it.
    QString bookForContentId;
    std::vector<PublicationViewModelPtr> books;
    PublicationViewModelPtr selected;
    PublicationSeriesPtr series;
};

Values& Get()
{
    return Platform::PerRun<Values>();
}

void Store(const QString& key, const QString& value)
{
    // Saved at once, so the value does not depend on a later save elsewhere.
    Preferences::Current().SetString(key, value);
    Preferences::Current().Save();
}

} // namespace

AppMode CurrentAppMode()
{
    return Get().mode;
}
void SetCurrentAppMode(AppMode mode)
{
    Get().mode = mode;
}
bool PublicationsUpdateAvailable()
{
    return Get().updateAvailable;
}
void SetPublicationsUpdateAvailable(bool available)
{
    Get().updateAvailable = available;
}
// Hands out the shared list itself, so what a caller changes is seen by all later readers.
std::vector<PublicationViewModelPtr>& PublicationViewModels()
{
    return Get().books;
}
PublicationViewModelPtr CURRENT_SELECTED_PUBLICATION()
{
    return Get().selected;
}
QString CURRENT_USED_BOOK_ID()
{
    return Get().bookId;
}
QString CURRENT_USED_BOOK_SERIES_ID()
{
    return Get().seriesId;
}
QString CURRENT_SELECTED_BOOK_FOR_CONTENT_ID()
{
    return Get().bookForContentId;
}
void SetSelectedBookForContentId(const QString& id)
{
    Get().bookForContentId = id;
}
PublicationSeriesPtr CurrentPublicationSeries()
{
    return Get().series;
}
void SetCurrentPublicationSeries(PublicationSeriesPtr series)
{
    Get().series = std::move(series);
}
QString PPMainSelectedBookPreKey()
{
    // With no book selected, this is a lone underscore.
    return CURRENT_USED_BOOK_ID() + '_';
}
QString PPBookSeriesPreKey()
{
    // Without a series the prefix is empty and has no underscore.
    return Get().seriesId.isEmpty() ? "" : Get().seriesId + '_';
}
QString PPBookContentPreKey()
{
    return CURRENT_SELECTED_BOOK_FOR_CONTENT_ID() + '_';
}

PublicationViewModelPtr GetPublicationViewModel(const QString& id)
{
    return ViewModels::FindByDirectory(PublicationViewModels(), id);
}

PublicationPtr GetPublication(const QString& id)
{
    const PublicationViewModelPtr book = GetPublicationViewModel(id);
    return book ? book->Publication() : nullptr;
}

void SetSelectedPublicationViewModel(const PublicationViewModelPtr& publicationVM)
{
    Values& values = Get();
    // Clears the book id alone. The series id, the selected book and the colours stay as they
    // were.
    if (!publicationVM || !publicationVM->Publication()) {
        values.bookId = "";
        return;
    }

    const Publication& book = *publicationVM->Publication();
    values.bookId = book.directory;
    values.seriesId = book.GetSeriesId();
    // Stores the new book and compares it with the previous one; for the same object the colours
    // are already set. The ids are assigned before this return, so selecting the same book again
    // after a clearing restores its id.
    if (std::exchange(values.selected, publicationVM) == publicationVM)
        return;

    const QString seriesColor = book.GetSeriesColor();
    // The series colour takes precedence here, and a book without one uses its own. With "112233"
    // for the series and "AABBCC" for the book, this call gets the first and the next call the
    // second.
    ColorBranding::SetSelectedBookOrSeriesColor(
        ColorBranding::ParseOrAppColor(seriesColor.isEmpty() ? book.color : seriesColor));
    ColorBranding::SetSelectedBookColor(ColorBranding::ParseOrAppColor(book.color));
}

QString LastUsedBookId()
{
    return Preferences::Current().GetString(LAST_BOOK_KEY, "");
}

void SetLastUsedBookId(const QString& id)
{
    Store(LAST_BOOK_KEY, id);
}

QString LastUsedSeriesId()
{
    return Preferences::Current().GetString(LAST_SERIES_KEY, "");
}

void SetLastUsedSeriesId(const QString& id)
{
    Store(LAST_SERIES_KEY, id);
}

QString androidPlayStoreLink()
{
    return Platform::Settings::Current().Text("store.android");
}

QString iOSAppStoreLink()
{
    return Platform::Settings::Current().Text("store.ios");
}

QString GetPPKeyBookSeriesForKeyPostPart(const QString& keyPost, bool playerPrefSaveRequest)
{
    // With series "s1", book "b1" and the ending "page", the series key is "BookSeriesKey_s1_page"
    // and the book key "b1_page". Saving within a series uses the series key. Reading uses it only
    // if it exists already, and otherwise falls back to the book key, so a value stored under that
    // is still found.
    if (!Get().seriesId.isEmpty()) {
        const QString seriesKey = "BookSeriesKey_" + PPBookSeriesPreKey() + keyPost;
        if (playerPrefSaveRequest || Preferences::Current().HasKey(seriesKey))
            return seriesKey;
    }
    return PPMainSelectedBookPreKey() + keyPost;
}

} // namespace OZEL::Meta::AppValues
