// The engine's floor for the UDR edition: routines of the same declarations as
// the real ones that only copy their first parameter to the result, so that
// the SQL benchmark can tell the engine's cost of a call from the library's.
//
//   CREATE FUNCTION eco (texto VARCHAR(n) CHARACTER SET ISO8859_1)
//     RETURNS VARCHAR(n) CHARACTER SET ISO8859_1
//     EXTERNAL NAME 'ptbr_udr_floor!eco_texto' ENGINE UDR;
//
// and eco_mid (text, position, position), eco_numero (number) and eco_fator
// (number, factor) likewise. Built for the benchmark only; never installed.
#include <cstring>

#include "routine.h"

namespace ptbr_udr {
namespace {

void copy_first(const Layout& layout, const unsigned char* in, unsigned char* out) {
    const Field& from = layout.in[0];
    const bool null = is_null(in, from);
    if (!null && from.type == double_number) {
        set_number(out, layout.out, number(in, from));
    } else if (!null) {
        const std::string_view t = text(in, from);
        std::memcpy(text_buffer(out, layout.out), t.data(), t.size());
        set_text_length(out, layout.out, t.size());
    }
    set_null(out, layout.out, null);
}


template <Kind result_kind, Kind... kinds>
struct Echo {
    static constexpr Kind params[] = {kinds...};
    static constexpr Kind result = result_kind;
    static void execute(Status*, const Layout& layout, const unsigned char* in,
                        unsigned char* out) {
        copy_first(layout, in, out);
    }
};

struct EcoTexto : Echo<Kind::text, Kind::text> {
    static constexpr const char* name = "eco_texto";
};
struct EcoMid : Echo<Kind::text, Kind::text, Kind::position, Kind::position> {
    static constexpr const char* name = "eco_mid";
};
struct EcoNumero : Echo<Kind::number, Kind::number> {
    static constexpr const char* name = "eco_numero";
};
struct EcoFator : Echo<Kind::number, Kind::number, Kind::factor> {
    static constexpr const char* name = "eco_fator";
};

Factory<EcoTexto> eco_texto_factory(EcoTexto::name);
Factory<EcoMid> eco_mid_factory(EcoMid::name);
Factory<EcoNumero> eco_numero_factory(EcoNumero::name);
Factory<EcoFator> eco_fator_factory(EcoFator::name);

}  // namespace
}  // namespace ptbr_udr

FB_UDR_IMPLEMENT_ENTRY_POINT
