#pragma once

#include "support/app/Journey.h"

namespace Testing {

/// Pages through the onboarding and leaves it by its start button.
void FinishOnBoarding(Journey& app);

/// Opens the side menu and taps "CatalogueEntry", "HelpEntry", "DownloadEntry", "AboutAppEntry", "AboutUsEntry" or
/// "DataProtectionEntry".
void ChooseFromSideMenu(Journey& app, const QString& entry);

/// Where a notched phone's system draws over the app, in pixels.
struct SystemBars {
    int notch = 0;
    int bottomBar = 0;
};

/// Makes the device an Android 15 phone of the given density, with a notch above and a bottom bar below. Such a
/// system leaves its bottom bar out of the safe area and tells of it only in the window's insets.
SystemBars BecomeNotchedAndroid15Phone(Journey& app, double dpi);

} // namespace Testing
