#pragma once
// Checks of the typed inputs before a calculation changes anything. Number reading
// takes an empty or wordy text as 0, which would let a calculation run on values the
// user never gave (a frictionless canal, an outlet at 0 m); every calculator, design
// calculation and parameter window states here what each of its boxes must hold and
// stops with one message that names the first box to fix by its caption.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torlena {

enum class BoxRule {
    Number,        // a number of any sign (elevations, stations, slopes)
    NumberIfGiven, // empty is left to the calculation's own check; otherwise a number
    AboveZero,     // discharge, Manning's n, length factors
    ZeroOrMore,    // widths, side slopes, ramp slopes, submergence, freeboards
    Angle,         // a transition angle: above 0 and below 90 degrees
    AboveZeroUpTo, // above 0 and at most `most` (a text height)
    AsTyped,       // read as it always was, empty or wordy alike; only a stray comma or a
                   // number too large to calculate with refused
};

struct BoxCheck {
    std::string_view text;  // the box's text as typed
    std::string_view label; // the box's caption, as the message names it
    BoxRule rule;
    double most = 0;        // the largest value AboveZeroUpTo takes; for another rule, when
                            // above 0, the largest value the box takes
};

// The largest size of a value that the calculators, the design windows and the
// parameter windows take: far beyond any canal, and small enough that their
// calculations neither overflow nor take long on it.
inline constexpr double kLargestTypedValue = 1e6;
// Manning's n of any canal lies far below 1; a larger one would only make the depths
// and drawings of a design enormous.
inline constexpr double kLargestManningN = 1;

// The message for the first box that breaks its rule, in list order; none when all
// hold. Whatever the rule, a comma that is not the text's only decimal mark ("1,000.5",
// "1,2,5") is refused: no reading of it is sure to be the one meant. Numbers larger in
// size than `largest` are refused too.
std::optional<std::string> checkBoxes(const std::vector<BoxCheck>& checks,
                                      double largest = std::numeric_limits<double>::infinity());

} // namespace torlena
