// val and formatar_valor through their entry points.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "guarded_memory.h"
#include "udf_module.h"

namespace ptbr_test {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Same value, same sign of zero, NaN equal to NaN.
::testing::AssertionResult same_double(double got, double want) {
    if ((std::isnan(got) && std::isnan(want)) ||
        (got == want && std::signbit(got) == std::signbit(want)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << (std::signbit(got) ? " (-)" : "")
                                         << ", want " << want;
}

TEST(Val, PassesNumbersThroughWithPositiveZero) {
    const struct {
        const char* id;
        double x, expected;
    } cases[] = {
        {"positive", 3.5, 3.5},
        {"negative", -2.75, -2.75},
        {"plus-zero", +0.0, +0.0},
        {"minus-zero", -0.0, +0.0},
        {"smallest-subnormal", 4.9e-324, 4.9e-324},
        {"infinity", inf, inf},
        {"minus-infinity", -inf, -inf},
        {"nan", nan, nan},
    };
    for (const auto& c : cases) {
        const double x = c.x;
        EXPECT_TRUE(same_double(UdfModule::get().val(&x), c.expected)) << c.id;
    }
}

struct FormatarCase {
    const char* id;
    double x;
    std::int32_t factor;
    double expected;
};

// Each result, and the same result left in the caller's number.
void expect_formatar_valor(std::initializer_list<FormatarCase> cases) {
    for (const auto& c : cases) {
        double number = c.x;
        const std::int32_t factor = c.factor;
        const double got = UdfModule::get().formatar_valor(&number, &factor);
        EXPECT_TRUE(same_double(got, c.expected)) << c.id;
        EXPECT_TRUE(same_double(number, got)) << c.id << ": number not written back";
    }
}

TEST(FormatarValor, CutsTowardZeroAndLeavesTheResultInTheNumber) {
    expect_formatar_valor({
        {"cents", 1.239, 100, 1.23},
        {"cents-negative", -1.239, 100, -1.23},
        // The double products are just below the next cent: no rounding.
        {"product-below-115", 1.15, 100, 1.14},
        {"product-below-29", 0.29, 100, 0.28},
        {"product-below-435", 4.35, 100, 4.34},
        {"product-below-1999", 19.99, 100, 19.98},
        {"whole", 2.0, 100, 2.0},
        {"tenths", 123.456, 10, 123.4},
        {"units", 2.5, 1, 2.0},
        {"units-negative", -2.5, 1, -2.0},
        {"negative-factor", 1.239, -100, 1.23},
        {"small-negative-cuts-to-plus-zero", -0.001, 100, +0.0},
        {"subnormal-cuts-to-plus-zero", 4.9e-324, 100, +0.0},
        {"largest-32-bit-product", 21474836.47, 100, 21474836.47},
        // Past the 32-bit range the cut stays exact instead of wrapping.
        {"beyond-32-bit", 1e10, 100, 1e10},
        {"beyond-32-bit-negative", -1e10, 100, -1e10},
        {"beyond-32-bit-fraction", 12345678901.239, 100, 12345678901.23},
        // Below 2^52 a product can still hold a half: 2 times this is 2^52 - 0.5,
        // and 100 times the next one is 4503599627370494.5.
        {"half-below-2^52", 2251799813685247.75, 2, 2251799813685247.5},
        {"half-below-2^52-cents", 45035996273704.945, 100, 45035996273704.938},
        {"factor-zero", 5.0, 0, nan},
        {"nan", nan, 100, nan},
        {"infinity", inf, 100, inf},
        {"minus-infinity", -inf, 100, -inf},
        {"infinity-factor-zero", inf, 0, nan},
    });
}

// A product of 2^52 or more is whole, so the number already is a multiple of
// 1/factor: it comes back exactly, where dividing the rounded product back
// would move it, and where an overflowing product would give an infinity.
TEST(FormatarValor, KeepsNumbersWhoseProductHoldsNoFraction) {
    constexpr double max = std::numeric_limits<double>::max();
    expect_formatar_valor({
        // 100 times this is 4503599627370498 after rounding: ...704.977 divided back.
        {"past-2^52", 45035996273704.984, 100, 45035996273704.984},
        {"past-2^52-negative", -45035996273704.984, 100, -45035996273704.984},
        {"product-rounded-to-even", 3351501860605775.0, 100, 3351501860605775.0},
        {"huge", 1e300, 100, 1e300},
        {"overflow", 1e307, 100, 1e307},
        {"overflow-negative", -1e307, 100, -1e307},
        {"overflow-negative-factor", 1e307, -100, 1e307},
        {"largest-double", max, 2, max},
        {"largest-double-negative", -max, -2, -max},
        {"largest-32-bit-factor", 1e300, 2147483647, 1e300},
    });
}

// A zero comes back as it is, and the factor is not even read: here it lies
// on a page with no access.
TEST(FormatarValor, ZeroReturnsWithoutReadingTheFactor) {
    GuardedBytes nowhere(0);
    const auto* factor = reinterpret_cast<const std::int32_t*>(nowhere.data());
    for (double zero : {+0.0, -0.0}) {
        double number = zero;
        EXPECT_TRUE(same_double(UdfModule::get().formatar_valor(&number, factor), zero));
        EXPECT_TRUE(same_double(number, zero));
    }
}

}  // namespace
}  // namespace ptbr_test
