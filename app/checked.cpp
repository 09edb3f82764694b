/*
 * Out-of-line parts of the checked arithmetic. Each fault gets its Spanish description, and each
 * failed check throws CalcError. Wrappers of log, exp, tan, acos and pow throw on a non-finite or
 * out-of-domain argument or result, where the plain calls would yield inf or NaN. Conversions to
 * float and to 16- and 32-bit integers throw Overflow outside the target's range; the integer ones
 * first round half to even.
 */
#include "app/checked.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

namespace torlena {

const char* faultDescription(Fault fault)
{
    switch (fault) {
    case Fault::DivisionByZero: return "División por cero";
    case Fault::Overflow: return "Desbordamiento";
    case Fault::InvalidArgument: return "Argumento no válido";
    case Fault::NoConvergence: return "El cálculo iterativo no converge";
    case Fault::OutOfRange: return "Subíndice fuera del intervalo";
    case Fault::TooManyElements: return "Demasiados elementos en el dibujo";
    }
    // Reached only by a value outside the named faults, such as one cast from an integer.
    return "Error";
}

CalcError::CalcError(Fault fault)
    : std::runtime_error(faultDescription(fault)), fault_(fault)
{
}

void failNotFinite(double x)
{
    // NaN counts as an invalid argument; either infinity counts as overflow.
    throw CalcError(std::isnan(x) ? Fault::InvalidArgument : Fault::Overflow);
}

void failDivisionByZero(double a)
{
    // 0/0 is Overflow, as its NaN would be; any nonzero numerator over zero is DivisionByZero.
    throw CalcError(a == 0.0 ? Fault::Overflow : Fault::DivisionByZero);
}

void failInvalidArgument()
{
    throw CalcError(Fault::InvalidArgument);
}

void failZeroToNegativePower()
{
    throw CalcError(Fault::DivisionByZero);
}

double libraryPow(double x, double y)
{
    return std::pow(x, y);
}

double clog(double x)
{
    finite(x);
    if (x <= 0.0)
        throw CalcError(Fault::InvalidArgument);
    return std::log(x);
}

double cexp(double x)
{
    // Both the argument and the result are checked: exp(710) is infinite and throws Overflow.
    return finite(std::exp(finite(x)));
}

double ctan(double x)
{
    return finite(std::tan(finite(x)));
}

double cacos(double x)
{
    finite(x);
    if (x < -1.0 || x > 1.0)
        throw CalcError(Fault::InvalidArgument);
    return std::acos(x);
}

float singleBeyondLargest(double x)
{
    // Values that round to FLT_MAX still fit; beyond it the store overflows.
    const float f = static_cast<float>(x);
    if (std::isinf(f))
        throw CalcError(Fault::Overflow);
    return f;
}

double roundHalfEven(double x)
{
    // Setting the rounding mode is costly; it is nearly always to nearest already.
    const int saved = std::fegetround();
    if (saved == FE_TONEAREST)
        return std::nearbyint(x);
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    // Restores the caller's mode so that later arithmetic rounds as it did before.
    std::fesetround(saved);
    return r;
}

int16_t toInt16(double x)
{
    // Ties go to even: 2.5 gives 2 and 3.5 gives 4, while 32767.5 rounds to 32768 and throws
    // Overflow.
    const double r = roundHalfEven(finite(x));
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        throw CalcError(Fault::Overflow);
    return static_cast<int16_t>(r);
}

int32_t toInt32(double x)
{
    const double r = roundHalfEven(finite(x));
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw CalcError(Fault::Overflow);
    return static_cast<int32_t>(r);
}

void failNoConvergence()
{
    throw CalcError(Fault::NoConvergence);
}

double MaxOf(double a, double b)
{
    // For a = 3 and b = 5: (2 + 8) / 2 = 5. When a + b overflows, the infinite result throws
    // Overflow.
    return finite((std::fabs(a - b) + (a + b)) / 2);
}

} // namespace torlena
