/*
 * Speaks sentences with an external tool and strings the raw samples together, with pauses around
 * them. The cue times are read off the length of the sound collected so far, so they match the
 * audio without any separate clock. The same cues can then be written as SRT or JSON.
 */
#include "Narration.h"

#include "Encoding.h"
#include "Files.h"

#include <QTime>

namespace Sample {
namespace {

QString TimeCode(double seconds)
{
    return QTime::fromMSecsSinceStartOfDay(qRound(seconds * 1000)).toString("HH:mm:ss,zzz");
}

} // namespace

Narration Narration::Speak(const QStringList& sentences)
{
    constexpr int waveHeaderSize = 44;
    // 22050 / 4 gives 5512 samples, or 11024 bytes: about a quarter of a second. Dividing before
    // doubling keeps the byte count even, so that the following 16-bit samples stay aligned.
    const QByteArray pause(2 * (SampleRate / 4), '\0');

    Narration narration{.sound = pause};
    for (const QString& sentence : sentences) {
        const double start = narration.Seconds();
        // The tool returns a WAV file for each sentence. Its header has to go, or it would be
        // heard as a click between the sentences.
        narration.sound += RunTool("espeak-ng", {"-v", "de", "-s", "150", "-b", "1", "--stdout"}, sentence.toUtf8())
                               .mid(waveHeaderSize);
        // The end is taken before the pause is added, so a subtitle disappears when its sentence
        // is over.
        narration.cues.push_back({sentence, start, narration.Seconds()});
        narration.sound += pause;
    }
    return narration;
}

void Narration::WriteSubtitles(const QString& path) const
{
    if (path.endsWith(".srt")) {
        QString text;
        for (int number = 1; const Cue& cue : cues)
            text +=
                QString("%1\n%2 --> %3\n%4\n\n").arg(number++).arg(TimeCode(cue.start), TimeCode(cue.end), cue.text);
        WriteFile(path, text.toUtf8());
        return;
    }

    // JSON times are rounded to milliseconds, the same precision that the SRT time codes have.
    const auto rounded = [](double seconds) { return std::round(seconds * 1000) / 1000; };
    Json entries = Json::array();
    for (const Cue& cue : cues) {
        entries.push_back(
            {{"text", cue.text.toStdString()}, {"startTime", rounded(cue.start)}, {"endTime", rounded(cue.end)}});
    }
    WriteJson(path, {{"Entries", entries}});
}

} // namespace Sample
