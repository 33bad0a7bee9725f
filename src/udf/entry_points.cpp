// The seven functions that Firebird calls, by name, from SQL.
//
//   str(text)                 copy; NULL gives ''       '  São ' -> '  São '
//   tirar_acento(text)        upper case, no accents    'Ação'   -> 'ACAO'
//   trim_all(text)            ends trimmed, runs cut    '  a  b ' -> 'a b'
//   mid(text, start, end)     1-based, both included    ('abcdef', 2, 4) -> 'bcd'
//                             start < 1 or start > end  -> 'incorrect !!!'
//   lower_case(text)          A-Z to a-z only           'ÁGUA Boa' -> 'Água boa'
//   val(x)                    -0.0 gives +0.0           -2.75 -> -2.75
//   formatar_valor(x, f)      cut toward zero to 1/f    (1.239, 100) -> 1.23
//
// Texts arrive as NUL-terminated ISO 8859-1 (or Windows-1252) bytes, or as a
// null pointer for an SQL NULL when the parameter is declared NULL; a null
// text gives a null result, except from str. Each text result is one block
// from ib_util_malloc, which the engine frees after the call (FREE_IT); when
// no block can be had the result is null and nothing is written. The numbers
// arrive by pointer and are always there: the declarations give them no NULL.
//
// Only these seven symbols leave the shared object (see exports.map); each
// definition is checked against its declaration in ptbr_udf.h.

#include "ptbr_udf.h"

#include <ib_util.h>

#include <cstdint>
#include <cstring>

#include "numeric_kernels.h"
#include "text_kernels.h"

namespace {

using ptbr_udf::Truncation;

// The engine frees a FREE_IT result with ib_util's own free, so every text
// result must come from ib_util_malloc, lower_case's included. Its size is a
// long, 32 bits on Windows: every block asked for is a text's length plus one
// or the 14 bytes of incorrect_positions, and the declarations give texts of
// at most 32 767 bytes (CSTRING(32767)), so every size fits.
char* result_block(std::size_t size) {
    return static_cast<char*>(ib_util_malloc(static_cast<long>(size)));
}

// The shape shared by the functions whose result is one byte per input byte.
template <std::size_t (*kernel)(const char*, std::size_t, char*)>
char* same_length_result(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = ptbr_udf::text_length(text);
    char* block = result_block(n + 1);
    if (block == nullptr) return nullptr;
    block[kernel(text, n, block)] = '\0';
    return block;
}

constexpr char incorrect_positions[] = "incorrect !!!";

}  // namespace

extern "C" char* str(const char* text) {
    const std::size_t n = text == nullptr ? 0 : ptbr_udf::text_length(text);
    char* block = result_block(n + 1);
    if (block == nullptr) return nullptr;
    if (n != 0) std::memcpy(block, text, n);
    block[n] = '\0';
    return block;
}

extern "C" char* tirar_acento(const char* text) {
    return same_length_result<ptbr_udf::fold_accents>(text);
}

extern "C" char* trim_all(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = ptbr_udf::text_length(text);
    const std::size_t lead = ptbr_udf::count_leading_spaces(text, n);
    // Sized for what follows the leading spaces; inner runs may leave it longer
    // than the result.
    char* block = result_block(n - lead + 1);
    if (block == nullptr) return nullptr;
    block[ptbr_udf::collapse_spaces(text + lead, n - lead, block)] = '\0';
    return block;
}

extern "C" char* mid(const char* text, const std::int16_t* start, const std::int16_t* end) {
    // A null text wins over wrong positions.
    if (text == nullptr) return nullptr;
    if (!ptbr_udf::positions_valid(*start, *end)) {
        char* block = result_block(sizeof incorrect_positions);
        if (block == nullptr) return nullptr;
        std::memcpy(block, incorrect_positions, sizeof incorrect_positions);
        return block;
    }
    const std::size_t n = ptbr_udf::text_length(text);
    char* block = result_block(n + 1);
    if (block == nullptr) return nullptr;
    block[ptbr_udf::cut_between(text, n, *start, *end, block)] = '\0';
    return block;
}

extern "C" char* lower_case(const char* text) {
    return same_length_result<ptbr_udf::lower_ascii>(text);
}

extern "C" double val(const double* number) {
    return ptbr_udf::positive_zero(*number);
}

extern "C" double formatar_valor(double* number, const std::int32_t* factor) {
    const double x = *number;
    // A zero of either sign comes back as it is, the factor unread.
    if (x == 0.0) return x;
    const Truncation cut = ptbr_udf::cut_to_multiple(x, *factor);
    // Callers may read the result back from the number they passed, so the
    // product and then the result are left there too.
    *number = cut.product;
    *number = cut.result;
    return cut.result;
}
