/*
 * Feeds each damaged text of DamagedJson() to the app's file readers and to a restart that finds
 * it in place of the preferences. The readers table reduces the differing results to one bool, so
 * a single loop can hold them all to the same rule: nothing is yielded and at most one message is
 * logged. The fixture stores the text under the file name that a reader is meant for. A separate
 * test gives the language parser two documents whose entities would grow without bound or pull in
 * another file.
 */
#include "app/content/io/ContentFiles.h"
#include "app/content/language/LanguageFile.h"
#include "app/media/subtitles/SrtParser.h"
#include "app/media/subtitles/SubtitleController.h"
#include "app/scan/mapping/ImageTargetMappings.h"
#include "ar/ImageTargetDataCollection.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/DamagedFiles.h"
#include "support/Stage.h"

#include <QDir>

#include <gmock/gmock.h>

using namespace Testing;

namespace {

/// Feeds a file to one of the app's readers and tells whether anything came of it.
struct FileReader {
    // Serves both as the name under which the text is stored and as the trace printed when an
    // expectation fails.
    const char* file;
    std::function<bool(const QString& path)> yieldsSomething;
};

const std::vector<FileReader>& Readers()
{
    using namespace OZEL::IO;
    // Built on the first call and then shared by the whole suite; the lambdas capture nothing, so
    // no state passes from one damage to the next.
    static const std::vector<FileReader> readers{
        {"meta.json",
         [](const QString& path) {
             const auto catalogue = ReadCatalogueFile(path);
             // A catalogue that parses but has no list, or an empty one, counts as yielding
             // nothing; the list is tested before it is dereferenced.
             return catalogue && catalogue->publications && !catalogue->publications->empty();
         }},
        {"content.json", [](const QString& path) { return ReadBookContentsFile(path).has_value(); }},
        {"definitions.json", [](const QString& path) { return ReadBookDefinitionsFile(path).has_value(); }},
        {"targetMapping.json",
         [](const QString& path) {
             // Relies on Put having stored the file just before, as the result of ReadFile is
             // dereferenced directly.
             return VONK::AR::Meta::ImageTargetMappings::CreateFromJson(*Platform::ReadFile(path)).has_value();
         }},
        {"imageTargets.json",
         [](const QString& path) { return VONK::AR::ImageTargetDataCollection::CreateFromJsonFile(path).has_value(); }},
        {"subtitles.json",
         [](const QString& path) {
             VONK::Library::Media::SubtitleController subtitles;
             subtitles.SetSubtitles(path);
             // Probes the start, one second in and a time far behind any usual film, so a cue
             // counts wherever the damage may have moved it.
             for (const double time : {0.0, 1.0, 1e9}) {
                 subtitles.SetTime(time);
                 if (!subtitles.Text().isEmpty())
                     return true;
             }
             return false;
         }},
        {"subtitles.srt",
         [](const QString& path) {
             const QString text = QString::fromUtf8(*Platform::ReadFile(path));
             const auto cues = VONK::Library::Media::SrtParser::TryParseSubtitles(text);
             return cues && !cues->empty();
         }},
    };
    return readers;
}

class DamagedFile : public Stage, public testing::TestWithParam<Damage> {
protected:
    QString Put(const QString& name) const
    {
        const QString path = DataDir() + "/damaged/" + name;
        Platform::WriteFileAtomically(path, GetParam().text);
        return path;
    }
};

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "a b" has to
// become "a_b".
INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::ValuesIn(DamagedJson()),
                         [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

} // namespace

TEST_P(DamagedFile, CountsAsMissingForEveryReaderAndIsLoggedAtMostOnce)
{
    for (const FileReader& reader : Readers()) {
        SCOPED_TRACE(reader.file);
        // Cleared for each reader, so that the limit of one message applies to every reader by
        // itself and not to their sum.
        log.Clear();
        EXPECT_FALSE(reader.yieldsSomething(Put(reader.file)));
        EXPECT_LE(log.Messages().size(), 1);
    }
}

TEST_P(DamagedFile, InThePlaceOfThePreferencesIsSetAsideAndTheAppStartsWithout)
{
    const QString path = DataDir() + "/preferences.json";
    // The text must be in place before Restart, which makes the app read its preferences anew.
    Platform::WriteFileAtomically(path, GetParam().text);
    Restart();

    EXPECT_EQ(log.Count("Preferences could not be read and are set aside"), 1);
    EXPECT_EQ(Platform::ReadFile(path + ".unreadable"), GetParam().text);
    auto& preferences = Platform::Preferences::Current();
    EXPECT_FALSE(preferences.HasKey("publications"));
    // A second round shows that saving works again after the bad file was moved, and that the next
    // start leaves the copy set aside as it was.
    preferences.SetString("eins", "1");
    ASSERT_TRUE(preferences.Save());
    Restart();
    EXPECT_EQ(Platform::Preferences::Current().GetString("eins"), "1");
    EXPECT_EQ(Platform::ReadFile(path + ".unreadable"), GetParam().text);
}

TEST(LanguageFile, EntitiesNeitherExplodeNorReadOtherFiles)
{
    // Each level refers ten times to the one below: l1 is 10 times "ha", or 20 characters, and l12
    // would be 2 times 10 to the 12th.
    QByteArray laughs = R"(<!DOCTYPE languages [<!ENTITY l0 "ha">)";
    for (int level = 1; level <= 12; ++level)
        laughs += QString(R"(<!ENTITY l%1 "&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;">)")
                      .arg(level)
                      .arg(level - 1)
                      .toUtf8();
    laughs += R"(]><languages><language id="de"><string id="a">&l12;</string></language></languages>)";
    const QByteArray outside =
        R"(<!DOCTYPE languages [<!ENTITY secret SYSTEM "file:///etc/passwd">]>)"
        R"(<languages><language id="de"><string id="a">&secret;</string></language></languages>)";

    LogRecorder log;
    for (const QByteArray& xml : {laughs, outside}) {
        SCOPED_TRACE(xml.left(40).toStdString());
        const auto languages = VONK::Localization::ParseLanguageFile(xml);
        // A refused document, an empty list and an absent text all end as an empty string, so the
        // parser may either reject the entities or leave them unexpanded.
        const QString text = languages && !languages->empty() ? languages->front().texts.value("a") : QString();
        // Full expansion reaches 20,000 characters at l4 and 200,000 at l5, so the limit lies
        // between these two levels.
        EXPECT_LT(text.size(), 100'000);
        EXPECT_FALSE(text.contains("root:"));
    }
}
