/*
 * Keeps one process-wide switch, first set by asking the processor.
 */
#include "platform/vision/matching/WideVectors.h"

#include <atomic>

namespace Vision {

namespace {

bool Supported()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

std::atomic<bool> wide = Supported();

} // namespace

bool WideVectors()
{
    return wide.load(std::memory_order_relaxed);
}

void UseWideVectors(bool use)
{
    // Without AVX2 the switch stays off, even when asked on.
    wide = use && Supported();
}

} // namespace Vision
