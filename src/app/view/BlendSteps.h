#pragma once

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VERDONA_WIDE_STEPS 1
/// A function that uses the processor's widest steps, called only where it has them.
#define VERDONA_WIDE __attribute__((target("avx2")))
#endif

/// Steps of blending premultiplied pixels with the painter's own rounding, for what blends pixels
/// itself where the painter would blend them: the same products, so the same pixels.
namespace app {

/// The painter's rounding of a product of two bytes, for the four channels of a pixel at once.
inline uint ByteMul(uint pixel, uint alpha) {
    quint64 t = ((quint64(pixel) | (quint64(pixel) << 24)) & 0x00ff00ff00ff00ffULL) * alpha;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return uint(t) | uint(t >> 24);
}

#ifdef __SSE2__
/// The same product for each of eight channels of 16 bits.
inline __m128i ByteMul(__m128i channels, __m128i alphas) {
    const __m128i product = _mm_mullo_epi16(channels, alphas);
    const __m128i rounded =
        _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(rounded, 8);
}
#endif

#ifdef VERDONA_WIDE_STEPS
/// The same product for sixteen channels of 16 bits.
VERDONA_WIDE inline __m256i ByteMul(__m256i channels, __m256i alphas) {
    const __m256i product = _mm256_mullo_epi16(channels, alphas);
    const __m256i rounded = _mm256_add_epi16(
        _mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(rounded, 8);
}

/// Whether this processor has the steps of `VERDONA_WIDE`.
inline bool HasWideSteps() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

/// Whether pixels are blended in the widest steps the processor has: on where it has any wider
/// than four pixels, unless turned off, as tests turn them off to hold both ways to the painter.
class WideSteps {
public:
    bool On() const { return on; }
    /// On only if asked and the processor has them; gives whether they now are.
    bool Set(bool wide) {
#ifdef VERDONA_WIDE_STEPS
        on = wide && HasWideSteps();
#else
        static_cast<void>(wide);
#endif
        return on;
    }

private:
#ifdef VERDONA_WIDE_STEPS
    bool on = HasWideSteps();
#else
    bool on = false;
#endif
};

} // namespace app
