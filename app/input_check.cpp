/*
 * Turns the box rules of a form into the first message that names a box to fix. checkBoxes walks
 * the list in order and for each box tests a stray comma, then whether it reads as a number, then
 * its rule's own bounds, then the overall size limit, returning at the first failure. typedText
 * writes the limits named in those messages as plain decimals.
 */
#include "app/input_check.h"

#include "app/checked.h"
#include "app/numtext.h"

#include <cmath>
#include <cstdio>

namespace torlena {

namespace {

std::string named(const char* what, std::string_view label)
{
    return std::string(what) + std::string(label);
}

// Whether a text's leading number is at most `largest` in size (and can be read at all).
bool withinSize(std::string_view text, double largest)
{
    try {
        // A CalcError from Val counts as too large, so the box is refused instead of the check
        // itself failing.
        return std::fabs(Val(text)) <= largest;
    } catch (const CalcError&) {
        return false;
    }
}

} // namespace

std::string typedText(double value)
{
    std::string text = numText(value);
    // Without an exponent the text is kept; otherwise %.12f is trimmed of trailing zeros and a
    // bare point: 1e-6 gives "0.000001000000", then "0.000001".
    if (text.find('E') == std::string::npos)
        return text;
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.12f", value);
    text = fixed;
    // %.12f always writes a point, so trimming stops there at the latest and whole digits such as
    // those of 1e20 stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

namespace {

std::string atLeast(const BoxCheck& check)
{
    return "Ingrese un valor mayor o igual a " + typedText(check.least) + " en " + std::string(check.label);
}

std::string atMost(const BoxCheck& check)
{
    return "Ingrese un valor menor o igual a " + typedText(check.most) + " en " + std::string(check.label);
}

} // namespace

std::optional<std::string> checkBoxes(const std::vector<BoxCheck>& checks, double largest)
{
    for (const BoxCheck& check : checks) {
        if (hasStrayComma(check.text))
            return named("Escriba el decimal con un punto en ", check.label);
        if (check.rule == BoxRule::AsTyped) {
            // Read as typed, but a number too large to calculate with names its box.
            if (hasLeadingNumber(check.text) && !withinSize(check.text, largest))
                return "Ingrese un valor entre -" + numText(largest) + " y " + numText(largest) + " en " +
                       std::string(check.label);
            continue;
        }
        // An empty optional box is skipped before the number test; a non-empty one must still be a
        // number.
        if (check.rule == BoxRule::NumberIfGiven && check.text.empty())
            continue;
        double value = 0;
        bool number = hasLeadingNumber(check.text);
        if (number) {
            try {
                value = Val(check.text);
            } catch (const CalcError&) {
                number = false; // too large to be read at all
            }
        }
        if (!number)
            return named("Ingrese un valor numérico en ", check.label);
        switch (check.rule) {
        case BoxRule::Number:
        case BoxRule::NumberIfGiven:
        case BoxRule::AsTyped:
            break;
        case BoxRule::AboveZero:
            // The negated comparisons refuse NaN as well as out-of-range values.
            if (!(value > 0))
                return named("Ingrese un valor mayor que cero en ", check.label);
            if (value < check.least)
                return atLeast(check);
            // most limits the box only when above 0.
            if (check.most > 0 && value > check.most)
                return atMost(check);
            break;
        case BoxRule::ZeroOrMore:
            if (!(value >= 0))
                return named("Ingrese un valor mayor o igual a cero en ", check.label);
            // 0 is allowed even with a least value set: with least 0.01, 0 and 0.02 pass but 0.005
            // is refused.
            if (value > 0 && value < check.least)
                return "Ingrese 0 o un valor mayor o igual a " + typedText(check.least) + " en " +
                       std::string(check.label);
            if (check.most > 0 && value > check.most)
                return atMost(check);
            break;
        case BoxRule::Angle:
            if (!(value > 0 && value < 90))
                return named("Ingrese un ángulo mayor que 0 y menor que 90 en ", check.label);
            if (value < check.least)
                return atLeast(check);
            break;
        }
        // Within the rule's own side of 0; an angle has its own limits.
        if (std::fabs(value) > largest && check.rule != BoxRule::Angle) {
            const std::string most = numText(largest);
            // Boxes that refuse negatives are told only the upper end.
            if (check.rule == BoxRule::AboveZero || check.rule == BoxRule::ZeroOrMore)
                return "Ingrese un valor menor o igual a " + most + " en " + std::string(check.label);
            return "Ingrese un valor entre -" + most + " y " + most + " en " + std::string(check.label);
        }
    }
    return std::nullopt;
}

} // namespace torlena
