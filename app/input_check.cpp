#include "app/input_check.h"

#include "app/checked.h"
#include "app/numtext.h"

namespace torlena {

namespace {

std::string named(const char* what, std::string_view label)
{
    return std::string(what) + std::string(label);
}

} // namespace

std::optional<std::string> checkBoxes(const std::vector<BoxCheck>& checks)
{
    for (const BoxCheck& check : checks) {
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
            break;
        case BoxRule::AboveZero:
            if (!(value > 0))
                return named("Ingrese un valor mayor que cero en ", check.label);
            break;
        case BoxRule::ZeroOrMore:
            if (!(value >= 0))
                return named("Ingrese un valor mayor o igual a cero en ", check.label);
            break;
        case BoxRule::Angle:
            if (!(value > 0 && value < 90))
                return named("Ingrese un ángulo mayor que 0 y menor que 90 en ", check.label);
            break;
        case BoxRule::AboveZeroUpTo:
            if (!(value > 0 && value <= check.most))
                return "Ingrese un valor mayor que cero y menor o igual a " + numText(check.most) + " en " +
                       std::string(check.label);
            break;
        }
    }
    return std::nullopt;
}

} // namespace torlena
