#include "support/app/CatalogueSteps.h"

namespace Testing {

void WaitForCatalogue(Journey& app, const QString& directory)
{
    app.WaitFor(Cover(directory), 60);
    app.Advance(0.5);
}

void DownloadAndOpen(Journey& app, const QString& directory)
{
    app.Tap(Cover(directory) + "/Load");
    app.Tap(Text("Herunterladen", "PopUp"));
    app.WaitUntilGone("DownloadPanel/Title", 120);
    app.WaitUntilGone("BookLoadingPanel", 30);
}

} // namespace Testing
