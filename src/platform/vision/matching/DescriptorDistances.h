#pragma once

#include "platform/vision/matching/Feature.h"

#include <span>

namespace Vision {

/// The most descriptors that `FewToMany` compares at once.
constexpr size_t FEW_DESCRIPTORS = 4;

/// The distances from a few descriptors to each of many, in rows of four: row `i` holds the distance of each of the
/// few to `many[i]`, and where there are fewer than four, the first one's again. Each of the many is loaded once for
/// all of the few, which is what a search through the index waits for.
/// The `upcoming` descriptors, those to be compared next, are fetched into the cache meanwhile. Where the processor has
/// wider vectors (see WideVectors), they do the work, to the same numbers.
void FewToMany(std::span<const Descriptor* const> few, std::span<const Descriptor> many, int* distances,
               std::span<const Descriptor> upcoming = {});

} // namespace Vision
