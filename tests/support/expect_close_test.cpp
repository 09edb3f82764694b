// "Close" for the computation tests: relative to the expected value's size (absolute
// below 1), or absolute whatever the size.
#include "tests/support/expect_close.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using torlena::testing::expectClose;
using torlena::testing::expectWithin;

// Allowed differences by hand: 1e-6 at sizes up to 1, 1e-6·|expected| above.
TEST(ExpectClose, AllowsAMillionthOfTheExpectedSize)
{
    expectClose(1000.0009, 1000);   // 0.0009 within 0.001
    expectClose(-1000.0009, -1000); // the size, not the sign
    expectClose(0.5000009, 0.5);    // 9e-7 within 1e-6
    expectClose(1e-7, 0);           // below 1 the allowance stays 1e-6
    expectClose(1.05, 1, 0.1);      // an explicit tolerance in the same units
}

TEST(ExpectClose, FailsBeyondItAndSaysWhat)
{
    EXPECT_NONFATAL_FAILURE(expectClose(1000.0011, 1000), "expected 1000 within 0.001, got 1000.0011");
    EXPECT_NONFATAL_FAILURE(expectClose(0.5000011, 0.5), "expected 0.5 within 1e-06, got 0.5000011");
    EXPECT_NONFATAL_FAILURE(expectClose(1.2, 1, 0.1) << "basin end", "basin end");
}

// Allowed differences by hand: the tolerance itself, at 1000 m as at 0.5.
TEST(ExpectWithin, AllowsTheToleranceWhateverTheSize)
{
    expectWithin(1000.0000009, 1000, 1e-6);   // 9e-7 within 1e-6
    expectWithin(-1000.0000009, -1000, 1e-6); // the size of the difference, not its sign
    expectWithin(0.5000009, 0.5, 1e-6);
    expectWithin(1e-10, 0, 1e-9);
}

// A station 1e-5 off at 1000 m passes the relative form (1e-3 there) and fails this one.
TEST(ExpectWithin, FailsBeyondItWhereTheRelativeFormWouldNot)
{
    expectClose(1000.00001, 1000);
    EXPECT_NONFATAL_FAILURE(expectWithin(1000.00001, 1000, 1e-6) << "station",
                            "expected 1000 within 1e-06, got 1000.00001");
    EXPECT_NONFATAL_FAILURE(expectWithin(1000.00001, 1000, 1e-6) << "station", "station");
    EXPECT_NONFATAL_FAILURE(expectWithin(0.5000011, 0.5, 1e-6), "expected 0.5 within 1e-06, got 0.5000011");
}

} // namespace
