#include "fuzz_support.h"

namespace {

// What holds for any finite number and factor, whatever the reference says: a
// finite result no larger than the number (but for the one rounding of the
// division back: 100 times 12.299999999999999 rounds to 1230, which gives
// 12.300000000000001), of the number's sign or zero; and the number itself
// once the product is whole, at 2^52 or more, or overflows.
const char* broken_property(double x, std::int32_t factor, double got) {
    if (!std::isfinite(got)) return "a finite number gave no finite result";
    if (std::fabs(got) > std::nextafter(std::fabs(x), HUGE_VAL)) return "the result outgrew the number";
    if (got != 0 && std::signbit(got) != std::signbit(x)) return "the result changed sign";
    const double product = static_cast<double>(factor) * x;
    if (std::fabs(product) >= 0x1p52 && !ptbr_fuzz::same_double(got, x))
        return "a product without fraction changed the number";
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto x = ptbr_fuzz::take<double>(data, size);
    const auto factor = ptbr_fuzz::take<std::int32_t>(data, size);
    double number = x;
    const double got = formatar_valor(&number, &factor);
    const double want = naive::formatar_valor(x, factor);
    char input[80];
    std::snprintf(input, sizeof input, "%.17g, %d", x, factor);
    char result[40];
    std::snprintf(result, sizeof result, "%.17g", got);
    if (!ptbr_fuzz::same_double(got, want)) {
        char reference[40];
        std::snprintf(reference, sizeof reference, "%.17g", want);
        ptbr_fuzz::differ("formatar_valor", input, result, reference);
    }
    if (std::isfinite(x) && factor != 0) {
        if (const char* rule = broken_property(x, factor, got))
            ptbr_fuzz::broken("formatar_valor", input, result, rule);
    }
    // The caller's number holds the result, or stays as it was for a zero.
    if (!ptbr_fuzz::same_double(number, x == 0 ? x : got))
        ptbr_fuzz::differ("formatar_valor", input, "a different number left behind", result);
    return 0;
}
