#pragma once
// Checks of the typed inputs before a calculation changes anything. Number reading
// takes an empty or wordy text as 0, which would let a calculation run on values the
// user never gave (a frictionless canal, an outlet at 0 m); every calculator, design
// calculation and parameter window states here what each of its boxes must hold and
// stops with one message that names the first box to fix by its caption.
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
};

struct BoxCheck {
    std::string_view text;  // the box's text as typed
    std::string_view label; // the box's caption, as the message names it
    BoxRule rule;
    double most = 0;        // the largest value AboveZeroUpTo takes
};

// The message for the first box that breaks its rule, in list order; none when all
// hold.
std::optional<std::string> checkBoxes(const std::vector<BoxCheck>& checks);

} // namespace torlena
