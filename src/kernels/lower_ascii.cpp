// SSE2 on x86-64, where every processor has it; the byte loop alone elsewhere
// (arm64), giving the same bytes. The vector path is written out rather than
// left to the compiler, which vectorises the byte loop only at -O3.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text_kernels.h"

namespace ptbr_udf {
namespace {

void lower_bytewise(const unsigned char* in, std::size_t n, char* out) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char b = in[i];
        const bool capital = static_cast<unsigned char>(b - 'A') < 26;
        out[i] = static_cast<char>(b + (capital ? 0x20 : 0));
    }
}

#if defined(__SSE2__)
// A-Z to a-z in sixteen bytes. Adding 0x80 - 'A' takes A-Z to the 26 lowest
// signed byte values, so one signed compare finds them.
[[gnu::always_inline]] inline void lower_chunk(const unsigned char* in, char* out) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - 'A')));
    const __m128i capital = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(-128 + 26)), shifted);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_add_epi8(v, _mm_and_si128(capital, _mm_set1_epi8(0x20))));
}
#endif

}  // namespace

std::size_t lower_ascii(const char* text, std::size_t n, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text);
#if defined(__SSE2__)
    if (n >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16) lower_chunk(in + i, out + i);
        // The last bytes again as a whole chunk that ends at the text's end:
        // each output byte depends on its input byte alone.
        if (i < n) lower_chunk(in + n - 16, out + n - 16);
        return n;
    }
#endif
    lower_bytewise(in, n, out);
    return n;
}

}  // namespace ptbr_udf
