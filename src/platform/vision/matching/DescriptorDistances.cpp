/*
 * Compares up to four descriptors with a run of others and writes the distances in rows of four.
 * FewToMany fills the unused places with the first descriptor, so that the kernels deal with a
 * fixed width, and then picks the kernel for this processor. Both vector kernels sum absolute byte
 * differences and pack the four sums of a row into one store; without SSE2, Distance is called for
 * one pair at a time. No state is kept between calls.
 */
#include "platform/vision/matching/DescriptorDistances.h"

#include "platform/vision/matching/WideVectors.h"

#if CV_SSE2
#include <immintrin.h>
#endif

namespace Vision {

namespace {

using Kernel = void (*)(const std::array<const Descriptor*, FEW_DESCRIPTORS>& few, std::span<const Descriptor> many,
                        int* distances, std::span<const Descriptor> upcoming);

/// One line of the upcoming descriptors for each of the many: they arrive while these are compared.
inline void Prefetch(std::span<const Descriptor> upcoming, size_t row)
{
    // The upcoming run may be shorter than the one being compared, or empty as by default; rows
    // past its end fetch nothing.
    if (row < upcoming.size())
        __builtin_prefetch(upcoming.data() + row);
}

void Portable(const std::array<const Descriptor*, FEW_DESCRIPTORS>& few, std::span<const Descriptor> many,
              int* distances, std::span<const Descriptor> upcoming)
{
#if CV_SSE2
    // Each query's four sums of eight bytes stay apart until two queries share a register, so that the four
    // distances of a row are reduced together.
    __m128i queries[FEW_DESCRIPTORS][4];
    // These loads take in 64 bytes of a descriptor and need no alignment. A change of its length
    // must be carried over here, to the row loads below and to Wide.
    for (size_t q = 0; q < FEW_DESCRIPTORS; ++q)
        for (size_t part = 0; part < 4; ++part)
            queries[q][part] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(few[q]->data() + 16 * part));
    for (size_t i = 0; i < many.size(); ++i) {
        Prefetch(upcoming, i);
        const auto* const bytes = reinterpret_cast<const __m128i*>(many[i].data());
        const __m128i parts[4]{_mm_loadu_si128(bytes), _mm_loadu_si128(bytes + 1), _mm_loadu_si128(bytes + 2),
                               _mm_loadu_si128(bytes + 3)};
        __m128i sums[FEW_DESCRIPTORS];
#pragma GCC unroll 4
        for (size_t q = 0; q < FEW_DESCRIPTORS; ++q) {
            const __m128i low =
                _mm_add_epi64(_mm_sad_epu8(parts[0], queries[q][0]), _mm_sad_epu8(parts[1], queries[q][1]));
            const __m128i high =
                _mm_add_epi64(_mm_sad_epu8(parts[2], queries[q][2]), _mm_sad_epu8(parts[3], queries[q][3]));
            sums[q] = _mm_add_epi64(low, high);
        }
        // Each sum is two 64-bit halves of at most 4 * 8 * 255 = 8160, so the upper 32 bits are
        // free for another query's. With halves (100, 20), (7, 5), (1, 2) and (3, 4), the addition
        // below gives the row 120, 12, 3, 7.
        const __m128i first = _mm_or_si128(sums[0], _mm_slli_epi64(sums[1], 32));
        const __m128i second = _mm_or_si128(sums[2], _mm_slli_epi64(sums[3], 32));
        const __m128i row4 = _mm_add_epi32(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(distances), row4);
        distances += FEW_DESCRIPTORS;
    }
#else
    // Each distance is worked out alone here, so a place that only repeats the first copies it.
    for (size_t i = 0; i < many.size(); ++i) {
        Prefetch(upcoming, i);
        // Pointers are compared, not contents: padding repeats the first pointer itself.
        for (size_t q = 0; q < FEW_DESCRIPTORS; ++q)
            distances[q] = q > 0 && few[q] == few[0] ? distances[0] : Distance(*few[q], many[i]);
        distances += FEW_DESCRIPTORS;
    }
#endif
}

// Only a build that has the 128-bit vectors has the wider ones to choose.
#if CV_SSE2 && defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void Wide(const std::array<const Descriptor*, FEW_DESCRIPTORS>& few,
                                          std::span<const Descriptor> many, int* distances,
                                          std::span<const Descriptor> upcoming)
{
    __m256i queries[FEW_DESCRIPTORS][2];
    for (size_t q = 0; q < FEW_DESCRIPTORS; ++q)
        for (size_t half = 0; half < 2; ++half)
            queries[q][half] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(few[q]->data() + 32 * half));
    for (size_t i = 0; i < many.size(); ++i) {
        Prefetch(upcoming, i);
        const auto* const bytes = reinterpret_cast<const __m256i*>(many[i].data());
        const __m256i low = _mm256_loadu_si256(bytes), high = _mm256_loadu_si256(bytes + 1);
        __m256i sums[FEW_DESCRIPTORS];
#pragma GCC unroll 4
        for (size_t q = 0; q < FEW_DESCRIPTORS; ++q)
            sums[q] = _mm256_add_epi64(_mm256_sad_epu8(low, queries[q][0]), _mm256_sad_epu8(high, queries[q][1]));
        const __m256i first = _mm256_or_si256(sums[0], _mm256_slli_epi64(sums[1], 32));
        const __m256i second = _mm256_or_si256(sums[2], _mm256_slli_epi64(sums[3], 32));
        // Unpacking works within each 128-bit half, so this leaves two partial rows of four, which
        // the next step adds together.
        const __m256i halves =
            _mm256_add_epi32(_mm256_unpacklo_epi64(first, second), _mm256_unpackhi_epi64(first, second));
        const __m128i row4 = _mm_add_epi32(_mm256_castsi256_si128(halves), _mm256_extracti128_si256(halves, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(distances), row4);
        distances += FEW_DESCRIPTORS;
    }
}
#else
// Lets the choice in FewToMany compile unchanged where there is no wider kernel.
constexpr Kernel Wide = Portable;
#endif

} // namespace

// `few` must hold at least one descriptor, since its first fills the spare places; any past the
// fourth are ignored. `distances` needs room for four numbers per descriptor of `many`, even when
// `few` holds just one.
void FewToMany(std::span<const Descriptor* const> few, std::span<const Descriptor> many, int* distances,
               std::span<const Descriptor> upcoming)
{
    std::array<const Descriptor*, FEW_DESCRIPTORS> all;
    for (size_t q = 0; q < FEW_DESCRIPTORS; ++q)
        all[q] = few[q < few.size() ? q : 0];
    (WideVectors() ? Wide : Portable)(all, many, distances, upcoming);
}

} // namespace Vision
