// mid on UTF-8: positions count characters, as the byte kernel's count the
// characters of ISO 8859-1. A character starts at every byte that is not a
// continuation byte (10xxxxxx).
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text_kernels.h"

namespace ptbr_udf {
namespace {

inline bool starts_character(unsigned char b) { return (b & 0xC0) != 0x80; }

// Where the k-th character after the one that starts at `from` starts, or n.
std::size_t skip_characters(const unsigned char* s, std::size_t n, std::size_t from,
                            std::size_t k) {
    if (k == 0 || from >= n) return from;
    // No more characters than bytes: a count past the bytes left is the end.
    if (k >= n - from) return n;
    std::size_t i = from + 1;
#if defined(__SSE2__)
    // Whole blocks of 64 bytes whose starts are all skipped: each compare
    // gives -1 for a continuation byte, and a sum of absolute differences
    // adds up the counts.
    const __m128i top_bits = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
    while (i + 64 <= n) {
        __m128i count = _mm_setzero_si128();
        for (int part = 0; part < 4; ++part) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 16 * part));
            count = _mm_sub_epi8(count, _mm_cmpeq_epi8(_mm_and_si128(v, top_bits), continuation));
        }
        const __m128i sums = _mm_sad_epu8(count, _mm_setzero_si128());
        const auto continuations = static_cast<std::size_t>(_mm_cvtsi128_si32(sums) +
                                                            _mm_extract_epi16(sums, 4));
        const std::size_t starts = 64 - continuations;
        if (starts >= k) break;
        k -= starts;
        i += 64;
    }
    // Then sixteen at a time, and the last few one by one.
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, top_bits), continuation)));
        const auto starts = static_cast<std::size_t>(16 - __builtin_popcount(mask));
        if (starts >= k) break;
        k -= starts;
        i += 16;
    }
#endif
    for (; i < n; ++i)
        if (starts_character(s[i]) && --k == 0) return i;
    return n;
}

}  // namespace

std::size_t cut_between_utf8(const char* text, std::size_t n, std::int32_t start,
                             std::int32_t end, char* out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const std::size_t first = skip_characters(s, n, 0, static_cast<std::size_t>(start) - 1);
    const std::size_t stop =
        skip_characters(s, n, first, static_cast<std::size_t>(end) - static_cast<std::size_t>(start) + 1);
    std::memcpy(out, text + first, stop - first);
    return stop - first;
}

std::size_t utf8_prefix(const char* text, std::size_t n, std::size_t k) {
    return skip_characters(reinterpret_cast<const unsigned char*>(text), n, 0, k);
}

}  // namespace ptbr_udf
