#include "text_kernels.h"

namespace ptbr_udf {

std::size_t lower_ascii(const char* text, std::size_t n, char* out) {
    // Branch-free so that the compiler turns the loop into vector code.
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char b = in[i];
        const bool capital = static_cast<unsigned char>(b - 'A') < 26;
        out[i] = static_cast<char>(b + (capital ? 0x20 : 0));
    }
    return n;
}

}  // namespace ptbr_udf
