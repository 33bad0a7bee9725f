// What tirar_acento does to one ISO 8859-1 character, shared by the byte
// kernel and the UTF-8 one: the accent table as a lookup, the calling
// thread's toupper table, and the vector helpers of their ASCII fast paths.
#pragma once

#include <ctype.h>
#include <locale.h>

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text_kernels.h"

namespace ptbr_udf::detail {

// Each byte's letter before upper-casing: the plain letter for an accented
// one, the byte itself otherwise. One lookup replaces a search of the table.
constexpr std::array<unsigned char, 256> make_plain_of() {
    std::array<unsigned char, 256> plain{};
    for (int b = 0; b < 256; ++b) plain[b] = static_cast<unsigned char>(b);
    for (int i = 0; i < 24; ++i)
        plain[accented_letters[i]] = static_cast<unsigned char>(plain_letters[i]);
    return plain;
}

inline constexpr std::array<unsigned char, 256> plain_of = make_plain_of();

// toupper on 0..127 as the C locale has it, which nearly every locale keeps.
constexpr std::array<std::int32_t, 128> make_ascii_upper() {
    std::array<std::int32_t, 128> upper{};
    for (int b = 0; b < 128; ++b) upper[b] = b >= 'a' && b <= 'z' ? b - 0x20 : b;
    return upper;
}

inline constexpr std::array<std::int32_t, 128> ascii_upper = make_ascii_upper();

inline bool same_as_c_ascii(const std::int32_t* upper) {
    return std::memcmp(upper, ascii_upper.data(), sizeof ascii_upper) == 0;
}

#if defined(__GLIBC__)

// glibc's toupper(c) is a lookup in this table, which belongs to the thread's
// current locale; reading it once per call gives the same bytes as calling
// toupper on each one, without a call per byte.
inline const std::int32_t* locale_upper() { return *__ctype_toupper_loc(); }

// True when the locale upper-cases ASCII as the C locale does (not Turkish,
// where toupper('i') is not 'I'): then the vector paths may do it.
//
// Comparing the 512 bytes costs more than folding a short text, so a thread
// on the global locale keeps the answer for the last table it was given, and
// compares again only for another one: setlocale marks every locale it
// installs as never to be unloaded, so a table it gave stays where it is and
// its address names it. A locale of the thread's own (uselocale, as the
// engine never does) may be freed, and glibc then unmaps its data and maps
// the next locale loaded from files at the very same address: such a
// locale's table is compared on every call.
inline bool ascii_like_c(const std::int32_t* upper) {
    if (uselocale(static_cast<locale_t>(0)) != LC_GLOBAL_LOCALE) return same_as_c_ascii(upper);
    struct Answer {
        const std::int32_t* table;
        bool like_c;
    };
    // Plain data: no constructor to run, nothing for the thread to clean up.
    static thread_local Answer last{nullptr, false};
    if (upper != last.table) last = {upper, same_as_c_ascii(upper)};
    return last.like_c;
}

#else

// Other C libraries keep their table to themselves, so the thread rebuilds it
// from toupper itself: the same bytes as a call per byte, in the locale
// current at the time of the call. Plain data, so that the thread needs no
// clean-up; ascii_like_c is worked out once per table.
struct UpperTable {
    std::int32_t upper[256];
    bool ascii_like_c;
    bool filled;
    unsigned long ctype_locale;
    unsigned int code_page;
};

inline UpperTable& thread_upper_table() {
    static thread_local UpperTable table;
    return table;
}

inline void fill_upper(UpperTable& table) {
    for (int b = 0; b < 256; ++b) table.upper[b] = toupper(b);
    table.ascii_like_c = same_as_c_ascii(table.upper);
    table.filled = true;
}

#if defined(_WIN32) && !defined(_UCRT)

}  // namespace ptbr_udf::detail

// msvcrt builds its toupper table from the LC_CTYPE locale's identifier and
// its code page alone: equal values mean an equal table. Every msvcrt.dll
// exports both, though its headers declare only ___lc_codepage_func.
extern "C" __declspec(dllimport) unsigned long* __cdecl ___lc_handle_func(void);

namespace ptbr_udf::detail {

// Rebuilt only when the thread's locale has changed since the last call.
inline const std::int32_t* locale_upper() {
    UpperTable& table = thread_upper_table();
    const unsigned long ctype_locale = ___lc_handle_func()[LC_CTYPE];
    const unsigned int code_page = ___lc_codepage_func();
    if (!table.filled || table.ctype_locale != ctype_locale || table.code_page != code_page) {
        fill_upper(table);
        table.ctype_locale = ctype_locale;
        table.code_page = code_page;
    }
    return table.upper;
}

#else

// Nothing tells when another runtime's locale has changed: one table per call,
// which each kernel keeps for the length of its call only.
inline const std::int32_t* locale_upper() {
    UpperTable& table = thread_upper_table();
    fill_upper(table);
    return table.upper;
}

#endif

// True when the locale upper-cases ASCII as the C locale does (not Turkish,
// where toupper('i') is not 'I'): then the vector paths may do it. The
// thread's own table already knows.
inline bool ascii_like_c(const std::int32_t* upper) {
    const UpperTable& table = thread_upper_table();
    return upper == table.upper ? table.ascii_like_c : same_as_c_ascii(upper);
}

#endif  // __GLIBC__

// tirar_acento of one ISO 8859-1 character.
inline unsigned char fold_latin1(unsigned char b, const std::int32_t* upper) {
    return static_cast<unsigned char>(upper[plain_of[b]]);
}

#if defined(__SSE2__)

inline __m128i splat(int byte) { return _mm_set1_epi8(static_cast<char>(byte)); }

// Signed byte compares keep the order of 0x80..0xFF among themselves, and
// those bytes all compare below the ASCII ones.
inline __m128i between(__m128i v, int low, int high) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, splat(low - 1)), _mm_cmpgt_epi8(splat(high + 1), v));
}

// a-z to A-Z in sixteen bytes, every other byte as it is. Adding 0x80 - 'a'
// sends a-z to the 26 lowest signed values, so one compare finds them.
inline __m128i upper_ascii(__m128i v) {
    const __m128i small = _mm_cmpgt_epi8(splat(-128 + 26), _mm_add_epi8(v, splat(0x80 - 'a')));
    return _mm_sub_epi8(v, _mm_and_si128(small, splat(0x20)));
}

#endif  // __SSE2__

}  // namespace ptbr_udf::detail
