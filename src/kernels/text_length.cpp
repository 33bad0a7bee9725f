#include "text_kernels.h"

#if !defined(__GLIBC__) && defined(__SSE2__)

#include <emmintrin.h>

namespace ptbr_udf {

// Aligned sixteen-byte blocks, the first one from the block that holds the
// text's first byte with the bytes before it masked off. An aligned block
// never straddles two pages, so nothing is read from a page that holds no
// byte of the text: a text that ends right before a page with no access is
// safe.
std::size_t text_length(const char* text) {
    const auto address = reinterpret_cast<std::uintptr_t>(text);
    const auto offset = static_cast<unsigned>(address & 15);
    const auto* block = reinterpret_cast<const __m128i*>(address - offset);
    const __m128i zero = _mm_setzero_si128();
    const auto first = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(block), zero)));
    if ((first >> offset) != 0) return static_cast<std::size_t>(__builtin_ctz(first >> offset));
    std::size_t length = 16 - offset;
    for (++block;; ++block, length += 16) {
        const int nul = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(block), zero));
        if (nul != 0) return length + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(nul)));
    }
}

}  // namespace ptbr_udf

#endif
