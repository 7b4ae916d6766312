#include "GlossaryApp.h"

#include "app/content/io/IOConfig.h"
#include "app/shell/AppModeController.h"
#include "platform/storage/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Testing {

using namespace OZEL;
using IO::IOConfig;

namespace {

constexpr auto FIRST_BOOK = R"({
  "prependedChapters": [{"title": "Methoden"}],
  "chapters": [{"title": "Die Zelle"}, {"title": "Gewebe und Organe"}],
  "definitions": [
    {"id": "zelle", "title": "Zelle", "chapters": [0], "links": ["gewebe"],
     "description": "Kleinste lebende Einheit. Viele Zellen bilden ein <link=\"gewebe\">Gewebe</link>."},
    {"id": "gewebe", "title": "Gewebe", "chapters": [1], "description": "Verband gleichartiger Zellen."},
    {"id": "uebung", "title": "Übung", "chapters": [1], "description": "Wiederholen festigt das Wissen."},
    {"id": "aepfel", "title": "Äpfel", "chapters": [1], "description": "Kernobst aus der Familie der Rosengewächse."},
    {"id": "3d", "title": "3D-Druck", "prependedChapters": [0], "description": "Baut Modelle Schicht für Schicht."},
    {"id": "mikroskop", "title": "Mikroskop", "prependedChapters": [0], "links": ["<link=\"zelle\">Zelle</link>", "nirgends"],
     "description": "Vergrößert, was das Auge nicht sieht."}
  ]})";

constexpr auto SECOND_BOOK = R"({
  "chapters": [{"title": "Der Mensch"}],
  "definitions": [{"id": "lunge", "title": "Lunge", "chapters": [0], "description": "Hier nimmt das Blut Sauerstoff auf."}]
})";

ViewModels::PublicationViewModelPtr Book(const QString& directory, const QString& title, const QString& color,
                                         const char* glossary)
{
    const QString path = IOConfig::GetPublicationDefinitionsFilePath(directory);
    QDir().mkpath(QFileInfo(path).path());
    Platform::WriteFileAtomically(path, glossary);

    auto book = std::make_shared<Meta::Publication>();
    book->directory = directory;
    book->title = title;
    book->color = color;
    book->ColorProcessed = QColor("#" + color);
    book->scanModeRequired = false;
    book->mediaContentRequired = false;
    book->seriesInfo = Meta::PublicationSeriesInfo{.seriesId = "natur",
                                                   .seriesTitle = "Natur entdecken",
                                                   .color = "00695C",
                                                   .publicationTitle = title,
                                                   .publicationScrollBarShortener = "B" + title.right(1)};
    return ViewModels::PublicationViewModel::Create(book);
}

} // namespace

GlossaryApp::GlossaryApp() = default;

void GlossaryApp::StartWithBook()
{
    app.Start();
    series =
        ViewModels::PublicationSeriesViewModel::Create(Meta::PublicationSeriesInfo{.seriesTitle = "Natur entdecken"});
    series->PublicationVMs() = {Book("bio1", "Band 1", "2E7D32", FIRST_BOOK),
                                Book("bio2", "Band 2", "B23A2A", SECOND_BOOK)};
    for (const auto& book : series->PublicationVMs()) {
        book->SetSeriesViewModel(series);
        book->SetContentState(ViewModels::DownloadState::DOWNLOADED);
    }
    app.Get<Controllers::AppModeController>()->ShowBookContent(series->PublicationVMs().front(), true);
    app.WaitFor("DefinitionsScreen/DefinitionRow");
    app.Advance(1);
}

QStringList GlossaryApp::StoredOwnTitles(const QString& directory) const
{
    QStringList titles;
    const auto text = Platform::ReadFile(IOConfig::GetUserDefinedDefinitionsFilePath(directory));
    for (const QJsonValue term : QJsonDocument::fromJson(text.value_or("{}")).object()["definitions"].toArray())
        titles << term["title"].toString();
    return titles;
}

QPointF GlossaryApp::StartOf(const Target& label)
{
    const QQuickItem* item = app.WaitFor(label);
    return item->mapToScene({8, item->height() / 2});
}

void GlossaryApp::TapRow(const QString& text, const QString& screen)
{
    const Target row = Text(text, screen + "/DefinitionRow");
    const QPointF list = app.Reach(screen + "/DefinitionsList");
    for (int notch = 0; notch < 40 && !app.Sees(row); ++notch) {
        app.Wheel(list, -1);
        app.Advance(0.1);
    }
    app.Tap(row);
}

void GlossaryApp::ShowScreen(const QString& button)
{
    app.Tap(button + "Button");
    app.Advance(1);
}

} // namespace Testing
