#include "support/app/BookSteps.h"

#include "app/content/state/AppValues.h"
#include "support/app/CatalogueSteps.h"
#include "support/app/ShellSteps.h"

namespace AppValues = OZEL::Meta::AppValues;

namespace Testing {

void OpenSampleBook(Journey& app, const QString& directory)
{
    // A restart reopens the last book; the catalogue is one entry of the side menu away.
    app.Advance(2);
    if (AppValues::CurrentAppMode() == AppValues::AppMode::BookContent)
        ChooseFromSideMenu(app, "CatalogueEntry");
    WaitForCatalogue(app, directory);
    DownloadAndOpen(app, directory);
}

void ChooseBookScreen(Journey& app, const QString& tab)
{
    app.Tap("BookButtons/" + tab);
    app.Advance(1);
}

} // namespace Testing
