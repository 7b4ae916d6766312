/*
 * Waits for a cover in the catalogue and takes a book from its load button to the open page.
 */
#include "support/app/CatalogueSteps.h"

#include "app/content/state/AppValues.h"

namespace Testing {

void WaitForCatalogue(Journey& app, const QString& directory)
{
    app.WaitFor(Cover(directory), 60);
    app.Advance(0.5);
}

void DownloadAndOpen(Journey& app, const QString& directory)
{
    namespace AppValues = OZEL::Meta::AppValues;
    app.Tap(Cover(directory) + "/Load");
    app.Tap(Text("Herunterladen", "PopUp"));
    if (!app.StepUntil([] { return AppValues::CurrentAppMode() == AppValues::AppMode::BookContent; }, 120))
        throw std::runtime_error("The book did not open");
    // The app mode can change while the loading panel is still showing, so both are awaited.
    app.WaitUntilGone("BookLoadingPanel");
}

} // namespace Testing
