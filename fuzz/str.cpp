/*
 * Checks str against the naive reference, with the whole input as text.
 */
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ptbr_fuzz::check_text("str", str, naive::str, data, size);
    return 0;
}
