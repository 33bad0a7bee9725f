// The bodies of the seven functions through Firebird's UDR interface, over the same kernels
// as the legacy UDF module, with its results for every call it answers.
//
//   CREATE FUNCTION tirar_acento (texto VARCHAR(n) CHARACTER SET ISO8859_1)
//     RETURNS VARCHAR(n) CHARACTER SET ISO8859_1
//     EXTERNAL NAME 'ptbr_udr!tirar_acento' ENGINE UDR;
//
// (the install scripts declare all seven, in ISO8859_1, WIN1252 or UTF8, at
// any n). Through UTF8 declarations every character reaches the routines, so
// none fails with a transliteration error: the characters of ISO 8859-1 give
// what they give through ISO8859_1, every other one passes unchanged, and
// mid's positions count characters.
// The texts are VARCHARs: their declared length is the text, an inner NUL
// byte included. A NULL text gives NULL, except from str, which gives ''. A
// NULL position or number counts as 0, as it arrives in the UDF edition, so
// mid(t, NULL, 3) is 'incorrect !!!' and val(NULL) is 0. mid's positions are
// INTEGER: 65540 means 65540. Where the UDF call would have the engine refuse
// a result (formatar_valor's NaN for a factor of 0), the routine raises an
// error that says why.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "numeric_kernels.h"
#include "routine.h"
#include "text_kernels.h"

namespace ptbr_udr {

inline constexpr char incorrect_positions[] = "incorrect !!!";

// How many bytes a kernel may write for a text, when the result has
// `capacity`: the text's length for every kernel but the UTF-8 fold, where the
// locale may lengthen ASCII letters (Turkish upper-cases i to 0xDD, two bytes
// in UTF-8).
using Room = std::size_t (*)(const char* text, std::size_t n, std::size_t capacity);

inline std::size_t as_long(const char*, std::size_t n, std::size_t) { return n; }

// 2n is the quick answer; only a text longer than half the result is counted.
inline std::size_t folded_utf8_room(const char* text, std::size_t n, std::size_t capacity) {
    return 2 * n <= capacity ? 2 * n : ptbr_udf::fold_accents_utf8_room(text, n);
}

// A kernel writes only into a result that holds its worst case: otherwise the
// statement fails before a byte is written. The declarations the install
// scripts make always fit; one made by hand may not.
inline void check_room(Status* status, const char* name, const Field& result,
                       std::size_t needed) {
    if (needed > result.length)
        raise(status, std::string("ptbr_udr: ") + name + ": the result may need " +
                          std::to_string(needed) + " bytes and its declaration holds " +
                          std::to_string(result.length) + "; declare the result longer");
}

// A text result: NULL for a NULL text, otherwise what write puts in the
// buffer (it returns the length), after room has said it fits.
template <typename Write>
void text_result(Status* status, const char* name, const Layout& layout, const unsigned char* in,
                 unsigned char* out, Write write, Room room = as_long) {
    if (is_null(in, layout.in[0])) {
        set_null(out, layout.out, true);
        return;
    }
    const std::string_view t = text(in, layout.in[0]);
    check_room(status, name, layout.out, room(t.data(), t.size(), layout.out.length));
    set_text_length(out, layout.out, write(t.data(), t.size(), text_buffer(out, layout.out)));
    set_null(out, layout.out, false);
}

// The functions of one text, giving a text.
struct OfOneText {
    static constexpr Kind params[] = {Kind::text};
    static constexpr Kind result = Kind::text;
};

using Kernel = std::size_t (*)(const char*, std::size_t, char*);

// A text function with a byte kernel, and a UTF-8 one for UTF8 declarations.
template <typename Self, Kernel bytes, Kernel utf8_text = bytes, Room utf8_room = as_long>
struct OneKernel : OfOneText {
    static void execute(Status* status, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        if (layout.in[0].charset == utf8)
            text_result(status, Self::name, layout, in, out, utf8_text, utf8_room);
        else
            text_result(status, Self::name, layout, in, out, bytes);
    }
};

struct TirarAcento : OneKernel<TirarAcento, ptbr_udf::fold_accents, ptbr_udf::fold_accents_utf8,
                               folded_utf8_room> {
    static constexpr const char* name = "tirar_acento";
};
// ASCII only: the byte kernel serves UTF-8 as it is.
struct LowerCase : OneKernel<LowerCase, ptbr_udf::lower_ascii> {
    static constexpr const char* name = "lower_case";
};

struct Str : OfOneText {
    static constexpr const char* name = "str";
    static void execute(Status* status, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        const bool null = is_null(in, layout.in[0]);
        const std::string_view t = null ? std::string_view() : text(in, layout.in[0]);
        check_room(status, name, layout.out, t.size());
        if (!t.empty()) std::memcpy(text_buffer(out, layout.out), t.data(), t.size());
        set_text_length(out, layout.out, t.size());
        set_null(out, layout.out, false);
    }
};

struct TrimAll : OfOneText {
    static constexpr const char* name = "trim_all";
    static void execute(Status* status, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        text_result(status, name, layout, in, out, [](const char* t, std::size_t n, char* buffer) {
            const std::size_t lead = ptbr_udf::count_leading_spaces(t, n);
            return ptbr_udf::collapse_spaces(t + lead, n - lead, buffer);
        });
    }
};

inline std::int32_t integer_or_zero(const unsigned char* in, const Field& field) {
    return is_null(in, field) ? 0 : integer(in, field);
}

inline double number_or_zero(const unsigned char* in, const Field& field) {
    return is_null(in, field) ? 0.0 : number(in, field);
}

struct Mid {
    static constexpr const char* name = "mid";
    static constexpr Kind params[] = {Kind::text, Kind::position, Kind::position};
    static constexpr Kind result = Kind::text;
    static void execute(Status* status, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        const std::int32_t start = integer_or_zero(in, layout.in[1]);
        const std::int32_t end = integer_or_zero(in, layout.in[2]);
        if (!is_null(in, layout.in[0]) && !ptbr_udf::positions_valid(start, end)) {
            constexpr std::size_t n = sizeof incorrect_positions - 1;
            check_room(status, name, layout.out, n);
            std::memcpy(text_buffer(out, layout.out), incorrect_positions, n);
            set_text_length(out, layout.out, n);
            set_null(out, layout.out, false);
            return;
        }
        // Positions count characters: bytes of ISO 8859-1, code points of UTF-8.
        const bool utf8_text = layout.in[0].charset == utf8;
        text_result(status, name, layout, in, out, [=](const char* t, std::size_t n, char* buffer) {
            return utf8_text ? ptbr_udf::cut_between_utf8(t, n, start, end, buffer)
                             : ptbr_udf::cut_between(t, n, start, end, buffer);
        });
    }
};

struct Val {
    static constexpr const char* name = "val";
    static constexpr Kind params[] = {Kind::number};
    static constexpr Kind result = Kind::number;
    static void execute(Status*, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        set_number(out, layout.out, ptbr_udf::positive_zero(number_or_zero(in, layout.in[0])));
        set_null(out, layout.out, false);
    }
};

struct FormatarValor {
    static constexpr const char* name = "formatar_valor";
    static constexpr Kind params[] = {Kind::number, Kind::factor};
    static constexpr Kind result = Kind::number;
    static void execute(Status* status, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        const double x = number_or_zero(in, layout.in[0]);
        // A zero of either sign comes back as it is, the factor unread.
        const double result =
            x == 0.0 ? x
                     : ptbr_udf::cut_to_multiple(x, integer_or_zero(in, layout.in[1])).result;
        // The engine takes a NaN from a UDR as a value; the UDF call refuses it.
        if (std::isnan(result))
            raise(status, "ptbr_udr: formatar_valor: a factor of 0 (or NULL) gives no number");
        set_number(out, layout.out, result);
        set_null(out, layout.out, false);
    }
};

}  // namespace ptbr_udr
