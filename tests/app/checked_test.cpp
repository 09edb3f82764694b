/*
 * Checks the guarded arithmetic. Each failing call in a table must throw a CalcError with the
 * expected Fault and its Spanish message. Other tests check that finite results pass through, that
 * ties round half to even under every rounding mode, and MaxOf.
 */
#include "app/checked.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>

using namespace torlena;

// One failing call: its case name, the call, and the fault and message it must raise.
struct FaultCase {
    const char* name;
    std::function<void()> call;
    Fault fault;
    const char* description;
};

class CheckedFailures : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedFailures, ThrowTheRightFault)
{
    // Only CalcError is caught. A call that returns is failed by name, and any other exception
    // escapes and fails the case.
    try {
        GetParam().call();
        FAIL() << GetParam().name << " did not fail";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.fault(), GetParam().fault) << GetParam().name;
        EXPECT_STREQ(e.what(), GetParam().description) << GetParam().name;
    }
}

// 0/0 counts as overflow, not as an invalid argument, and 1e308/1e-308 overflows though both
// operands are finite. single(1e39) exceeds the float range, and toInt16(32768) is one past the
// 16-bit maximum.
INSTANTIATE_TEST_SUITE_P(
    Helpers, CheckedFailures,
    ::testing::Values(
        FaultCase{"1/0", [] { cdiv(1, 0); }, Fault::DivisionByZero, "División por cero"},
        FaultCase{"0/0", [] { cdiv(0, 0); }, Fault::Overflow, "Desbordamiento"},
        FaultCase{"nan/1", [] { cdiv(std::nan(""), 1); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"1e308/1e-308", [] { cdiv(1e308, 1e-308); }, Fault::Overflow, "Desbordamiento"},
        FaultCase{"finite(inf)", [] { torlena::finite(std::numeric_limits<double>::infinity()); }, Fault::Overflow,
                  "Desbordamiento"},
        FaultCase{"finite(nan)", [] { torlena::finite(std::nan("")); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"sqrt(-1)", [] { csqrt(-1); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"(-8)^0.5", [] { cpow(-8, 0.5); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"0^-1", [] { cpow(0, -1); }, Fault::DivisionByZero, "División por cero"},
        FaultCase{"10^400", [] { cpow(10, 400); }, Fault::Overflow, "Desbordamiento"},
        FaultCase{"log(0)", [] { clog(0); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"acos(1.5)", [] { cacos(1.5); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"single(1e39)", [] { single(1e39); }, Fault::Overflow, "Desbordamiento"},
        FaultCase{"single(nan)", [] { single(std::nan("")); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"int16(32768)", [] { toInt16(32768); }, Fault::Overflow, "Desbordamiento"},
        FaultCase{"int16(nan)", [] { toInt16(std::nan("")); }, Fault::InvalidArgument, "Argumento no válido"},
        FaultCase{"no convergence", [] { failNoConvergence(); }, Fault::NoConvergence,
                  "El cálculo iterativo no converge"}), ::torlena::testing::CaseName());

TEST(CheckedValues, PassFiniteResultsThrough)
{
    EXPECT_DOUBLE_EQ(cdiv(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(cpow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(csqrt(0), 0);
    // toInt16 rounds ties to even: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-32768), -32768);
    EXPECT_FLOAT_EQ(single(0.1), 0.1f);
}

// Ties go to the even neighbour whatever rounding the caller has set, and the
// caller's rounding is left as it was.
TEST(CheckedValues, RoundHalfEvenUnderEveryRoundingMode)
{
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        // The ASSERT stops the test on a mode the platform does not support.
        ASSERT_EQ(std::fesetround(mode), 0);
        // 0.4 is no tie and must still give 0, which checks that rounding up does not leak in
        // under FE_UPWARD.
        const double ties[] = {roundHalfEven(2.5), roundHalfEven(3.5), roundHalfEven(-2.5), roundHalfEven(0.4)};
        // The mode is read before the reset, so the check sees whether roundHalfEven left it
        // changed. The reset runs before the checks, so the expectations and the rest of the test
        // run under the default mode.
        const int after = std::fegetround();
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(after, mode);
        EXPECT_EQ(ties[0], 2.0) << mode;
        EXPECT_EQ(ties[1], 4.0) << mode;
        EXPECT_EQ(ties[2], -2.0) << mode;
        EXPECT_EQ(ties[3], 0.0) << mode;
    }
}

TEST(MaxOf, LargerOfTwo)
{
    EXPECT_DOUBLE_EQ(MaxOf(-1, 2), 2);
    EXPECT_DOUBLE_EQ(MaxOf(2, -1), 2);
    EXPECT_DOUBLE_EQ(MaxOf(3, 3), 3);
}
