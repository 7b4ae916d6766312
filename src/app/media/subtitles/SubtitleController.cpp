/*
 * Loads the subtitles of an item and mirrors the one due at the play time in a text for the
 * overlay. SetupForItem reads the file into a Subtitles object; SetTime passes the time on to it,
 * and its subtitleChanged comes back through OnSubtitleChanged as textChanged. The item's
 * permission and the reader's wish are separate flags that share the signal stateChanged.
 */
#include "app/media/subtitles/SubtitleController.h"

#include "app/media/subtitles/SrtParser.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"

#include <QStringDecoder>

using namespace Platform;

namespace VONK::Library::Media {

namespace {

struct SubtitlesJson {
    std::vector<Subtitle> entries;

    void MapJson(auto& map) { map("Entries", entries); }
};

QString Decode(const QByteArray& bytes)
{
    // A byte order mark picks the encoding; bytes without one are read as UTF-8.
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
}

// An unreadable or empty file, SRT that does not parse and broken JSON alike give an empty list.
std::vector<Subtitle> ReadEntries(const QString& filePath)
{
    const QString text = Decode(ReadFile(filePath).value_or(QByteArray()));
    if (text.isEmpty())
        return {};
    if (filePath.endsWith(".srt", Qt::CaseInsensitive))
        return SrtParser::TryParseSubtitles(text).value_or(std::vector<Subtitle>());
    try {
        return FromJson<SubtitlesJson>(ParseJson(text.toUtf8())).entries;
    } catch (const JsonError& error) {
        Log::Warning("Subtitles could not be read : " + filePath + " : " + error.what());
        return {};
    }
}

} // namespace

void SubtitleController::SetupForItem(const QString& filePath)
{
    const bool exists = QFileInfo(filePath).isFile();
    if (exists)
        SetSubtitles(filePath);
    // Without a file this also drops the subtitles of the item before.
    SetSubtitlesAllowed(exists);
}

void SubtitleController::SetSubtitles(const QString& filePath)
{
    SetSubtitles(std::make_unique<Subtitles>(ReadEntries(filePath)));
}

void SubtitleController::SetSubtitles(std::unique_ptr<Subtitles> subtitles)
{
    // The old text must be cleared by hand: the move below destroys the former object, which then
    // sends no further change.
    OnSubtitleChanged({});
    _subtitles = std::move(subtitles);
    if (_subtitles)
        connect(_subtitles.get(), &Subtitles::subtitleChanged, this, &SubtitleController::OnSubtitleChanged);
    // Brings up an entry that starts at 0 without waiting for the player's next time.
    SetTime(0);
}

void SubtitleController::SetTime(double time)
{
    if (_subtitles)
        _subtitles->SetTime(std::max(time, 0.0));
}

void SubtitleController::SetSubtitlesAllowed(bool allowed)
{
    if (!allowed)
        SetSubtitles(std::unique_ptr<Subtitles>());
    if (std::exchange(_subtitlesAllowed, allowed) != allowed)
        emit stateChanged();
}

void SubtitleController::SetActive(bool active)
{
    if (std::exchange(_subtitlesActive, active) != active)
        emit stateChanged();
}

void SubtitleController::OnSubtitleChanged(const QString& text)
{
    if (std::exchange(_text, text) != text)
        emit textChanged();
}

} // namespace VONK::Library::Media
