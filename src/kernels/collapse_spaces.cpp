#include "text_kernels.h"

namespace ptbr_udf {

std::size_t count_leading_spaces(const char* text, std::size_t n) {
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    return i;
}

std::size_t collapse_spaces(const char* text, std::size_t n, char* out) {
    // A space is kept only when a non-space follows it: a run of inner spaces
    // keeps its last space, a run at the end keeps none.
    std::size_t written = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char b = text[i];
        if (b == ' ' && (i + 1 == n || text[i + 1] == ' ')) continue;
        out[written++] = b;
    }
    return written;
}

}  // namespace ptbr_udf
