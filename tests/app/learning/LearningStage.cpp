/*
 * Sets up the app with one generated book and leads it to the learning cards. The constructor
 * writes the glossary file once and calls Open(), which loads the scene, selects the book and
 * navigates to the screen. Reopen() restarts and opens again without writing the file, so a test
 * can replace the glossary or stored values in between and see them take effect.
 */
#include "LearningStage.h"

#include "app/content/ContentController.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "framework/navigation/NavigationController.h"
#include "platform/storage/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace OZEL;

namespace Testing {

namespace {

// %1 lists the services.
constexpr auto SCENE =
    R"(import Ozel.Content; import Ozel.Framework; import Ozel.Glossary; import Ozel.Learning; import Ozel.Shell
SceneObject {
    ServiceRegistry { instances: [%1] }
    SceneObject { LanguageInitializer { languageXmlResourcesPath: "language" } }
    ContentController { id: content }
    GlossaryController { id: glossary; contentController: content }
    BackButtonController { feedbackPopUps: popUps.controller; learningCardsSelectionScreenController: learning.controller; navigationController: nc }
    SceneObject {
        placement: SceneObject.Fill
        NavigationController { id: nc; autoRegisterNavigationScreens: true }
        LearningCardsScreen { id: learning; glossary: glossary }
    }
    PopUps { id: popUps }
})";

// Long enough to overflow the card, so that scrolling can be tested; the first term gets it.
const QString LONG_DESCRIPTION =
    QString("Eine lange Erklärung, die weiter geht, als die Karte hoch ist. ").repeated(40);

QByteArray Glossary(int terms)
{
    QJsonArray definitions;
    for (int number = 1; number <= terms; ++number) {
        definitions.append(
            QJsonObject{{"id", "term-" + QString::number(number)},
                        {"title", "Begriff " + QString::number(number)},
                        {"description", number == 1 ? LONG_DESCRIPTION : "Erklärung " + QString::number(number)},
                        {"chapters", QJsonArray{0}}});
    }
    const QJsonObject glossary{{"chapters", QJsonArray{QJsonObject{{"title", "Grundlagen"}}}},
                               {"definitions", definitions}};
    return QJsonDocument(glossary).toJson(QJsonDocument::Compact);
}

} // namespace

// Reader is handed the Stage part of this same object, which works because Stage comes first among
// the bases and is built before it. The glossary file has to be there before Open() loads the
// book's content.
LearningStage::LearningStage(int terms, bool registersPopUps)
    : Reader(static_cast<Stage&>(*this)), _registersPopUps(registersPopUps)
{
    auto publication = std::make_shared<Meta::Publication>();
    publication->directory = "buch";
    publication->title = "Ein Buch";
    publication->color = "1565C0";
    publication->ColorProcessed = QColor("#1565C0");
    _book = ViewModels::PublicationViewModel::Create(publication);
    Platform::WriteFileAtomically(IO::IOConfig::GetPublicationDefinitionsFilePath("buch"), Glossary(terms));
    Open();
}

// The scene comes first, since the controllers used below are looked up in it, and the book is
// selected and its content initialised before the screen that shows it is entered.
void LearningStage::Open()
{
    Load(QString(SCENE).arg(_registersPopUps ? "nc, popUps.controller" : "nc").toUtf8());
    Meta::AppValues::PublicationViewModels() = {_book};
    Meta::AppValues::SetCurrentAppMode(Meta::AppValues::AppMode::BookContent);
    Meta::AppValues::SetSelectedPublicationViewModel(_book);
    Get<Controllers::ContentController>()->InitBookContent(_book);
    auto* navigation = Get<VONK::Library::Navigation::NavigationController>();
    navigation->NavigateTo(Object("LearningCardsScreen")->GetComponent<VONK::Library::Navigation::NavigationScreen>(),
                           {}, true, false);
    Advance(1);
}

void LearningStage::Reopen()
{
    Restart();
    Open();
}

// The term is read before the taps, because afterwards the label may show the next card.
QString LearningStage::Answer(bool known)
{
    const QString term = WaitFor("LearningCard/Term")->property("text").toString();
    Tap("LearningCard/Front");
    Tap(known ? "KnownButton" : "NotKnownButton");
    return term;
}

void LearningStage::StartLearningAllCards()
{
    Tap(Text("Kapitel 1"));
    Tap("AllCards");
    WaitFor("LearningCard/Term");
}

} // namespace Testing
