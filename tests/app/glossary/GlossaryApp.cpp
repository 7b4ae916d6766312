/*
 * Drives the app through its glossary by taps, typing and wheel turns, so that tests can speak of
 * books, terms and rows. StartWithBook comes first, since the steps on screen need a running app
 * with its book open; StoredOwnTitles goes past the screens to the file on disk. The row steps
 * share ScrollToRow, which brings a row into view before it is tapped.
 */
#include "GlossaryApp.h"

#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/glossary/GlossaryController.h"
#include "platform/storage/Files.h"
#include "support/app/BookSteps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Testing {

using OZEL::IO::IOConfig;
namespace AppValues = OZEL::Meta::AppValues;

void GlossaryApp::BeginOwnTerm(const QString& title)
{
    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.Tap("AddDefinitionScreen/TitleField");
    app.Type(title);
}

void GlossaryApp::AddOwnTerm(const QString& title)
{
    BeginOwnTerm(title);
    app.Tap("AddDefinitionScreen/SaveButton");
    app.WaitUntilGone("AddDefinitionScreen");
    app.Advance(1);
}

void GlossaryApp::StartWithBook()
{
    app.Start();
    // std::exchange sets the flag and hands back its old value: false on the first call, which
    // downloads, and true on later ones, which wait for the book to open again.
    if (!std::exchange(_downloaded, true)) {
        // Both books of the series, so that a term can move between them.
        OpenSampleBook(app, "bio2");
        OpenSampleBook(app, "bio1");
    } else if (!app.StepUntil([] { return AppValues::CurrentAppMode() == AppValues::AppMode::BookContent; }, 60)) {
        throw std::runtime_error("The book did not open again");
    }
    app.WaitUntilGone("BookLoadingPanel");
    ShowScreen("Glossary");
    app.WaitFor("DefinitionsScreen/DefinitionRow");
    app.Advance(1);
}

QStringList GlossaryApp::StoredOwnTitles(const QString& directory) const
{
    QStringList titles;
    const auto text = Platform::ReadFile(IOConfig::GetUserDefinedDefinitionsFilePath(directory));
    // A missing file reads as {} and gives an empty list, just as an empty array does.
    for (const QJsonValue term : QJsonDocument::fromJson(text.value_or("{}")).object()["definitions"].toArray())
        titles << term["title"].toString();
    return titles;
}

QPointF GlossaryApp::StartOf(const Target& label)
{
    const QQuickItem* item = app.WaitFor(label);
    return item->mapToScene({8, item->height() / 2});
}

bool GlossaryApp::ScrollToRow(const QString& text, const QString& screen)
{
    const Target row = Text(text, screen + "/DefinitionRow");
    const QPointF list = app.Reach(screen + "/DefinitionsList");
    // Looks before each notch, so a row already in view does not move the list. It turns downwards
    // only, and a row that never shows costs all 400 notches.
    for (int notch = 0; notch < 400 && !app.Sees(row); ++notch) {
        app.Wheel(list, -1);
        app.Advance(0.05);
    }
    return app.Sees(row);
}

void GlossaryApp::TapRow(const QString& text, const QString& screen)
{
    ScrollToRow(text, screen);
    app.Tap(Text(text, screen + "/DefinitionRow"));
}

void GlossaryApp::ShowScreen(const QString& button)
{
    ChooseBookScreen(app, button + "Button");
}

} // namespace Testing

namespace Testing {

void GlossaryApp::CountPagesShown()
{
    // A second call on the same controller would add a second connection and count each page
    // twice.
    QObject::connect(app.Get<OZEL::Controllers::GlossaryController>(),
                     &OZEL::Controllers::GlossaryController::definitionShown, [this] { ++pagesShown; });
}

QPointF GlossaryApp::ReachRow(const QString& text, const QString& screen)
{
    ScrollToRow(text, screen);
    return app.Reach(Text(text, screen + "/DefinitionRow"));
}

} // namespace Testing
