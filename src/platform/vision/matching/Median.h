#pragma once

#include <algorithm>
#include <vector>

namespace Vision {

/// The middle one of `values` (the upper of the two middle ones of an even count). `values` must not be empty.
template <typename Value>
Value Median(std::vector<Value> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace Vision
