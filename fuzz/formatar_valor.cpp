#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto x = ptbr_fuzz::take<double>(data, size);
    const auto factor = ptbr_fuzz::take<std::int32_t>(data, size);
    double number = x;
    const double got = formatar_valor(&number, &factor);
    const double want = naive::formatar_valor(x, factor);
    char input[80];
    std::snprintf(input, sizeof input, "%.17g, %d", x, factor);
    if (!ptbr_fuzz::same_double(got, want))
        ptbr_fuzz::differ("formatar_valor", input, std::to_string(got), std::to_string(want));
    // The caller's number holds the result, or stays as it was for a zero.
    if (!ptbr_fuzz::same_double(number, x == 0 ? x : got))
        ptbr_fuzz::differ("formatar_valor", input, "a different number left behind",
                          std::to_string(got));
    return 0;
}
