/*
 * Waits 10 seconds after the app resumes in book mode, then has the selected book check for
 * updates.
 */
#include "app/catalogue/download/PublicationUpdateChecker.h"

#include "app/content/state/AppValues.h"

namespace AppValues = OZEL::Meta::AppValues;

namespace OZEL::Helpers {

namespace {

bool InBook()
{
    return AppValues::CurrentAppMode() == AppValues::AppMode::BookContent;
}

} // namespace

void PublicationUpdateChecker::OnApplicationPause(bool paused)
{
    // A new pause or resume drops the earlier wait, so at most one check is pending.
    _pending.Stop();
    if (!paused && InBook())
        _pending = CallAfter(DELAY_AFTER_RESUME, [this] { CheckForUpdateAfterApplicationPause(); });
}

void PublicationUpdateChecker::CheckForUpdateAfterApplicationPause()
{
    // The mode is tested again because the reader may have left the book during the wait.
    if (const auto book = AppValues::CURRENT_SELECTED_PUBLICATION(); InBook() && book)
        book->CheckForUpdate(true);
}

} // namespace OZEL::Helpers
