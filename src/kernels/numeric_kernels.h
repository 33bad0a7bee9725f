// Kernels of the numeric functions: plain double arithmetic, no host types.
#pragma once

#include <cmath>
#include <cstdint>

namespace ptbr_udf {

// The number unchanged, except that -0.0 comes back as +0.0.
constexpr double positive_zero(double x) { return x == 0.0 ? 0.0 : x; }

struct Truncation {
    double product;  // factor times the number, as double arithmetic gives it
    double result;   // the product cut toward zero, divided by the factor
};

// Cuts x toward zero to a multiple of 1/factor: with factor 100, to whole
// cents. No rounding and no tolerance: 1.15 gives 1.14, since the double
// product is 114.99999999999999.
//
// The cut is exact in double arithmetic, so a product inside the 32-bit range
// gives what a cut to a 32-bit integer gives, and one outside it (1e10 times
// 100) is cut the same way instead of overflowing. From 2^52 up a double holds
// no fraction, so a number whose product reaches that far is already a
// multiple of 1/factor as far as a double can tell, and comes back unchanged:
// dividing the rounded product back would only move it (3351501860605775
// times 100 gives back ...774.5), and a product that overflows (1e307 times
// 100) would give an infinity the engine refuses. NaN and infinity pass
// through; a factor of 0 gives 0/0, a quiet NaN.
inline Truncation cut_to_multiple(double x, std::int32_t factor) {
    const double f = static_cast<double>(factor);
    const double product = f * x;
    if (std::isfinite(x) && std::fabs(product) >= 0x1p52) return {product, x};
    // Inside the range the 32-bit cut itself, which also turns -0.1 into +0.
    const bool fits_32_bits = product > -2147483649.0 && product < 2147483648.0;
    const double whole = fits_32_bits
                             ? static_cast<double>(static_cast<std::int32_t>(product))
                             : std::trunc(product);
    return {product, whole / f};
}

}  // namespace ptbr_udf
