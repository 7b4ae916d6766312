/*
 * Turns the text of an SRT file into timed subtitles. The text is cleaned and split into lines,
 * the cues are located by number and timing line, and each is then read in the order of the
 * numbers, with its times in seconds and its tags converted.
 */
#include "app/media/subtitles/SrtParser.h"

#include <QRegularExpression>

#include <cmath>
#include <map>

namespace VONK::Library::Media::SrtParser {

namespace {

constexpr QLatin1String ARROW("-->");

/// The line that each cue starts at, by the cue's number. Of two cues with one number the first counts.
std::map<int, qsizetype> FindCues(const QStringList& lines)
{
    std::map<int, qsizetype> cues;
    // A cue needs a number, a timing line and at least one line after them, which is why ReadCue
    // may use the third line unchecked.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const int number = line.toInt();
        // Comparing the text again rejects forms such as "01" or "+1", which toInt accepts.
        if (number >= 1 && line == QString::number(number) && lines[i + 1].contains(ARROW))
            cues.emplace(number, i);
    }
    return cues;
}

std::optional<Subtitle> ReadCue(const QStringList& lines, qsizetype numberLine)
{
    const QString& timing = lines[numberLine + 1];
    const auto start = ConvertTimecode(timing.section(ARROW, 0, 0));
    const auto end = ConvertTimecode(timing.section(ARROW, 1));
    if (!start || !end)
        return std::nullopt;

    QString text = lines[numberLine + 2];
    // The text runs on to the next blank line or the end of the file.
    for (qsizetype i = numberLine + 3; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i)
        text += '\n' + lines[i];
    return Subtitle{ConvertToRtf(text), *start, *end};
}

} // namespace

std::optional<std::vector<Subtitle>> TryParseSubtitles(const QString& srtString)
{
    const QString text = RemoveBom(srtString);
    if (text.isEmpty())
        return std::nullopt;

    // The pair comes first, so that a Windows line break counts once and leaves no blank line that
    // would end a cue early.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    const QStringList lines = text.split(lineBreak);
    // A cue usually takes four lines: number, timing, text and a blank. Eleven lines allow numbers
    // up to 3, and a stray 50 is ignored.
    const qsizetype highestNumber = lines.size() / 4 + 1;

    std::vector<Subtitle> entries;
    for (const auto& [number, line] : FindCues(lines)) {
        // The map is sorted by number, so all that follow are too high as well.
        if (number > highestNumber)
            break;
        if (const auto cue = ReadCue(lines, line))
            entries.push_back(*cue);
    }
    return entries;
}

QString RemoveBom(QString text)
{
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text.remove(QChar::Null);
}

std::optional<double> ConvertTimecode(const QString& timecode)
{
    const QStringList parts = QString(timecode).replace(',', '.').split(':');
    if (parts.size() != 3)
        return std::nullopt;

    double seconds = 0;
    for (const QString& part : parts) {
        bool isNumber = false;
        // "00:01:02,500" goes through 0, 1 and 62.5.
        seconds = seconds * 60 + part.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(seconds))
            return std::nullopt;
    }
    return seconds;
}

QString ConvertToRtf(QString line)
{
    for (const char* lineBreak : {"<br>", "<br/>", "<br />"})
        line.replace(lineBreak, "\n");
    // Dropping the word font turns its color attribute into the name of the tag, and the closing
    // tag is renamed to match.
    return line.replace("<font ", "<").replace("</font>", "</color>");
}

} // namespace VONK::Library::Media::SrtParser
