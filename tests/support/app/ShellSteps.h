#pragma once

#include "support/app/Journey.h"

namespace Testing {

/// Pages through the onboarding and leaves it by its start button.
void FinishOnBoarding(Journey& app);

/// Opens the side menu and taps "CatalogueEntry", "HelpEntry", "DownloadEntry", "AboutAppEntry", "AboutUsEntry" or
/// "DataProtectionEntry".
void ChooseFromSideMenu(Journey& app, const QString& entry);

} // namespace Testing
