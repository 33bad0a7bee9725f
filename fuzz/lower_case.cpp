/*
 * Checks lower_case against the naive reference, with the whole input as text.
 */
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ptbr_fuzz::check_text("lower_case", lower_case, naive::lower_case, data, size);
    return 0;
}
