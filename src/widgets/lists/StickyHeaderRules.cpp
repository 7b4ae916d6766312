/*
 * Turns the homes, heights and ranks of the headers into places in one walk from the top. The
 * stick line of a header is read from the places of those before it, so these must be final first;
 * what pushes it out is looked up among those after it.
 */
#include "widgets/lists/StickyHeaderRules.h"

#include <algorithm>

namespace VONK::Library::UI {

std::vector<StickyHeaderRules::Place> StickyHeaderRules::Places(std::span<const Header> headers, qreal viewportTop)
{
    std::vector<Place> places(headers.size());
    // Headers that the walk does not reach keep this place, not stuck and at home.
    for (std::size_t i = 0; i < headers.size(); ++i)
        places[i].top = headers[i].home;

    int freeInARow = 0;
    for (std::size_t i = 0; i < headers.size() && freeInARow < 2; ++i) {
        const Header& header = headers[i];
        const qreal stickLine = StickLine(headers, places, i, viewportTop);
        if (header.home >= stickLine - SAME_LINE) {
            ++freeInARow;
            continue;
        }
        freeInARow = 0;
        Place& place = places[i];
        place.stuck = true;
        place.top = stickLine;
        // With a stick line of 0, a height of 40 and the pusher at 30, the header moves up to -10,
        // so its bottom touches the pusher.
        if (const Header* pusher = Pusher(headers, i); pusher && pusher->home < stickLine + header.height - SAME_LINE) {
            place.movingOut = true;
            place.top = pusher->home - header.height;
        }
    }
    return places;
}

qreal StickyHeaderRules::StickLine(std::span<const Header> headers, const std::vector<Place>& places, std::size_t index,
                                   qreal viewportTop)
{
    for (std::size_t i = index; i-- > 0;) {
        // Equal ranks are passed over, as they replace each other instead of piling up.
        if (headers[i].priority > headers[index].priority)
            return places[i].Bottom(headers[i].height);
    }
    return viewportTop;
}

const StickyHeaderRules::Header* StickyHeaderRules::Pusher(std::span<const Header> headers, std::size_t index)
{
    const auto next = std::find_if(headers.begin() + std::ptrdiff_t(index) + 1, headers.end(),
                                   [&](const Header& header) { return header.priority >= headers[index].priority; });
    return next == headers.end() ? nullptr : &*next;
}

} // namespace VONK::Library::UI
