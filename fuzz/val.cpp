/*
 * Checks val against naive::val on one double taken from the fuzzer's bytes.
 */
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto x = ptbr_fuzz::take<double>(data, size);
    const double got = val(&x);
    const double want = naive::val(x);
    if (!ptbr_fuzz::same_double(got, want))
        ptbr_fuzz::differ("val", std::to_string(x), std::to_string(got), std::to_string(want));
    // libFuzzer expects 0 after a normal run.
    return 0;
}
