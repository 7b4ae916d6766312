#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

namespace VONK::Library::UI {

/// Where the headers of a list's sections stand while it scrolls. A header sticks once the top of its section has
/// passed its stick line: the top of the viewport, or the bottom of the nearest header before it of a higher rank. The
/// next header of at least its own rank pushes it out, and it stays in place again when that one is scrolled back.
///
/// Positions grow downwards, in any unit, as long as all are in the same. Headers come from the top of the list down,
/// and only those of sections that are shown.
class StickyHeaderRules {
public:
    struct Header {
        /// The top of the header's section, where the header stands when it does not stick.
        qreal home;
        qreal height;
        int priority;
    };

    struct Place {
        bool stuck = false;
        /// Stuck, but on its way out, pushed by the next header.
        bool movingOut = false;
        qreal top = 0;
        qreal Bottom(qreal height) const { return top + height; }
    };

    /// Edges that meet in a layout may differ by a rounding error once they are on the screen.
    static constexpr qreal SAME_LINE = 0.01;

    /// One place for each header. The walk ends at the second header in a row that does not stick, so a long list costs
    /// only the headers above its viewport.
    static std::vector<Place> Places(std::span<const Header> headers, qreal viewportTop);

private:
    static qreal StickLine(std::span<const Header> headers, const std::vector<Place>& places, std::size_t index,
                           qreal viewportTop);
    static const Header* Pusher(std::span<const Header> headers, std::size_t index);
};

} // namespace VONK::Library::UI
