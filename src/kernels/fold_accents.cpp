#include <ctype.h>

#include <array>

#include "text_kernels.h"

namespace ptbr_udf {
namespace {

// Each byte's letter before upper-casing: the plain letter for an accented
// one, the byte itself otherwise. One lookup replaces a search of the table.
constexpr std::array<unsigned char, 256> make_plain_of() {
    std::array<unsigned char, 256> plain{};
    for (int b = 0; b < 256; ++b) plain[b] = static_cast<unsigned char>(b);
    for (int i = 0; i < 24; ++i)
        plain[accented_letters[i]] = static_cast<unsigned char>(plain_letters[i]);
    return plain;
}

constexpr std::array<unsigned char, 256> plain_of = make_plain_of();

}  // namespace

std::size_t fold_accents(const char* text, std::size_t n, char* out) {
    // glibc's toupper(c) is a lookup in this table, which belongs to the
    // thread's current locale; reading it once per call gives the same bytes
    // as calling toupper on each one without a call per byte.
    const std::int32_t* upper = *__ctype_toupper_loc();
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<char>(upper[plain_of[in[i]]]);
    return n;
}

}  // namespace ptbr_udf
