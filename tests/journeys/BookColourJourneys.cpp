/*
 * Serves a catalogue with light book colours and checks that the app shows them dark enough for a
 * contrast of at least 4.5. The outlined buttons of books not yet loaded are measured against the
 * page, the header and the filled button of a loaded book against white. The served list is
 * rewritten before the app starts, so the first catalogue already carries these colours.
 */
#include "framework/util/ColorContrast.h"
#include "platform/storage/Files.h"

#include "support/app/CatalogueSteps.h"
#include "support/app/ShellSteps.h"
#include <nlohmann/json.hpp>

using namespace Testing;
using VONK::Utils::ColorUtil::ContrastRatio;

namespace {

// A publisher's light colours: a yellow for the book, a light green for its series, a pastel for another book.
void GiveTheBooksLightColours(Journey& app)
{
    // Edits the list in the server's folder; the ordered JSON type keeps the fields in their
    // served order.
    const QString catalogue = app.ServedPath("meta/meta.json");
    auto books = nlohmann::ordered_json::parse(Platform::ReadFile(catalogue)->toStdString());
    for (auto& book : books["publications"]) {
        if (book["directory"] == "bio1") {
            book["color"] = "FFD54F";
            book["seriesInfo"]["color"] = "8BC34A";
        }
        if (book["directory"] == "geo")
            book["color"] = "F8BBD0";
    }
    Platform::WriteFileAtomically(catalogue, QByteArray::fromStdString(books.dump()));
}

// A property that the object lacks gives an invalid QColor, so the name has to match the QML.
QColor ColorOf(Journey& app, const QString& path, const char* property = "color")
{
    return app.Object(path)->property(property).value<QColor>();
}

} // namespace

using BookColour = OnPhoneAndTablet;
OZEL_RUN_ON_EVERY_SCREEN(BookColour);

TEST_P(BookColour, ALightColourOfThePublisherIsDarkenedUntilWhiteOnItAndItAsTextCanBeRead)
{
    GiveTheBooksLightColours(app);
    app.Start();
    WaitForCatalogue(app, "geo");
    app.Advance(0.5);
    app.Screenshot("catalogue-light-colours");
    const QColor white = Qt::white;
    const QColor page("#F3F5F8");
    for (const char* book : {"bio1", "geo"}) {
        // Here the book's colour is the ink on the page and not a fill, hence the other property
        // and the comparison with the page.
        const QColor outlined = ColorOf(app, Cover(book) + "/Load", "ink");
        EXPECT_GE(ContrastRatio(outlined, page), 4.5) << book;
    }

    DownloadAndOpen(app, "geo");
    app.Advance(1);
    app.Screenshot("light-book-opened");
    const QColor header =
        app.WaitFor("Header")->property("view").value<QObject*>()->property("backgroundColor").value<QColor>();
    EXPECT_GE(ContrastRatio(white, header), 4.5);
    // Darkening may change the lightness but not the hue: F8BBD0 lies at about 339 degrees, and so
    // must the header.
    EXPECT_EQ(header.hslHue(), QColor("#F8BBD0").hslHue()) << "the book keeps its hue";

    ChooseFromSideMenu(app, "CatalogueEntry");
    const QColor filled = ColorOf(app, Cover("geo") + "/Show");
    EXPECT_GE(ContrastRatio(white, filled), 4.5);
    app.Advance(0.5);
    app.Screenshot("catalogue-light-colours-opened");
}
