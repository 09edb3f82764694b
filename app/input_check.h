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
    AsTyped,       // read as it always was, empty or wordy alike; only a stray comma or a
                   // number too large to calculate with refused
};

struct BoxCheck {
    std::string_view text;  // the box's text as typed
    std::string_view label; // the box's caption, as the message names it
    BoxRule rule;
    double most = 0;        // when above 0, the largest value the box takes
    double least = 0;       // when above 0, the least value an AboveZero box or an angle
                            // takes (0 and below keep the rule's own message), and the
                            // least a ZeroOrMore box takes above 0
};

// The largest size of a value that the calculators, the design windows and the
// parameter windows take: far beyond any canal, and small enough that their
// calculations neither overflow nor take long on it.
inline constexpr double kLargestTypedValue = 1e6;
// Manning's n of any canal lies far below 1; a larger one would only make the depths
// and drawings of a design enormous.
inline constexpr double kLargestManningN = 1;

// The ranges of what a canal engineer types, wide enough for any canal or structure
// built and narrow enough that every calculation answers with a design or a message
// that names a box, and soon: below them the depths, lengths and pipe counts run out of
// any scale (a slope of 1e-9 makes a reach a million kilometres long), above them the
// section is no canal.
inline constexpr double kLeastDischarge = 0.0001;  // m³/s, a tenth of a litre a second
inline constexpr double kLargestDischarge = 100000; // m³/s, beyond the largest rivers but one
inline constexpr double kLeastManningN = 0.005;    // smoother than glass or PVC
inline constexpr double kLeastBedSlope = 0.000001; // a millimetre a kilometre
inline constexpr double kLargestBedSlope = 1;      // 45 degrees
inline constexpr double kLargestSideSlope = 10;    // Z horizontal to 1 vertical
inline constexpr double kLeastRectangleWidth = 0.01; // m, a section with vertical sides

// A value as a user types it in a box: 0.000001, never 1E-06.
std::string typedText(double value);

// The message for the first box that breaks its rule, in list order; none when all
// hold. Whatever the rule, a comma that is not the text's only decimal mark ("1,000.5",
// "1,2,5") is refused: no reading of it is sure to be the one meant. Numbers larger in
// size than `largest` are refused too.
std::optional<std::string> checkBoxes(const std::vector<BoxCheck>& checks,
                                      double largest = std::numeric_limits<double>::infinity());

} // namespace torlena
