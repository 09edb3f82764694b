#pragma once
// Checked arithmetic. The design rules expect a calculation to stop at its first
// run-time error (division by zero, overflow, root or logarithm of a negative
// number). Plain floating point silently yields inf or NaN instead, so every
// computation goes through these helpers, which throw CalcError with a fixed
// Spanish description that the windows show to the user.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace torlena {

enum class Fault {
    DivisionByZero,   // x / 0 with x != 0
    Overflow,         // result too large, 0/0, value out of the target type's range
    InvalidArgument,  // root, power or logarithm outside its domain
    NoConvergence,    // an iteration reached its bound
    OutOfRange,       // an array index outside its bounds
    TooManyElements,  // a drawing or an export past kMaxDrawingElements
};

// The most elements a drawing may hold: entities of an export, blocks of one row
// across a basin. Each is drawn and written on its own, so more would hold the
// drawing window for seconds and fill the exported file by the hundred megabytes.
constexpr int kMaxDrawingElements = 50000;

// The description shown to the user for each fault.
const char* faultDescription(Fault fault);

class CalcError : public std::runtime_error {
public:
    explicit CalcError(Fault fault);
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

// Throws TooManyElements for a drawing or row of more than kMaxDrawingElements elements.
inline void checkDrawingElements(long long count)
{
    if (count > kMaxDrawingElements)
        throw CalcError(Fault::TooManyElements);
}

// The failures of finite and cdiv, out of line so that the checks inline small.
[[noreturn]] void failNotFinite(double x);
[[noreturn]] void failDivisionByZero(double a);

// Throws Overflow on infinity and InvalidArgument on NaN; returns x otherwise.
// Inline: a redraw converts every point through it.
inline double finite(double x)
{
    if (!std::isfinite(x))
        failNotFinite(x);
    return x;
}

// a / b: DivisionByZero for b == 0 (Overflow for 0 / 0), Overflow if the quotient is infinite.
inline double cdiv(double a, double b)
{
    finite(a);
    finite(b);
    if (b == 0.0)
        failDivisionByZero(a);
    return finite(a / b);
}
// The failures of csqrt, cpow and single, out of line so that their checks inline small.
[[noreturn]] void failInvalidArgument();
[[noreturn]] void failZeroToNegativePower();
// The power of the C library, out of line: inlined with a constant exponent, std::pow may
// give way to another computation (x·x for 2), and every power must stay the library's.
double libraryPow(double x, double y);

// Square root: InvalidArgument for x < 0. Inline: the hydraulics take roots in their
// innermost loops.
inline double csqrt(double x)
{
    finite(x);
    if (x < 0.0)
        failInvalidArgument();
    return std::sqrt(x);
}
// x raised to y: InvalidArgument for a negative base with a fractional exponent,
// DivisionByZero for 0 raised to a negative power, Overflow for an infinite result.
// Inline, as csqrt.
inline double cpow(double x, double y)
{
    finite(x);
    finite(y);
    if (x < 0.0 && std::floor(y) != y)
        failInvalidArgument();
    if (x == 0.0 && y < 0.0)
        failZeroToNegativePower();
    return finite(libraryPow(x, y));
}
// The arithmetic a formula written once over `Ops` takes: checked, or plain where its caller
// has shown that no step of it can overflow or divide by zero, or that a failing step
// leaves its result not finite. `finite` is the check of a result the formula forms with
// + and ×, which the plain arithmetic leaves as it is.
struct CheckedArithmetic {
    static double finite(double x) { return torlena::finite(x); }
    static double div(double a, double b) { return cdiv(a, b); }
    static double sqrt(double x) { return csqrt(x); }
    static double pow(double x, double y) { return cpow(x, y); }
};
struct PlainArithmetic {
    static double finite(double x) { return x; }
    static double div(double a, double b) { return a / b; }
    static double sqrt(double x) { return std::sqrt(x); }
    static double pow(double x, double y) { return std::pow(x, y); }
};
// Natural logarithm: InvalidArgument for x <= 0.
double clog(double x);
double cexp(double x);
double ctan(double x);
// Arc cosine: InvalidArgument outside [-1, 1].
double cacos(double x);
// single() of a value beyond the largest float: rounds onto it or overflows.
float singleBeyondLargest(double x);
// Stores a double in single precision: Overflow when it does not fit. Inline, as csqrt.
inline float single(double x)
{
    finite(x);
    if (std::fabs(x) > static_cast<double>(FLT_MAX))
        return singleBeyondLargest(x);
    return static_cast<float>(x);
}
// The larger of two numbers, as (|a − b| + (a + b))/2: how the drawings and the export
// take the widest of their widths.
double MaxOf(double a, double b);

// Rounds to a whole number, ties to the even neighbour.
double roundHalfEven(double x);
// Whole-number conversions rounding half to even: Overflow outside the type's range.
int16_t toInt16(double x);
int32_t toInt32(double x);
// An iteration bound that every solver uses: reaching it is a failure, never a result.
constexpr int kMaxIterations = 1000;
[[noreturn]] void failNoConvergence();

} // namespace torlena
