#pragma once
// The sections each structure's cross-section sheet offers, by name, and the values
// each is drawn from, taken from the calculated design at every drawing.
#include "app/structure.h"
#include "sheets/cross_section.h"

#include <optional>
#include <string>
#include <vector>

namespace torlena {

struct ChuteState;
struct DesignState;
struct UpstreamCanalState;

// The first section of every list, the upstream canal.
extern const char* const kUpstreamSectionName;

// The list of the sheet, in order: the chute's by its calculated reach count (none
// for a count other than 1, 2 or 3), the inclined drop's with the control section
// only when the upstream flow is not supercritical.
std::vector<std::string> sectionNames(Structure structure, const ChuteState& chute, const UpstreamCanalState& upstream);

// The drawing values of the section named exactly `name` (case and accents
// included), depths solved anew; nullopt when no section has that name. A solver
// failure is a CalcError. The sections of the three structures read most parts of the state.
std::optional<SectionArguments> sectionArguments(Structure structure, const std::string& name,
                                                 const DesignState& state);

// Draws the named section with drawSection; a name of no section draws
// nothing and leaves P as it was. Returns whether it drew. Takes the whole state for
// sectionArguments.
bool drawNamedSection(Structure structure, const std::string& name, const DesignState& state,
                   SectionPictures& pictures);

} // namespace torlena
