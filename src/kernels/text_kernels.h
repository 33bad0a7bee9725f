// Byte kernels of the text functions.
//
// They know nothing of Firebird: each takes a pointer and a length (the bytes
// need no NUL after them), writes into a buffer it is given and returns the
// number of bytes written. The caller sizes the buffer: for `n` bytes of
// input a kernel writes nothing outside out[0, n), though the vector paths may
// leave scratch bytes past the result inside that range. The same kernels
// serve any front end that hands over texts with a length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ptbr_udf {

// The length of a NUL-terminated text, as strlen gives it: the one kernel that
// looks for the end itself. glibc's strlen is vectorised and serves as it is;
// other C libraries' may go a word or a byte at a time (Wine's msvcrt goes
// byte by byte), so there the text is scanned sixteen bytes at a time.
#if defined(__GLIBC__) || !defined(__SSE2__)
inline std::size_t text_length(const char* text) { return std::strlen(text); }
#else
std::size_t text_length(const char* text);
#endif

// The Portuguese accented letters of ISO 8859-1 and the plain letter that
// stands for each; entry i of one goes with entry i of the other.
inline constexpr unsigned char accented_letters[24] = {
    0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xE2, 0xEA, 0xF4, 0xE3, 0xF5, 0xE0, 0xE7,
    0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xC2, 0xCA, 0xD4, 0xC3, 0xD5, 0xC0, 0xC7};
inline constexpr char plain_letters[25] = "aeiouaeoaoacAEIOUAEOAOAC";

// Upper case with the accented letters above replaced by their plain letter:
// each byte goes through the accent table, then through the C library's
// `toupper` under the calling thread's current LC_CTYPE locale.
std::size_t fold_accents(const char* text, std::size_t n, char* out);

// Number of leading space bytes (0x20) of the text.
std::size_t count_leading_spaces(const char* text, std::size_t n);

// Every run of spaces cut to one space, trailing spaces left out. The text is
// expected to start after its leading spaces; only 0x20 is a space.
std::size_t collapse_spaces(const char* text, std::size_t n, char* out);

// True when 1-based positions start..end can be asked for at all.
constexpr bool positions_valid(std::int32_t start, std::int32_t end) {
    return start >= 1 && start <= end;
}

// The bytes at 1-based positions start..end, both included, as far as the
// text reaches: the copy stops at its end. Needs positions_valid(start, end).
std::size_t cut_between(const char* text, std::size_t n, std::int32_t start,
                        std::int32_t end, char* out);

// ASCII capitals A-Z to a-z; every other byte unchanged, whatever the locale.
std::size_t lower_ascii(const char* text, std::size_t n, char* out);

// The same functions on UTF-8 (well formed, as the engine checks it; any
// other bytes are copied, never read past n). Each character of ISO 8859-1
// comes out as the byte kernel makes its byte, in UTF-8 again, and every other
// character unchanged. trim_all,
// lower_case and str need no kernel of their own: the byte kernels change only
// ASCII bytes, and no byte of a longer UTF-8 character is ASCII.
//
// fold_accents_utf8 writes at most two bytes for a character of one or two
// bytes, and a longer one as it is. Only a locale that upper-cases an ASCII
// letter beyond ASCII (Turkish makes i 0xDD) lengthens a text, by one byte for
// each such letter; in the others the result is never longer than n. out
// needs fold_accents_utf8_room bytes, the worst case in the calling thread's
// locale, never more than 2n.
std::size_t fold_accents_utf8(const char* text, std::size_t n, char* out);
std::size_t fold_accents_utf8_room(const char* text, std::size_t n);

// Characters start..end (1-based, both included), as far as the text reaches.
// Needs positions_valid(start, end).
std::size_t cut_between_utf8(const char* text, std::size_t n, std::int32_t start,
                             std::int32_t end, char* out);

// The bytes of the first k characters of a UTF-8 text (n when it has no more
// than k).
std::size_t utf8_prefix(const char* text, std::size_t n, std::size_t k);

}  // namespace ptbr_udf
