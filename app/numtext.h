#pragma once
// Numbers between text and values, the same on every machine: the regional settings
// are never consulted, so a number written into a box or a design file reads back
// with the same value. "." is the decimal separator; a text with one comma and no
// point reads the comma as one too ("2,5" is 2.5), since users type it by habit.
#include <string>
#include <string_view>

namespace torlena {

// Reads the leading number of a text (blanks, tabs and line feeds are skipped
// wherever they stand; E or D starts the exponent; anything else ends the number).
// The text is first taken through withDecimalPoint.
// A text without a leading number reads as 0. Throws CalcError(Overflow) when
// the number is too large for a double.
double Val(std::string_view text);

// Whether a text starts with a number as Val reads it (blanks skipped, an optional
// sign, then a digit or a decimal point followed by a digit), rather than reading as 0
// for want of one.
bool hasLeadingNumber(std::string_view text);

// The text with its comma as a point when it has exactly one comma and no point;
// any other text as it is (a comma beside a point, or a second one, ends a number).
std::string withDecimalPoint(std::string_view text);
// Whether a text has a comma that withDecimalPoint leaves (beside a point or another
// comma): such a text cannot be read as meant.
bool hasStrayComma(std::string_view text);

// Shortest text of a single-precision value (up to 7 significant digits).
std::string numText(float value);
// Shortest text of a double-precision value (up to 15 significant digits).
std::string numText(double value);
// Integers are written as they are.
std::string numText(int value);

// What a box reads when `count` units of its last decimal are typed into it, `decimals`
// decimals in all: count/10^decimals correctly rounded, the value Val reads from the text
// numText writes for it (no digit of that text is rounded away below 10^15).
double typedDecimal(long long count, int decimals);

// Round(x, n): to n decimals, ties to the even neighbour, decided on the scaled double.
double Round(double x, int decimals = 0);
// Rounding to the nearest 0.05 m (half-way quotients to the even multiple).
double round05(double x);

// A figure written beside a limit it is compared with ("0.0096 m, es menor de 1 cm";
// "0.7004 m sobre el borde de su muro de 0.7 m"): `value` and `limit` to `decimals`
// decimals, or to more, up to 6, where fewer would write the figure onto the limit as
// written or past it; still so at 6, each rounded away from the other (the figure down
// below the limit, up above it). A value equal to the limit is rounded to `decimals`.
struct FigureApart {
    double value;
    int decimals;
    double limit; // as written beside the figure
};
FigureApart roundedApart(double value, double limit, int decimals);
// Two figures a text compares ("un tirante de 1.2346 m … su muro de 1.2345 m"): the
// decimals, from `decimals` up to 6, at which both, rounded, stand in the order they
// have (roundedApart's); 6 where none do.
int decimalsApart(double a, double b, int decimals);

// Places a window of `windowSize` on a screen of `screenSize` (both in twips):
// the difference rounded to a whole number, halved with truncation toward zero.
long centredPosition(double screenSize, double windowSize);

} // namespace torlena
