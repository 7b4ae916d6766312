#pragma once

namespace Vision {

/// Whether the pixel loops that have a second build for 256-bit vectors run that one. Both builds do the same
/// operations in the same order, so they give the same bits: the wide one is merely faster where the processor has it.
/// A multiplication is fused into an addition only where what the portable build calls fuses it there too.
bool WideVectors();

/// Tests compare both builds on one machine.
void UseWideVectors(bool wide);

} // namespace Vision

#if defined(__x86_64__)
/// The build of a function for 256-bit vectors, which inlines everything it calls, so that that is built so too.
#define VISION_WIDE_VECTORS [[gnu::flatten, gnu::target("avx2,no-fma")]]
#else
#define VISION_WIDE_VECTORS [[gnu::flatten]]
#endif
/// The portable build of such a function.
#define VISION_NARROW_VECTORS [[gnu::flatten]]
