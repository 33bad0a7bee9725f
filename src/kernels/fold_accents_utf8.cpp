// tirar_acento on UTF-8: each character of ISO 8859-1 is folded as the byte
// kernel folds its byte (accent table, then the locale's toupper) and written
// back in UTF-8; every other character is copied as it is.
#include "latin1_fold.h"

namespace ptbr_udf {
namespace {

// A character of ISO 8859-1 in UTF-8: one byte below 0x80, two from there.
inline void put_latin1(unsigned char c, char* out, std::size_t& o) {
    if (c < 0x80) {
        out[o++] = static_cast<char>(c);
    } else {
        out[o++] = static_cast<char>(0xC0 | (c >> 6));
        out[o++] = static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One character that does not start with an ASCII byte, at in[i]: U+0080 to
// U+00FF are the two bytes C2/C3 and a continuation byte; anything else (a
// character outside ISO 8859-1, or a stray byte) goes out byte by byte, for
// no byte of a longer character can be C2 or C3 followed by a continuation.
inline void fold_other(const unsigned char* in, std::size_t n, std::size_t& i, char* out,
                       std::size_t& o, const std::int32_t* upper) {
    const unsigned char lead = in[i];
    if ((lead == 0xC2 || lead == 0xC3) && i + 1 < n && (in[i + 1] & 0xC0) == 0x80) {
        const auto latin1 = static_cast<unsigned char>(((lead & 0x1F) << 6) | (in[i + 1] & 0x3F));
        put_latin1(detail::fold_latin1(latin1, upper), out, o);
        i += 2;
        return;
    }
    out[o++] = static_cast<char>(lead);
    ++i;
}

}  // namespace

std::size_t fold_accents_utf8(const char* text, std::size_t n, char* out) {
    const std::int32_t* upper = detail::locale_upper();
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0, o = 0;
#if defined(__SSE2__)
    // Runs of ASCII sixteen bytes at a time, where the locale keeps ASCII
    // within ASCII. Then no character grows and the output never runs ahead
    // of the input, so a whole chunk stored at out + o stays inside out[0, n);
    // only its ASCII prefix is kept.
    if (detail::ascii_like_c(upper)) {
        // Each chunk's characters beyond ASCII are taken from its mask, one
        // after the other, and the ASCII after each stored again from where
        // it starts: no new load has to be waited for before the next one.
        // A character may end one byte past the chunk, so its reads end
        // before in + i + 33.
        while (i + 33 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o), detail::upper_ascii(v));
            unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v));
            std::size_t from = 0;  // where the chunk's bytes not yet placed start
            while (high != 0) {
                const auto k = static_cast<std::size_t>(__builtin_ctz(high));
                o += k - from;
                std::size_t at = i + k;
                fold_other(in, n, at, out, o, upper);
                from = at - i;  // at most 17
                high &= ~0u << from;
                const __m128i rest = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o), detail::upper_ascii(rest));
            }
            if (from < 16) {
                o += 16 - from;
                from = 16;
            }
            i += from;
        }
        while (i + 16 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o), detail::upper_ascii(v));
            const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v));
            if (high == 0) {
                i += 16;
                o += 16;
                continue;
            }
            const unsigned ascii = static_cast<unsigned>(__builtin_ctz(high));
            i += ascii;
            o += ascii;
            fold_other(in, n, i, out, o, upper);
        }
    }
#endif
    while (i < n) {
        if (in[i] < 0x80) {
            // In a locale such as Turkish, an ASCII letter may become one
            // beyond ASCII (i gives 0xDD), two bytes in UTF-8.
            put_latin1(detail::fold_latin1(in[i], upper), out, o);
            ++i;
        } else {
            fold_other(in, n, i, out, o, upper);
        }
    }
    return o;
}

std::size_t fold_accents_utf8_room(const char* text, std::size_t n) {
    const std::int32_t* upper = detail::locale_upper();
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    std::size_t growing = 0;
    for (std::size_t i = 0; i < n; ++i)
        growing += in[i] < 0x80 && detail::fold_latin1(in[i], upper) >= 0x80;
    return n + growing;
}

}  // namespace ptbr_udf
