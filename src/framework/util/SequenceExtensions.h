/*
 * Small generic helpers for ranges, values and lists, built on standard algorithms.
 */
#pragma once

#include <QRandomGenerator>
#include <algorithm>

namespace VONK::Library::Extensions {

namespace EnumerableExtensions {

inline constexpr auto& ForEach = std::ranges::for_each;

} // namespace EnumerableExtensions

namespace GenericExtensions {

template <class T, class... Candidates>
constexpr bool EqualsAnyOf(const T& value, const Candidates&... candidates)
{
    // Stops at the first match; with no candidates the fold gives false.
    return ((value == candidates) || ...);
}

} // namespace GenericExtensions

namespace ListExtensions {

/// A shuffled copy.
template <class List>
[[nodiscard]] List Shuffle(List list)
{
    // Needs random access iterators, and draws from Qt's global generator, so no order can be
    // repeated by seeding.
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::global());
    return list;
}

} // namespace ListExtensions

} // namespace VONK::Library::Extensions
