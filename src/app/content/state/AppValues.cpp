#include "app/content/state/AppValues.h"

#include "app/content/state/ColorBranding.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace OZEL::Meta {

using Platform::Preferences;
using UI::ColorBranding;
using ViewModels::PublicationViewModelPtr;

namespace {

constexpr auto LAST_BOOK_KEY = "LastUsedBookId";
constexpr auto LAST_SERIES_KEY = "LastUsedSeriesId";

void Store(const QString& key, const QString& value)
{
    Preferences::Current().SetString(key, value);
    Preferences::Current().Save();
}

} // namespace

PublicationViewModelPtr AppValues::GetPublicationViewModel(const QString& id)
{
    return ViewModels::FindByDirectory(PublicationViewModels(), id);
}

PublicationPtr AppValues::GetPublication(const QString& id)
{
    const PublicationViewModelPtr book = GetPublicationViewModel(id);
    return book ? book->Publication() : nullptr;
}

void AppValues::SetSelectedPublicationViewModel(const PublicationViewModelPtr& publicationVM)
{
    Values& values = Get();
    if (!publicationVM || !publicationVM->Publication()) {
        values.bookId = "";
        return;
    }

    const Publication& book = *publicationVM->Publication();
    values.bookId = book.directory;
    values.seriesId = book.GetSeriesId();
    if (std::exchange(values.selected, publicationVM) == publicationVM)
        return;

    const QString seriesColor = book.GetSeriesColor();
    ColorBranding::SetSelectedBookOrSeriesColor(
        ColorBranding::ParseOrAppColor(seriesColor.isEmpty() ? book.color : seriesColor));
    ColorBranding::SetSelectedBookColor(ColorBranding::ParseOrAppColor(book.color));
}

QString AppValues::LastUsedBookId()
{
    return Preferences::Current().GetString(LAST_BOOK_KEY, "");
}

void AppValues::SetLastUsedBookId(const QString& id)
{
    Store(LAST_BOOK_KEY, id);
}

QString AppValues::LastUsedSeriesId()
{
    return Preferences::Current().GetString(LAST_SERIES_KEY, "");
}

void AppValues::SetLastUsedSeriesId(const QString& id)
{
    Store(LAST_SERIES_KEY, id);
}

QString AppValues::androidPlayStoreLink()
{
    return Platform::Settings::Current().Text("store.android");
}

QString AppValues::iOSAppStoreLink()
{
    return Platform::Settings::Current().Text("store.ios");
}

QString AppValues::GetPPKeyBookSeriesForKeyPostPart(const QString& keyPost, bool playerPrefSaveRequest)
{
    if (!Get().seriesId.isEmpty()) {
        const QString seriesKey = "BookSeriesKey_" + PPBookSeriesPreKey() + keyPost;
        if (playerPrefSaveRequest || Preferences::Current().HasKey(seriesKey))
            return seriesKey;
    }
    return PPMainSelectedBookPreKey() + keyPost;
}

} // namespace OZEL::Meta
