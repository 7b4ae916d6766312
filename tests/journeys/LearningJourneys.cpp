#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/PublicationRequests.h"
#include "app/content/state/PublicationSeriesViewModel.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"
#include "platform/storage/Preferences.h"
#include "support/app/Journey.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Testing;
using OZEL::IO::IOConfig;
using Platform::Json;

namespace {

// Fifteen terms of one chapter: ten never learned, four known once and one known twice.
constexpr int TERMS = 15;

QString TermId(int number)
{
    return QString("wetter-%1").arg(number, 2, 10, QChar('0'));
}

Json WeatherGlossary()
{
    static const char* titles[TERMS] = {"Atmosphäre",   "Barometer", "Front",      "Hagel",    "Isobare",
                                        "Jetstream",    "Klima",     "Luftdruck",  "Monsun",   "Nebel",
                                        "Niederschlag", "Passat",    "Regenbogen", "Taupunkt", "Zyklone"};
    Json terms = Json::array();
    for (int number = 1; number <= TERMS; ++number) {
        terms.push_back({{"id", TermId(number).toStdString()},
                         {"title", titles[number - 1]},
                         {"description", "Was man über " + std::string(titles[number - 1]) + " wissen sollte."},
                         {"chapters", {0}}});
    }
    return {{"chapters", {{{"title", "Wetter und Klima"}}}}, {"definitions", terms}};
}

using OZEL::ViewModels::PublicationViewModelPtr;

PublicationViewModelPtr Catalogued(const Json& entry)
{
    auto publication = Platform::FromJson<OZEL::Meta::PublicationPtr>(entry);
    publication->ColorProcessed = QColor("#" + publication->color);
    auto book = OZEL::ViewModels::PublicationViewModel::Create(publication);
    OZEL::Meta::AppValues::PublicationViewModels().push_back(book);
    return book;
}

/// What the catalogue does once a book is downloaded and its cover tapped.
void OpenDownloadedBook(Journey& app, const PublicationViewModelPtr& book)
{
    emit OZEL::ViewModels::PublicationRequests::Current().showBookContent(book, true);
    app.WaitFor("LearningButton");
    app.WaitUntilGone("BookLoadingPanel");
}

/// The two books of the sample series, downloaded from the sample server and standing in one row of the catalogue,
/// which the books do not keep.
OZEL::ViewModels::PublicationSeriesViewModelPtr DownloadedSeries(Journey& app)
{
    const Json catalogue = Platform::ParseJson(*Platform::ReadFile(app.ServedPath("meta/meta.json")));
    auto row = OZEL::ViewModels::PublicationSeriesViewModel::Create({});
    for (const Json& entry : catalogue["publications"]) {
        const QString directory = QString::fromStdString(entry["directory"].get<std::string>());
        if (directory != "bio1" && directory != "bio2")
            continue;
        if (!QDir(IOConfig::GetPublicationPath(directory)).exists()) {
            QDir().mkpath(IOConfig::GetPublicationPath(directory));
            std::filesystem::copy(app.ServedPath("publications/" + directory).toStdString(),
                                  IOConfig::GetPublicationPath(directory).toStdString(),
                                  std::filesystem::copy_options::recursive);
        }
        const PublicationViewModelPtr book = Catalogued(entry);
        book->SetSeriesViewModel(row);
        row->PublicationVMs().push_back(book);
    }
    return row;
}

struct LearningJourney : OnPhoneAndTablet {
    const Json weather{{"directory", "wetter"},
                       {"title", "Wetter erleben"},
                       {"color", "1565C0"},
                       {"scanModeRequired", false},
                       {"mediaContentRequired", false}};

    void PutWeatherBook()
    {
        Platform::WriteFileAtomically(IOConfig::GetPublicationDefinitionsFilePath("wetter"),
                                      QByteArray::fromStdString(WeatherGlossary().dump()));
        QJsonObject known;
        for (int number = 11; number <= TERMS; ++number)
            known.insert(TermId(number), number == TERMS ? 2 : 1);
        Platform::Preferences::Current().SetString("DEFINITIONS_KNOWN_KEY",
                                                   QJsonDocument(known).toJson(QJsonDocument::Compact));
    }

    void OpenLearningCards()
    {
        OpenDownloadedBook(app, Catalogued(weather));
        app.Tap("LearningButton");
        app.Advance(1);
    }

    QString CardOnShow() { return app.WaitFor("LearningCard/Term")->property("text").toString(); }

    /// Turns the card, answers, and tells which term it was.
    QString Answer(bool known)
    {
        const QString term = CardOnShow();
        app.Tap("LearningCard/Front");
        app.Tap(known ? "KnownButton" : "NotKnownButton");
        app.Advance(0.5);
        return term;
    }
};

OZEL_RUN_ON_PHONE_AND_TABLET(LearningJourney);

} // namespace

TEST_P(LearningJourney, TenOfThirteenDueCardsAreLearnedAndTheLastThreeWaitUntilAfterARestart)
{
    PutWeatherBook();
    app.Start();
    OpenLearningCards();
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
    app.Advance(1);
    app.Screenshot("learning-card-pool");

    app.Tap(Text("Kapitel 1"));
    app.WaitFor(Text("Karten jetzt zu repetieren : 13"));
    for (const char* shown : {"Noch nie gelernt", "1-mal gewusst", "2-mal gewusst", "Alle Karten"})
        EXPECT_TRUE(app.Sees(Text(shown, "LearningMode"))) << shown;
    EXPECT_TRUE(app.Sees(Text("15", "LearningMode/AllCards")));
    app.Advance(1);
    app.Screenshot("learning-modes");

    app.Tap("LearningSystem");
    app.WaitFor(Text("Kapitel 1 (Nach Lernsystem Lernen)"));
    EXPECT_TRUE(app.Sees(Text("noch 13 Karten")));
    EXPECT_FALSE(app.Sees("KnownButton"));
    app.Advance(1);
    app.Screenshot("learning-card-front");
    app.Tap("LearningCard/Front");
    app.Advance(0.12);
    app.Screenshot("learning-card-turning");
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees(Text("Was man über", "LearningCard/Back")));
    EXPECT_TRUE(app.Sees("KnownButton"));
    app.Screenshot("learning-card-back");
    app.Tap("LearningCard/Back");
    app.WaitUntilGone("KnownButton");

    QStringList answered;
    for (int answer = 0; answer < 10; ++answer)
        answered << Answer(answer < 7);
    EXPECT_TRUE(app.Sees(Text("noch 3 Karten")));
    app.Tap("QuitButton");
    app.WaitFor(Text("Sehr gut! Du hast 10 Karten bearbeitet und 7 davon gewusst."));
    EXPECT_TRUE(app.Sees(Text("Einige Karten hast du noch nicht bearbeitet oder nicht gewusst.")));
    app.Advance(1);
    app.Screenshot("learning-result");
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Weiterlernen?"));
    app.Advance(1);
    app.Screenshot("learning-continue");

    app.Start();
    OpenLearningCards();
    app.Tap("ContinueButton");
    app.WaitFor(Text("noch 3 Karten"));
    QStringList continued;
    for (int answer = 0; answer < 3; ++answer)
        continued << Answer(true);
    EXPECT_EQ(continued.size(), 3);
    for (const QString& term : continued)
        EXPECT_FALSE(answered.contains(term)) << term.toStdString();
    // Three were not known in the first part, so they are still in the second box.
    app.WaitFor(Text("Du hast 3 Karten bearbeitet. Bleib dran!"));
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Einige Karten hast du noch nicht gewusst.")));
    app.Screenshot("learning-finished");
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
}

TEST_P(LearningJourney, AResetMakesTheCardsNeverLearnedAtOnceAndAfterARestart)
{
    PutWeatherBook();
    app.Start();
    OpenLearningCards();
    app.Tap("CardPool/Favorites");
    app.WaitFor(Text("Keine Karten"));
    app.Advance(1);
    app.Screenshot("learning-no-cards");
    app.PressBack();
    app.Tap(Text("Kapitel 1"));
    app.Tap("Reset");
    app.WaitFor(Text("Möchtest du den Lernstand dieser Karten wirklich zurücksetzen?"));
    app.Advance(1);
    app.Screenshot("learning-reset");
    app.Tap(Text("Nein"));
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Karten jetzt zu repetieren : 13")));

    app.Tap("Reset");
    app.Tap(Text("Ja"));
    app.WaitFor(Text("Karten jetzt zu repetieren : 15"));
    EXPECT_FALSE(app.Sees(Text("1-mal gewusst")));

    app.PressBack();
    app.Tap("ResetAll");
    app.WaitFor(Text("Möchtest du den Lernstand aller Karten wirklich zurücksetzen?"));
    app.Tap(Text("Ja"));
    app.Advance(1);

    app.Start();
    OpenLearningCards();
    app.Tap(Text("Kapitel 1"));
    app.WaitFor(Text("Karten jetzt zu repetieren : 15"));
    EXPECT_TRUE(app.Sees(Text("Noch nie gelernt")));
}

TEST_P(LearningJourney, AChapterThatTheSeriesSharesIsLearnedAndContinuedAfterARestart)
{
    app.Start();
    auto series = DownloadedSeries(app);
    OpenDownloadedBook(app, series->PublicationVMs().front());
    app.Tap("LearningButton");
    app.WaitFor(Text("Buchübergreifende Vorkapitel"));
    EXPECT_TRUE(app.Sees(Text("Zellen und Pflanzen", "CardPool")));
    app.Advance(1);
    app.Screenshot("learning-card-pool-series");

    app.Tap(Text("Methoden"));
    app.WaitFor(Text("8", "LearningMode/AllCards"));
    app.Tap("AllCards");
    app.WaitFor(Text("Methoden (Alle Karten)"));
    EXPECT_TRUE(app.Sees(Text("noch 8 Karten")));
    const QString first = CardOnShow();
    Answer(true);
    Answer(false);
    app.PressBack();
    app.WaitFor(Text("Du hast 2 Karten bearbeitet. Bleib dran!"));
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Weiterlernen?"));

    app.Start();
    series = DownloadedSeries(app);
    OpenDownloadedBook(app, series->PublicationVMs().front());
    app.Tap("LearningButton");
    app.Tap("NewSessionButton");
    app.WaitFor("CardPool/BackButton");
    app.PressBack();
    app.Tap("ContinueButton");
    app.WaitFor(Text("Methoden (Alle Karten)"));
    EXPECT_TRUE(app.Sees(Text("noch 6 Karten")));
    EXPECT_NE(CardOnShow(), first);
    app.Advance(1);
    app.Screenshot("learning-continued-series");
}
