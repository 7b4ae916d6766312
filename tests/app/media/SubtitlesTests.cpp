/*
 * Checks subtitles on their way from raw text to the line on show: text is parsed into timed cues,
 * font markup becomes styled text, and a moving time picks the cue to tell. The last test goes
 * through the controller with files in a temporary folder. It reuses one controller for every
 * file, so each load has to displace what the load before it left behind.
 */
#include "app/media/subtitles/SrtParser.h"
#include "app/media/subtitles/SubtitleController.h"
#include "platform/storage/Files.h"
#include "platform/ui/RichText.h"

#include <gmock/gmock.h>

using namespace VONK::Library::Media;

namespace {

TEST(SrtParser, ReadsWhatItCanOfAnyFile)
{
    const struct {
        const char* what;
        QString text;
        // Start and end count in seconds: 00:01:02,500 gives 62.5 and 01:00:00.25 gives 3600.25.
        std::vector<Subtitle> cues;
    } cases[] = {
        {"mark, NULs, all line breaks, comma and point",
         QChar(0xFEFF) + QString(" 1 \r\n00:01:02,500 --> 01:00:00.25\rA") + QChar(0) + "\n B\n\n",
         {{"A\n B", 62.5, 3600.25}}},
        {"numbered from 0, with a gap",
         "0\n0:0:0 --> 0:0:1\nA\n\n1\n0:0:1 --> 0:0:2\nB\n\n3\n0:0:3 --> 0:0:4\nC\n",
         {{"B", 1, 2}, {"C", 3, 4}}},
        {"a text that is the next number",
         "1\n0:0:0 --> 0:0:1\nJahr\n2\n\n2\n0:0:1 --> 0:0:2\n3\n\n3\n0:0:2 --> 0:0:3\nC",
         {{"Jahr\n2", 0, 1}, {"3", 1, 2}, {"C", 2, 3}}},
        {"broken times", "1\n0:0:x --> 0:0:1\nA\n\n2\nnan:0:0 -->\nB\n\n3\n0:0:3 --> 0:0:4\nC\n", {{"C", 3, 4}}},
        {"cut after the times", "1\n0:0:0 --> 0:0:1", {}},
    };
    for (const auto& [what, text, cues] : cases)
        EXPECT_TRUE(SrtParser::TryParseSubtitles(text) == cues) << what;
    // Nothing but the mark gives a false result, whereas the cut file above equals an empty list.
    EXPECT_FALSE(SrtParser::TryParseSubtitles(QChar(0xFEFF)));
}

TEST(SrtParser, FontTagsBecomeColoursThatALabelUnderstands)
{
    const Platform::RichText text(SrtParser::ConvertToRtf("<font color=\"#ff0000\">rot</font><br />blau"));
    EXPECT_EQ(text.PlainText().toStdString(), "rot\nblau");
    EXPECT_TRUE(text.ToStyledText().contains("ff0000"));
}

TEST(Subtitles, TellOnlyChangesAsTheTimeMovesAndJumps)
{
    Subtitles subtitles({{"A", 1, 2}, {"B", 2, 3}, {"C", 5, 6}});
    QStringList told;
    QObject::connect(&subtitles, &Subtitles::subtitleChanged, [&](const QString& text) { told.append(text); });

    // A cue holds from its start up to, but not including, its end: 2.0 already tells B and 3.0
    // tells the empty text. 1.9, 9.0, 0.5 and 4.0 change nothing and stay silent, so eleven times
    // give seven entries, the first and last of them empty.
    for (const double time : {0.0, 1.0, 1.9, 2.0, 3.0, 9.0, 0.5, 4.0, 5.5, 1.5, 6.0})
        subtitles.SetTime(time);

    EXPECT_EQ(told.join('|').toStdString(), "|A|B||C|A|");
}

TEST(SubtitleController, AFileThatYieldsNothingDropsThePreviousText)
{
    const QTemporaryDir folder;
    SubtitleController controller;
    const auto textOf = [&](const QString& name, const QByteArray& content) {
        Platform::WriteFileAtomically(folder.filePath(name), content);
        controller.SetupForItem(folder.filePath(name));
        controller.SetTime(-1);
        return controller.Text().toStdString();
    };
    const QByteArray srt = "1\n0:0:0 --> 0:0:1\nÄpfel\n";

    // The name's ending picks the format: a.txt is read as JSON, a.SRT as SRT in spite of its
    // capitals, and SRT text named srt.json yields nothing.
    EXPECT_EQ(textOf("a.txt", R"({"entries": [{"Text": "Birnen", "startTime": 0, "endTime": 1}]})"), "Birnen");
    for (const auto& [name, content] : std::map<QString, QByteArray>{
             {"empty.srt", ""}, {"noise.srt", "\xff\x01"}, {"srt.json", srt}, {"odd.json", R"({"Entries": 5})"}}) {
        // Loads a good file before each bad one. Without it, an empty text could be left over from
        // the previous round.
        EXPECT_EQ(textOf("a.SRT", srt), "Äpfel");
        EXPECT_EQ(textOf(name, content), "") << name.toStdString();
    }

    textOf("a.srt", srt);
    controller.SetupForItem(folder.filePath("missing.srt"));
    EXPECT_FALSE(controller.SubtitlesAllowed());
    EXPECT_TRUE(controller.Text().isEmpty());
}

} // namespace
