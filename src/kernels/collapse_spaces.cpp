// SSE2 on x86-64, where every processor has it; the byte loop alone elsewhere
// (arm64), giving the same bytes.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text_kernels.h"

namespace ptbr_udf {
namespace {

// The keep rule for one byte: a space is kept only when a non-space follows.
std::size_t collapse_bytewise(const char* text, std::size_t i, std::size_t n, char* out,
                              std::size_t written) {
    for (; i < n; ++i) {
        const char b = text[i];
        out[written] = b;
        written += !(b == ' ' && (i + 1 == n || text[i + 1] == ' '));
    }
    return written;
}

#if defined(__SSE2__)
void copy16(char* to, const char* from) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
}
#endif

}  // namespace

std::size_t count_leading_spaces(const char* text, std::size_t n) {
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    return i;
}

std::size_t collapse_spaces(const char* text, std::size_t n, char* out) {
    // A space is kept only when a non-space follows it: a run of inner spaces
    // keeps its last space, a run at the end keeps none.
    std::size_t i = 0, written = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a byte is dropped when it and the next one are
    // both spaces. A chunk with nothing to drop is stored whole; otherwise the
    // pieces between dropped runs are stored sixteen bytes at a time too, each
    // store overwriting the excess of the one before. The output never gets
    // ahead of the input, so no store reaches past `out + n`, and every load
    // stays inside the text.
    const __m128i space = _mm_set1_epi8(' ');
    for (; i + 17 <= n; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
        unsigned drop = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(here, space), _mm_cmpeq_epi8(next, space))));
        if (drop == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + written), here);
            written += 16;
            continue;
        }
        if (i + 32 > n) break;  // pieces would load past the text: finish bytewise
        unsigned from = 0;
        while (drop != 0) {
            const unsigned first = static_cast<unsigned>(__builtin_ctz(drop));
            const unsigned run = static_cast<unsigned>(__builtin_ctz(~(drop >> first)));
            copy16(out + written, text + i + from);
            written += first - from;
            from = first + run;  // at most 16: drop has 16 bits
            drop &= ~0u << from;
        }
        copy16(out + written, text + i + from);
        written += 16 - from;
    }
#endif
    return collapse_bytewise(text, i, n, out, written);
}

}  // namespace ptbr_udf
