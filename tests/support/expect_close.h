#pragma once
// "Close" for the computation tests, in two forms.
//
// expectClose: a result is close to its expected value when they differ by at most
// kCloseTolerance times the expected value's size (or kCloseTolerance itself below 1).
// That allows for the single-precision rounding of the design values and of what is
// stored from them, and for expected numbers worked out by hand to eight digits, but not
// for a wrong term.
//
// expectWithin: an absolute allowance, for values whose size says nothing of how close
// they must come. A station, elevation or plan ordinate of 1000 m is held to the same
// micrometre as one of 0 m (kStationTolerance), since a station carried in single precision
// is off there by up to 3e-5 m, which a relative millionth (1e-3 m) would let through. Shapes worked
// out in double from inputs exact in binary are held to their rounding (kRoundingTolerance).
// A test whose point is a tolerance of its own passes it explicitly to either form.
//
//     expectClose(g.BasinEndX, 38) << "basin end";
//     expectWithin(list[0], 1003.4, kStationTolerance) << "vertex 0";
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace torlena::testing {

inline constexpr double kCloseTolerance = 1e-6;
inline constexpr double kStationTolerance = 1e-6;
inline constexpr double kRoundingTolerance = 1e-9;

// Reports a failure at the caller's line when actual and expected differ by more than
// allowed, with whatever was streamed into it.
class CloseCheck {
public:
    CloseCheck(double actual, double expected, double allowed, const char* file, int line)
        : file_(file), line_(line)
    {
        if (std::fabs(actual - expected) <= allowed)
            return;
        failed_ = true;
        message_.precision(12);
        message_ << "expected " << expected << " within " << allowed << ", got " << actual << " (off by "
                 << actual - expected << ")";
    }
    CloseCheck(const CloseCheck&) = delete;
    CloseCheck& operator=(const CloseCheck&) = delete;
    ~CloseCheck()
    {
        if (failed_)
            ADD_FAILURE_AT(file_, line_) << message_.str();
    }

    template <class T>
    CloseCheck& operator<<(const T& what)
    {
        if (failed_)
            message_ << (streamed_ ? "" : ": ") << what;
        streamed_ = true;
        return *this;
    }

private:
    const char* file_;
    int line_;
    bool failed_ = false;
    bool streamed_ = false;
    std::ostringstream message_;
};

// Use as a statement; `<<` adds to the failure message.
inline CloseCheck expectClose(double actual, double expected, double tolerance = kCloseTolerance,
                              const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return CloseCheck(actual, expected, tolerance * std::max(1.0, std::fabs(expected)), file, line);
}

// The absolute form: actual within absoluteTolerance of expected, whatever their size.
inline CloseCheck expectWithin(double actual, double expected, double absoluteTolerance,
                               const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return CloseCheck(actual, expected, absoluteTolerance, file, line);
}

} // namespace torlena::testing
