#pragma once

#include "platform/vision/recognition/Sighting.h"
#include "platform/vision/tracking/CornerFilter.h"

#include <map>

namespace Vision {

/// Decides which pages count as in view. A page enters when a search has found it and it could be followed into the
/// current frame. It leaves when another takes its place, or when it has been missing for several frames and a search
/// has looked for it in vain, so that a blurred frame or a passing hand does not lose it.
class TrackedPages {
public:
    struct Track {
        Sighting sighting;
        CornerFilter filter;
        int missedFrames = 0;
        bool searchedInVain = false;
    };

    /// Once for each frame: the tracked pages that were still there, and what the last search added.
    void Update(const std::vector<Sighting>& followed, const std::vector<Sighting>& found);

    /// A search that began while `missing` were missing has ended.
    void NoteSearch(const std::vector<PageId>& missing, const std::vector<Sighting>& found);

    void Drop(PageId page) { _tracks.erase(page); }

    const std::map<PageId, Track>& Tracks() const { return _tracks; }
    std::vector<Sighting> Sightings() const;
    /// The pages that no search needs to question.
    std::vector<Sighting> Certain() const;
    std::vector<PageId> Missing() const;

private:
    void Admit(const Sighting& sighting);

    std::map<PageId, Track> _tracks;
};

} // namespace Vision
