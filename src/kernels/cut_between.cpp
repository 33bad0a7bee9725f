#include <algorithm>
#include <cstring>

#include "text_kernels.h"

namespace ptbr_udf {

std::size_t cut_between(const char* text, std::size_t n, std::int32_t start,
                        std::int32_t end, char* out) {
    // Callers pass positions that were never compared with the length: what
    // lies past the end of the text is simply not there to copy.
    const auto first = static_cast<std::size_t>(start) - 1;
    if (first >= n) return 0;
    const std::size_t stop = std::min(static_cast<std::size_t>(end), n);
    std::memcpy(out, text + first, stop - first);
    return stop - first;
}

}  // namespace ptbr_udf
