#include "app/numtext.h"

#include "app/checked.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace torlena {

namespace {

bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Writes `value` with at most `digits` significant digits, without trailing zeros.
std::string shortest(double value, int digits)
{
    if (value == 0.0 || std::isnan(value) || std::isinf(value))
        return "0"; // non-finite values never reach an output; -0 is written as 0
    // [-]d.ddddde[+-]xx, as printf's %.*e writes it.
    char buf[64];
    const char* const end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1).ptr;
    const bool negative = buf[0] == '-';
    const char* const first = negative ? buf + 1 : buf;
    const char* const e = std::find(first, end, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    // The significant digits without the point, trailing zeros dropped.
    char mantissa[64];
    size_t size = 0;
    mantissa[size++] = first[0];
    for (const char* c = first + 2; c < e; ++c)
        mantissa[size++] = *c;
    while (size > 1 && mantissa[size - 1] == '0')
        --size;

    std::string out;
    if (negative)
        out += '-';
    if (exponent < -4 || exponent >= digits) {
        out += mantissa[0];
        if (size > 1) {
            out += '.';
            out.append(mantissa + 1, size - 1);
        }
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ebuf;
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(mantissa, size);
    } else {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (size <= intDigits) {
            out.append(mantissa, size);
            out.append(intDigits - size, '0');
        } else {
            out.append(mantissa, intDigits);
            out += '.';
            out.append(mantissa + intDigits, size - intDigits);
        }
    }
    return out;
}

} // namespace

namespace {

// Whether the text's comma stands for the decimal point: it has exactly one, and no point.
bool commaIsPoint(std::string_view text)
{
    const size_t comma = text.find(',');
    return comma != std::string_view::npos && text.find(',', comma + 1) == std::string_view::npos &&
           text.find('.') == std::string_view::npos;
}

// The characters of a text as withDecimalPoint leaves them, without the blanks.
class ReadCharacters {
public:
    explicit ReadCharacters(std::string_view text) : text_(text), commaIsPoint_(commaIsPoint(text)) {}
    // The next character, or '\0' at the end.
    char next()
    {
        while (at_ < text_.size() && isSkipped(text_[at_]))
            ++at_;
        if (at_ == text_.size())
            return '\0';
        const char c = text_[at_++];
        return c == ',' && commaIsPoint_ ? '.' : c;
    }

private:
    std::string_view text_;
    bool commaIsPoint_;
    size_t at_ = 0;
};

} // namespace

std::string withDecimalPoint(std::string_view text)
{
    std::string out(text);
    if (commaIsPoint(text))
        out[out.find(',')] = '.';
    return out;
}

bool hasStrayComma(std::string_view text)
{
    return text.find(',') != std::string_view::npos && !commaIsPoint(text);
}

bool hasLeadingNumber(std::string_view text)
{
    // Blanks are skipped wherever they stand, as Val skips them.
    ReadCharacters read(text);
    char c = read.next();
    if (c == '+' || c == '-')
        c = read.next();
    if (isDigit(c))
        return true;
    return c == '.' && isDigit(read.next());
}

double Val(std::string_view text)
{
    std::string number;
    bool digitsSeen = false;
    bool pointSeen = false;
    bool exponentStarted = false;
    bool exponentDigits = false;
    bool exponentSign = false;
    size_t exponentAt = 0;
    ReadCharacters read(text);
    for (char c = read.next(); c != '\0'; c = read.next()) {
        if (number.empty() && (c == '+' || c == '-')) {
            number += c;
            continue;
        }
        if (!exponentStarted) {
            if (isDigit(c)) {
                number += c;
                digitsSeen = true;
            } else if (c == '.' && !pointSeen) {
                number += c;
                pointSeen = true;
            } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digitsSeen) {
                exponentAt = number.size();
                number += 'e';
                exponentStarted = true;
            } else {
                break;
            }
        } else {
            if (isDigit(c)) {
                number += c;
                exponentDigits = true;
            } else if ((c == '+' || c == '-') && !exponentSign && !exponentDigits) {
                number += c;
                exponentSign = true;
            } else {
                break;
            }
        }
    }
    if (!digitsSeen)
        return 0.0;
    if (exponentStarted && !exponentDigits)
        number.erase(exponentAt);
    const char* first = number.c_str();
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, number.c_str() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small underflows to zero; too large is an overflow.
        const auto epos = number.find('e');
        if (epos != std::string::npos && number.find('-', epos) != std::string::npos)
            return 0.0;
        throw CalcError(Fault::Overflow);
    }
    return value;
}

std::string numText(float value)
{
    return shortest(static_cast<double>(value), 7);
}

std::string numText(double value)
{
    return shortest(value, 15);
}

std::string numText(int value)
{
    return std::to_string(value);
}

namespace {

// 10^decimals; those up to 10^22 are exact doubles, and so is what pow gives for them.
double tenTo(int decimals)
{
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals >= 0 && decimals <= 22)
        return kExact[decimals];
    return std::pow(10.0, decimals);
}

} // namespace

double typedDecimal(long long count, int decimals)
{
    // A whole number and a power of ten both exact as doubles: the one division rounds
    // correctly, as reading the decimal text does.
    return static_cast<double>(count) / tenTo(decimals);
}

double Round(double x, int decimals)
{
    finite(x);
    if (decimals == 0)
        return roundHalfEven(x);
    const double scale = tenTo(decimals);
    return finite(roundHalfEven(x * scale) / scale);
}

double round05(double x)
{
    return Round(cdiv(x, 0.05)) * 0.05;
}

FigureApart roundedApart(double value, double limit, int decimals)
{
    constexpr int kMostDecimals = 6;
    const auto apart = [&](double a, double b) { return value < limit ? a < b : a > b; };
    if (value == limit)
        return {Round(value, decimals), decimals, Round(limit, decimals)};
    // Both as written: a limit stored in single precision (0.699999988) is written 0.7, and
    // a figure of 0.70045 is apart from it only with four decimals.
    const int most = std::max(decimals, kMostDecimals);
    for (int n = decimals; n <= most; ++n) {
        const double figure = Round(value, n);
        const double bound = Round(limit, n);
        if (apart(figure, bound))
            return {figure, n, bound};
    }
    const double scale = tenTo(most);
    const bool below = value < limit;
    const double figure = finite((below ? std::floor(value * scale) : std::ceil(value * scale)) / scale);
    double bound = Round(limit, most);
    if (!apart(figure, bound))
        bound = finite((below ? std::ceil(limit * scale) : std::floor(limit * scale)) / scale);
    return {figure, most, bound};
}

int decimalsApart(double a, double b, int decimals)
{
    return a == b ? decimals : roundedApart(a, b, decimals).decimals;
}

long centredPosition(double screenSize, double windowSize)
{
    return static_cast<long>(roundHalfEven(screenSize - windowSize)) / 2;
}

} // namespace torlena
