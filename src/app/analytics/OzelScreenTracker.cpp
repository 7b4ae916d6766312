/*
 * Reports a screen's id as an opened screen, and adds such a tracker to the navigation screens.
 */
#include "app/analytics/OzelScreenTracker.h"

#include "app/analytics/OzelAnalytics.h"
#include "framework/navigation/NavigationScreen.h"

using VONK::Library::Navigation::NavigationScreen;

namespace OZEL::Analytics {

void OzelScreenTracker::Track(bool wasLastScreenViewed)
{
    // The call made on pause or quit passes true and sends nothing here.
    if (!wasLastScreenViewed)
        OzelAnalytics::TrackScreenOpened(Id());
}

void ScreenTrackerInstaller::Awake()
{
    // Inactive screens are included, so hidden ones get their tracker too.
    for (const NavigationScreen* screen :
         Object()->GetComponentsInChildren<NavigationScreen>(Platform::Inactive::Include))
        screen->Object()->RequireComponent<OzelScreenTracker>();
}

} // namespace OZEL::Analytics
