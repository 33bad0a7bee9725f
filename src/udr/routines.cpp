// The seven functions through Firebird's UDR interface, over the same kernels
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
#include <cmath>
#include <cstring>

#include "numeric_kernels.h"
#include "routine.h"
#include "text_kernels.h"

namespace ptbr_udr {
namespace {

constexpr char incorrect_positions[] = "incorrect !!!";

// A text result: NULL for a NULL text, otherwise what write puts in the
// buffer (it returns the length).
template <typename Write>
void text_result(const Layout& layout, const unsigned char* in, unsigned char* out, Write write) {
    if (is_null(in, layout.in[0])) {
        set_null(out, layout.out, true);
        return;
    }
    const std::string_view t = text(in, layout.in[0]);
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
template <Kernel bytes, Kernel utf8_text = bytes>
struct OneKernel : OfOneText {
    static void execute(Status*, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        text_result(layout, in, out, layout.in[0].charset == utf8 ? utf8_text : bytes);
    }
};

struct TirarAcento : OneKernel<ptbr_udf::fold_accents, ptbr_udf::fold_accents_utf8> {
    static constexpr const char* name = "tirar_acento";
};
// ASCII only: the byte kernel serves UTF-8 as it is.
struct LowerCase : OneKernel<ptbr_udf::lower_ascii> {
    static constexpr const char* name = "lower_case";
};

struct Str : OfOneText {
    static constexpr const char* name = "str";
    static void execute(Status*, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        const bool null = is_null(in, layout.in[0]);
        const std::string_view t = null ? std::string_view() : text(in, layout.in[0]);
        if (!t.empty()) std::memcpy(text_buffer(out, layout.out), t.data(), t.size());
        set_text_length(out, layout.out, t.size());
        set_null(out, layout.out, false);
    }
};

struct TrimAll : OfOneText {
    static constexpr const char* name = "trim_all";
    static void execute(Status*, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        text_result(layout, in, out, [](const char* t, std::size_t n, char* buffer) {
            const std::size_t lead = ptbr_udf::count_leading_spaces(t, n);
            return ptbr_udf::collapse_spaces(t + lead, n - lead, buffer);
        });
    }
};

std::int32_t integer_or_zero(const unsigned char* in, const Field& field) {
    return is_null(in, field) ? 0 : integer(in, field);
}

double number_or_zero(const unsigned char* in, const Field& field) {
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
            if (layout.out.length < n)
                raise(status, "ptbr_udr: mid: 'incorrect !!!' does not fit the declared result");
            std::memcpy(text_buffer(out, layout.out), incorrect_positions, n);
            set_text_length(out, layout.out, n);
            set_null(out, layout.out, false);
            return;
        }
        // Positions count characters: bytes of ISO 8859-1, code points of UTF-8.
        const bool utf8_text = layout.in[0].charset == utf8;
        text_result(layout, in, out, [=](const char* t, std::size_t n, char* buffer) {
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

Factory<Str> str_factory(Str::name);
Factory<TirarAcento> tirar_acento_factory(TirarAcento::name);
Factory<TrimAll> trim_all_factory(TrimAll::name);
Factory<Mid> mid_factory(Mid::name);
Factory<LowerCase> lower_case_factory(LowerCase::name);
Factory<Val> val_factory(Val::name);
Factory<FormatarValor> formatar_valor_factory(FormatarValor::name);

}  // namespace
}  // namespace ptbr_udr

FB_UDR_IMPLEMENT_ENTRY_POINT
