#pragma once

#include <QtGlobal>

#include <map>
#include <vector>

namespace Testing::StickyHeaderCases {

// Headlines of 48 over sections whose headers are 32 high and whose ten rows are 48 each:
// H0 0, S1 48, S2 560, H3 1072, S4 1120, S5 1632.
inline constexpr qreal HEADLINE = 48;
inline constexpr qreal HEADER = 32;
inline constexpr qreal ROW = 48;
inline constexpr int ROWS = 10;
inline constexpr bool IS_HEADLINE[] = {true, false, false, true, false, false};

/// The list scrolled by `offset`, and where the tops of these sections' headers then stand in the viewport.
struct Case {
    qreal offset;
    std::map<int, qreal> headerTops;
};

inline const std::vector<Case> CASES{
    {72, {{0, 0}, {1, 48}, {2, 488}}},   // the list header sticks under the headline
    {432, {{0, 0}, {1, 48}, {2, 128}}},  // the next one is still far
    {504, {{0, 0}, {1, 24}, {2, 56}}},   // and now pushes it out
    {576, {{0, 0}, {1, -48}, {2, 48}}},  // and takes its place
    {504, {{0, 0}, {1, 24}, {2, 56}}},   // scrolled back before it has left
    {1008, {{0, 0}, {2, 32}, {3, 64}}},  // a headline pushes a list header
    {1080, {{0, -56}, {3, 0}, {4, 48}}}, // and only a headline a headline
    {0, {{0, 0}, {1, 48}, {3, 1072}}},   // all at home
};

inline qreal HeightOf(int section)
{
    return IS_HEADLINE[section] ? HEADLINE : HEADER;
}

} // namespace Testing::StickyHeaderCases
