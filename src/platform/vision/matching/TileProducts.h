#pragma once

#include <array>
#include <cstdint>

namespace Vision {

/// The sums of the products of a tile's pixels with those of a window of the frame around it, at every shift of the
/// tile within the window: the heart of locating a tile, and most of the time that aligning a page takes. The sums are
/// exact, so every way of adding them up gives the same answer.
template <int Side, int Slack>
struct TileProducts {
    using Tile = int16_t[Side][Side];
    using Window = int16_t[Side + 2 * Slack][Side + 2 * Slack];
    /// By the shift down, then across.
    using Table = std::array<std::array<int, 2 * Slack + 1>, 2 * Slack + 1>;

    /// The fastest way this processor has.
    static Table Of(const Tile& tile, const Window& window);

    /// In vector lanes that every processor of this kind has.
    static Table Portably(const Tile& tile, const Window& window);
    /// In vector lanes twice as wide; only where the processor has them (see WideVectors).
    static Table Widely(const Tile& tile, const Window& window);
};

} // namespace Vision
