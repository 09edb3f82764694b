/*
 * Finds and words the changes that would make a hydraulic jump form. remedyValue counts whole
 * steps of a box away from the typed value and searches them for the first at which `completes`
 * holds. remedyText, remedyList and noJumpMessage then build the Spanish message, with or without
 * the values found.
 */
#include "design/frame/jump_remedies.h"

#include "app/numtext.h"
#include "design/frame/basin_jump_solver.h"
#include "hydraulics/bracket.h"

#include <cmath>

namespace torlena {

// With a 0.01 step, a reach of 1e4 lets the search go up to 1,000,001 steps from the typed value.
const JumpRemedyBox kLowerOutlet{"bajar", "la Elev. Salida(m)", true, 0.01, 1e4};
const JumpRemedyBox kRaiseDropStart{"subir", "la Elev. Inicio de Caída(m)", false, 0.01, 1e4};
const JumpRemedyBox kRaiseSubmergence{"subir", "k (% de ahogamiento)", false, 0.1, 1e4};
const JumpRemedyBox kWidenDownstreamCanal{"aumentar", "el Ancho de base(b) aguas abajo", false, 0.01, 1e4};

std::optional<double> remedyValue(const JumpRemedyBox& box, double typed, const std::function<bool(double)>& completes)
{
    // Whole steps counted away from the typed value: n = 1 is the first multiple of the
    // step past it.
    const double sign = box.down ? -1 : 1;
    // This excludes the typed value itself. For example, with typed 98.573 and a step of 0.01
    // going down, ceil(9857.3 − 1) = 9857 gives 98.57. With typed 98.57, ceil(9856) gives 98.56.
    // Going up from 98.573, floor(9858.3) gives 98.58.
    const double first = box.down ? std::ceil(typed / box.step - 1) : std::floor(typed / box.step + 1);
    const auto valueAt = [&](long long n) { return (first + sign * static_cast<double>(n - 1)) * box.step; };
    const long long most = static_cast<long long>(box.reach / box.step) + 1;
    const std::optional<long long> n =
        leastStepThatHolds([&](long long k) { return completes(valueAt(k)); }, 1, most, 1);
    // When no step within reach completes, jumpRemediesFor leaves this box out of the message.
    if (!n)
        return std::nullopt;
    return valueAt(*n);
}

std::string remedyText(const JumpRemedy& r)
{
    // Steps below 0.05 (the 0.01-m boxes) are shown with 2 decimals, and the 0.1 % step with 1.
    const int decimals = r.box->step < 0.05 ? 2 : 1;
    return std::string(r.box->verb) + " " + r.box->caption + " a " + numText(Round(r.value, decimals)) +
           (r.box->down ? " o menos" : " o más");
}

std::string remedyList(const std::vector<JumpRemedy>& remedies)
{
    // Each change with its value reads "... o menos": the last one joins with ", o".
    std::string text;
    for (size_t i = 0; i < remedies.size(); ++i) {
        if (i > 0)
            text += i + 1 == remedies.size() ? ", o " : ", ";
        text += remedyText(remedies[i]);
    }
    return text;
}

std::string noJumpMessage(const std::vector<JumpRemedy>& remedies, const std::vector<const JumpRemedyBox*>& tried)
{
    if (!remedies.empty())
        return kNoJumpPrefix + remedyList(remedies);
    std::string text = kNoJumpPrefix;
    for (size_t i = 0; i < tried.size(); ++i) {
        if (i > 0)
            text += i + 1 == tried.size() ? " o " : ", ";
        text += std::string(tried[i]->verb) + " " + tried[i]->caption;
    }
    return text;
}

} // namespace torlena
