/*
 * Keeps one track per page, fed by two calls. Update refreshes or ages the tracks with each
 * frame's sightings and lets found pages in through Admit, while NoteSearch records whether a
 * finished search failed to find the missing ones. The lists handed out are copies.
 */
#include "platform/vision/tracking/TrackedPages.h"

namespace Vision {

namespace {

constexpr int MISSED_FRAMES_ALLOWED = 10;

void Refresh(TrackedPages::Track& track, const Sighting& sighting)
{
    // Replacing the track sets missedFrames and searchedInVain back to their defaults. The filter
    // is carried over, so that the steadied corners go on from where they were.
    track = {sighting, track.filter};
    track.filter.Update(sighting.Corners(), sighting.PictureSize());
}

} // namespace

void TrackedPages::Update(const std::vector<Sighting>& followed, const std::vector<Sighting>& found)
{
    for (auto& [page, track] : _tracks) {
        if (const auto sighting = std::ranges::find(followed, page, &Sighting::Page); sighting != followed.end())
            Refresh(track, *sighting);
        else
            ++track.missedFrames;
    }
    // Found pages come after the ageing, so a page lost in this very frame is renewed whatever its
    // score, and before the erasing, so a page found again is kept.
    for (const Sighting& sighting : found)
        Admit(sighting);
    std::erase_if(_tracks, [](const auto& entry) {
        return entry.second.missedFrames > MISSED_FRAMES_ALLOWED && entry.second.searchedInVain;
    });
}

void TrackedPages::Admit(const Sighting& sighting)
{
    if (const auto known = _tracks.find(sighting.Page()); known != _tracks.end()) {
        if (known->second.missedFrames > 0 || sighting.Score() > known->second.sighting.Score())
            Refresh(known->second, sighting);
        return;
    }

    // A clear lead is needed to oust a page, or two that look alike would take turns.
    const auto sharesPaper = [&](const auto& entry) { return entry.second.sighting.Overlaps(sighting); };
    // If the tracked page scored 95, a newcomer with 100 is refused, as 95 is more than 90, while
    // one with 110 gets past, as 95 is less than 99.
    const auto holdsItsPlace = [&](const auto& entry) {
        return sharesPaper(entry) && entry.second.missedFrames == 0
               && entry.second.sighting.Score() > 0.9f * sighting.Score();
    };
    if (std::ranges::any_of(_tracks, holdsItsPlace))
        return;
    std::erase_if(_tracks, sharesPaper);
    if (_tracks.size() == MOST_PAGES_AT_ONCE)
        std::erase_if(_tracks, [](const auto& entry) { return entry.second.missedFrames > 0; });
    if (_tracks.size() < MOST_PAGES_AT_ONCE)
        Refresh(_tracks.emplace(sighting.Page(), Track{sighting}).first->second, sighting);
}

void TrackedPages::NoteSearch(const std::vector<PageId>& missing, const std::vector<Sighting>& found)
{
    for (auto& [page, track] : _tracks) {
        // A page that went missing only after the search began is left alone, since this search
        // cannot count as having looked for it in vain.
        if (track.missedFrames > 0 && std::ranges::count(missing, page))
            track.searchedInVain = std::ranges::count(found, page, &Sighting::Page) == 0;
    }
}

std::vector<Sighting> TrackedPages::Sightings() const
{
    std::vector<Sighting> sightings;
    for (const Track& track : _tracks | std::views::values)
        sightings.push_back(track.sighting);
    return sightings;
}

std::vector<Sighting> TrackedPages::Certain() const
{
    std::vector<Sighting> certain;
    for (const Track& track : _tracks | std::views::values)
        if (track.missedFrames == 0 && track.sighting.IsCertain())
            certain.push_back(track.sighting);
    return certain;
}

std::vector<PageId> TrackedPages::Missing() const
{
    std::vector<PageId> missing;
    for (const auto& [page, track] : _tracks)
        if (track.missedFrames > 0)
            missing.push_back(page);
    return missing;
}

} // namespace Vision
