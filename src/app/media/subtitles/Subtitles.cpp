/*
 * Finds the entry or gap at a play time and signals when it changes. The span found last is kept
 * in _current, so the frequent calls within one span return at once and a step forward searches on
 * from there.
 */
#include "app/media/subtitles/Subtitles.h"

namespace VONK::Library::Media {

namespace {

// One shared object stands for the gaps, so comparing pointers is enough to see whether the shown
// subtitle changed.
const Subtitle GAP{.text = ""};

} // namespace

void Subtitles::SetSubtitles(std::vector<Subtitle> entries)
{
    _entries = std::move(entries);
    // The old span points into the entries just replaced, so it must go with them.
    _current = {};
}

void Subtitles::SetTime(double time)
{
    if (_entries.empty() || (_current.start <= time && time < _current.end))
        return;
    // Going back searches from the start, going forward from the next entry. With entries at 1–2
    // and 3–4, time 2.5 gives the gap 2–3 with index 0, so 3.5 is searched from index 1.
    const int startIndex = time < _current.start ? 0 : _current.lastValidSubtitleIndex + 1;
    const SubtitleInfo before = std::exchange(_current, GetSubtitleInfoAtTime(time, startIndex));
    if (_current.subtitle != before.subtitle)
        emit subtitleChanged(_current.subtitle->text);
}

Subtitles::SubtitleInfo Subtitles::GetSubtitleInfoAtTime(double time, int startIndex) const
{
    const int count = int(_entries.size());
    for (int index = startIndex; index < count; ++index) {
        const Subtitle& entry = _entries[index];
        if (time < entry.startTime)
            return {&GAP, index - 1, index > 0 ? _entries[index - 1].endTime : 0, entry.startTime};
        if (time < entry.endTime)
            return {&entry, index, entry.startTime, entry.endTime};
    }
    // After the last entry the gap has no end. The call to back() needs at least one entry, which
    // SetTime ensures.
    return {&GAP, count - 1, _entries.back().endTime, std::numeric_limits<double>::max()};
}

} // namespace VONK::Library::Media
