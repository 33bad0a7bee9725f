// SSE2 on x86-64, where every processor has it; plain loops elsewhere (arm64),
// giving the same bytes.
#include "latin1_fold.h"

namespace ptbr_udf {
namespace {

using detail::plain_of;

void fold_bytewise(const unsigned char* in, std::size_t n, char* out,
                   const std::int32_t* upper) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(detail::fold_latin1(in[i], upper));
}

#if defined(__SSE2__)

// The vector path finds the table's letters by code range instead: the
// capitals À-Ã, Ç, É-Ê, Í, Ó-Õ and Ú, and the small letters 0x20 above them.
// Checked here against the table itself, for every byte.
constexpr char letter_by_range(int b) {
    if (b < 0x80) return 0;
    const int capital = b & 0xDF;
    if (capital >= 0xC0 && capital <= 0xC3) return 'A';
    if (capital == 0xC7) return 'C';
    if (capital >= 0xC9 && capital <= 0xCA) return 'E';
    if (capital == 0xCD) return 'I';
    if (capital >= 0xD3 && capital <= 0xD5) return 'O';
    if (capital == 0xDA) return 'U';
    return 0;
}

constexpr bool ranges_match_table() {
    for (int b = 0; b < 256; ++b) {
        const int plain = plain_of[b];
        const char expected = plain == b ? 0 : static_cast<char>(plain & 0xDF);
        if (letter_by_range(b) != expected) return false;
    }
    return true;
}

static_assert(ranges_match_table(), "the vector ranges must find exactly the accent table");

using detail::between;
using detail::splat;

// Sixteen bytes at once, for a locale whose toupper on ASCII is the C one:
// then the accent table's letters all become fixed capitals, found by code
// range, and ASCII a-z become A-Z. Bytes above 0x7F outside the table
// are left to the locale's table, one by one; Portuguese text has few.
[[gnu::always_inline]] inline void fold_chunk(const unsigned char* in, char* out,
                                              const std::int32_t* upper) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i ascii = detail::upper_ascii(v);
    if (_mm_movemask_epi8(v) == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), ascii);
        return;
    }
    // Lower-case accented letters are their capitals plus 0x20. Taking 0x40
    // away sends the capitals 0xC0-0xDF to the 32 lowest signed values and
    // every other byte above them: À-Ã, the lowest range, is one compare.
    const __m128i capital = _mm_and_si128(v, splat(0xDF));
    const __m128i low = _mm_sub_epi8(capital, splat(0x40));
    const auto at = [](int b) { return b - 0xC0 - 128; };  // where capital b lands
    __m128i plain = _mm_and_si128(_mm_cmpgt_epi8(splat(at(0xC3) + 1), low), splat('A'));  // À-Ã
    plain = _mm_or_si128(plain, _mm_and_si128(_mm_cmpeq_epi8(capital, splat(0xC7)), splat('C')));
    plain = _mm_or_si128(plain, _mm_and_si128(between(low, at(0xC9), at(0xCA)), splat('E')));  // É Ê
    plain = _mm_or_si128(plain, _mm_and_si128(_mm_cmpeq_epi8(capital, splat(0xCD)), splat('I')));
    plain = _mm_or_si128(plain, _mm_and_si128(between(low, at(0xD3), at(0xD5)), splat('O')));  // Ó-Õ
    plain = _mm_or_si128(plain, _mm_and_si128(_mm_cmpeq_epi8(capital, splat(0xDA)), splat('U')));
    const __m128i outside_table = _mm_cmpeq_epi8(plain, _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(plain, _mm_and_si128(outside_table, ascii)));

    unsigned others = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(v, outside_table)));
    while (others != 0) {
        const int k = __builtin_ctz(others);
        out[k] = static_cast<char>(upper[in[k]]);
        others &= others - 1;
    }
}

#endif  // __SSE2__

}  // namespace

std::size_t fold_accents(const char* text, std::size_t n, char* out) {
    const std::int32_t* upper = detail::locale_upper();
    const auto* in = reinterpret_cast<const unsigned char*>(text);
#if defined(__SSE2__)
    // Short texts, and locales such as Turkish where toupper('i') is not 'I',
    // go byte by byte.
    if (n >= 16 && detail::ascii_like_c(upper)) {
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16) fold_chunk(in + i, out + i, upper);
        // The last bytes again as a whole chunk that ends at the text's end:
        // each output byte depends on its input byte alone.
        if (i < n) fold_chunk(in + n - 16, out + n - 16, upper);
        return n;
    }
#endif
    fold_bytewise(in, n, out, upper);
    return n;
}

}  // namespace ptbr_udf
