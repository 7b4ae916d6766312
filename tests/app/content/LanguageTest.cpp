/*
 * Checks how a text id becomes the text on screen. The tests write a language file or a text file
 * into the data folder, point Language or a QML component at it, and read what the labels then
 * show. The chosen language and the file in use are state shared by the whole app, so cases that
 * must not influence each other are separated by Restart.
 */
#include "Shelf.h"

#include "app/content/language/Language.h"
#include "app/content/language/MultiLanguageTextObject.h"
#include "platform/storage/Resources.h"
#include "support/Paths.h"

using namespace VONK::Localization;
using Platform::Preferences;
using testing::ElementsAre;

class Languages : public Shelf {
protected:
    // The file name is fixed, so each call replaces the previous language file.
    QString WriteLanguageFile(const QByteArray& xml) const
    {
        Platform::WriteFileAtomically(DataDir() + "/texts.xml", xml);
        return DataDir() + "/texts.xml";
    }

    // Reads the property by name, which works for plain Text items and rich labels alike. Labels
    // below inactive objects are included.
    QStringList Shown() const
    {
        return Map(Items("Label"), [](QQuickItem* item) { return item->property("text").toString(); });
    }

    // In this raw string \n is a backslash and a letter. The German text thus tests three
    // conversions at once: the written escape becomes a line break, the entity an ampersand, and
    // the inner tags vanish.
    const QByteArray twoLanguages = R"(<languages>
        <language id="de" displayName="Deutsch"><string id="retry">Noch\neinmal &amp; <b>los</b></string></language>
        <language id="en" displayName="English"><string id="retry">Again</string></language></languages>)";
};

TEST_F(Languages, EveryCodedIdHasAGermanTextUnderAnyLocale)
{
    device.EditTraits().locale = QLocale("fr_FR");
    const QString header =
        Platform::ReadFile(Testing::SourcePath("src/app/content/language/CodedLanguageIds.h")).value();

    int ids = 0;
    // Ids are taken from the header's source text, so a constant added in the same form is checked
    // without a change here.
    for (const QRegularExpressionMatch& id : QRegularExpression(R"-(= "(\w+)";)-").globalMatch(header)) {
        EXPECT_NE(Language::GetText(id.captured(1)), "") << id.captured(1).toStdString();
        ++ids;
    }
    // If the pattern stopped matching, the loop would pass without checking anything; this lower
    // bound catches that.
    EXPECT_GE(ids, 55);
    // The language in use and the stored one are separate values: German is shown while "en" is
    // stored.
    EXPECT_EQ(Language::GetSelectedLanguage(), "de");
    EXPECT_EQ(Preferences::Current().GetString("LanguageSetByUser"), "en");
    EXPECT_EQ(Language::GetText("unknown"), "");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Languages, ShownTextsFollowTheInitializerAndEveryChange)
{
    // One label is bound to Texts, the other gets its text from a MultiLanguageTextObject below an
    // inactive object. Both must follow the language.
    Load(R"(import Ozel.Content
        SceneObject {
            Text { objectName: "Label"; text: Texts.retry }
            SceneObject { active: false; RichLabel { objectName: "Label" } MultiLanguageTextObject { textId: "retry" } }
            SceneObject {
                objectName: "Initializer"
                LanguageInitializer { defaultLanguage: "en"; languageXmlPersistentPath: ")"
         + WriteLanguageFile(twoLanguages).toUtf8() + R"(" }
            }
        })");
    EXPECT_THAT(Shown(), ElementsAre("Noch\neinmal & los", "Noch\neinmal & los"));
    EXPECT_THAT(Map(Language::GetAvailableLanguages(), &LanguageInfo::displayName), ElementsAre("Deutsch", "English"));
    // The object that carried the initializer is gone from the scene after loading.
    EXPECT_THAT(Items("Initializer"), testing::IsEmpty());

    int changes = 0;
    QObject::connect(&Language::Events(), &LanguageEvents::languageChanged, [&] { ++changes; });
    Language::SetLanguage("en");
    // Setting the current language again sends no signal, so the count stays at 1.
    Language::SetLanguage("en");
    EXPECT_THAT(Shown(), ElementsAre("Again", "Again"));
    EXPECT_EQ(changes, 1);

    // A new id takes effect at once, without a language change.
    Get<MultiLanguageTextObject>()->SetId("unknown");
    EXPECT_THAT(Shown(), ElementsAre("Again", ""));
}

TEST_F(Languages, AStoredLanguageThatTheFileLacksStaysStored)
{
    Preferences::Current().SetString("LanguageSetByUser", "fr");
    Language::SetPersistantXmlPath(WriteLanguageFile(twoLanguages));
    Language::SetFallbackLanguage("en");

    // The file has no French, so the fallback supplies the text. The stored "fr" is not
    // overwritten, which keeps the reader's choice.
    EXPECT_EQ(Language::GetText("retry"), "Again");
    EXPECT_EQ(Preferences::Current().GetString("LanguageSetByUser"), "fr");
}

TEST_F(Languages, ABrokenFileGivesWayToThePackagedOne)
{
    const QByteArray bottomless =
        R"(<languages><language id="de"><string id="retry">)" + QByteArray("<a>").repeated(200'000);
    // An empty file, one cut off after 120 bytes, one with a foreign root element and one with
    // 200,000 unclosed tags.
    for (const QByteArray& xml : {QByteArray(), twoLanguages.left(120), QByteArray("<other/>"), bottomless}) {
        Restart();
        Language::SetPersistantXmlPath(WriteLanguageFile(xml));
        // None of the written files has the id "yes", so "Ja" can only come from the packaged one.
        EXPECT_EQ(Language::GetText("yes"), "Ja") << xml.left(40).toStdString();
    }

    Restart();
    Language::SetResourcesXmlPath("missing");
    // Asks for null because a null QString also compares equal to "".
    EXPECT_TRUE(Language::GetText("yes").isNull());
}

TEST_F(Languages, ALongTextComesFromTheDataFolderElseFromThePackage)
{
    Platform::Resources::AddFolder(DataDir() + "/package");
    // The ## in both paths below is replaced by the language code, giving legal/de/privacy. The
    // package path is written without the .txt ending.
    Platform::WriteFileAtomically(DataDir() + "/package/legal/de/privacy.txt", "<link=\"x\">Paket</link>");
    Platform::SceneObject* page = Load(R"(import Ozel.Content
        SceneObject {
            RichLabel { id: label; objectName: "Label" }
            LoadTextAsset {
                richTextUI: label; loadLocalized: true; loadOnEnable: true; unloadOnDisable: true
                useRichTextUtilsLinkReplace: true
                textAssetPersistentDataPath: "legal/##/privacy.txt"; textAssetResourcesPath: "legal/##/privacy"
            }
        })");
    EXPECT_THAT(Shown(), ElementsAre("<color=#0000ff><u><link=\"x\">Paket</link></u></color>"));

    // unloadOnDisable empties the label. Activating the page loads again, and by then the file in
    // the data folder exists and goes before the packaged one.
    page->SetActive(false);
    EXPECT_THAT(Shown(), ElementsAre(""));

    Platform::WriteFileAtomically(DataDir() + "/legal/de/privacy.txt", "Neuer");
    page->SetActive(true);
    EXPECT_THAT(Shown(), ElementsAre("Neuer"));
}
