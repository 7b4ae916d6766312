#pragma once

#include "app/media/subtitles/Subtitles.h"

#include <optional>

namespace VONK::Library::Media::SrtParser {

/// The cues that are numbered from 1 upwards, in the order of their numbers; one whose times cannot be read is left
/// out. Nothing for an empty text.
std::optional<std::vector<Subtitle>> TryParseSubtitles(const QString& srtString);

/// Also removes every NUL.
QString RemoveBom(QString text);

/// "00:01:02,500" in seconds; nothing for what is no time code.
std::optional<double> ConvertTimecode(const QString& timecode);

/// Turns line-break and font-colour tags into the markup of a label.
QString ConvertToRtf(QString line);

} // namespace VONK::Library::Media::SrtParser
