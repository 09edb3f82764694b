#pragma once
// What the design calculations tell beside their results.
#include <string>

namespace torlena {

// The status text of a suggested basin width `width` that the next calculation's width
// check refuses: the limit it names (`limit`, the spread of the jet down the entry ramp),
// for the user to weigh against the suggestion.
std::string basinWidthBeyondLimitNote(const std::string& width, double limit);

} // namespace torlena
