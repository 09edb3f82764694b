/*
 * Maps each structure's cross-section names to the values that section is drawn from. sectionNames
 * gives the ordered list for a structure. sectionArguments dispatches on the structure to one of
 * three lookups, which compare the name with fixed strings and build the section from the shared
 * DesignState, solving normal or critical depth where needed. drawNamedSection joins that lookup
 * to drawSection. Every name that sectionNames lists for a structure is one that the same
 * structure's lookup handles.
 */
#include "sheets/section_catalogue.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

// This is the only name exported. The lookups compare a std::string with these char pointers, so
// matching is by exact text content.
const char* const kUpstreamSectionName = "Canal aguas arriba";

namespace {

const char* const kControl = "Sección de control";
const char* const kChuteSingle = "Canal rápida";
const char* const kChuteReach1 = "Canal rápida tramo 1";
const char* const kChuteReach2 = "Canal rápida tramo 2";
const char* const kChuteReach3 = "Canal rápida tramo 3";
const char* const kRamp = "Canal tramo inclinado";
const char* const kBasin = "Poza";
const char* const kDownstream = "Canal aguas abajo";

// The caller supplies the bed elevation: the chute start for the chute, the drop start for both
// drops. The other values are the upstream canal's stored ones.
SectionArguments upstreamCanal(const UpstreamCanalState& upstream, float e)
{
    return sectionWith(e, upstream.WallHeight, upstream.NormalDepth, upstream.BottomWidth, upstream.SideSlope);
}

// For every structure this sits at the profile's outlet elevation, with the downstream canal's
// stored depth rather than a solved one.
SectionArguments downstreamCanal(const DownstreamCanalState& downstream, const ProfileState& profile)
{
    return sectionWith(profile.OutletElevation, downstream.WallHeight, downstream.NormalDepth, downstream.BottomWidth,
                       downstream.SideSlope);
}

// A chute reach at the bed elevation of its downstream end, with the uniform-flow
// depth of its own slope.
SectionArguments chuteReach(float discharge, const ChuteState& chute, float e, float slope)
{
    // The depth is solved anew on each call from the discharge and the reach's own slope, so
    // reaches with different slopes get different depths.
    const float yn = SolveNormalDepth(discharge, chute.BottomWidth, chute.SideSlope, chute.ManningN, slope);
    return sectionWith(e, chute.WallHeight, yn, chute.BottomWidth, chute.SideSlope);
}

std::optional<SectionArguments> chuteSection(const std::string& name, const DesignState& s)
{
    if (name == kUpstreamSectionName)
        return upstreamCanal(s.upstream, s.chute.StartElevation);
    // Critical depth uses the chute's width and side slope, but the wall height is the upstream
    // canal's.
    if (name == kControl)
        return sectionWith(s.chute.StartElevation, s.upstream.WallHeight,
                       SolveCriticalDepth(s.Discharge, s.chute.BottomWidth, s.chute.SideSlope), s.chute.BottomWidth,
                       s.chute.SideSlope);
    if (name == kChuteSingle)
        return chuteReach(s.Discharge, s.chute, s.profile.DropStartElevation, s.chute.Slope1);
    if (name == kChuteReach1)
        return chuteReach(s.Discharge, s.chute, s.chute.Reach2StartElevation, s.chute.Slope1);
    // With three reaches, reach 2 ends where reach 3 starts. Otherwise reach 2 is the last one and
    // ends at the drop start.
    if (name == kChuteReach2)
        return chuteReach(s.Discharge, s.chute, s.chute.ReachCount == 3 ? s.chute.Reach3StartElevation : s.profile.DropStartElevation,
                          s.chute.Slope2);
    if (name == kChuteReach3)
        return chuteReach(s.Discharge, s.chute, s.profile.DropStartElevation, s.chute.Slope3);
    // The basin carries the jump's sequent depth with the basin's chute width and side slope.
    if (name == kBasin)
        return sectionWith(s.basin.FloorElevation, s.basin.WallHeight, s.jump.Depth2, s.basin.ChuteWidth,
                       s.basin.ChuteSideSlope);
    if (name == kDownstream)
        return downstreamCanal(s.downstream, s.profile);
    return std::nullopt;
}

float mean(float a, float b)
{
    // The sum is done in double so the two floats are not rounded before halving, then passed
    // through single. For example, mean(100.0f, 98.5f) gives 99.25.
    return single((double(a) + b) / 2);
}

std::optional<SectionArguments> inclinedDropSection(const std::string& name, const DesignState& s)
{
    // Both drops place the upstream canal at the drop start rather than at the chute start.
    if (name == kUpstreamSectionName)
        return upstreamCanal(s.upstream, s.profile.DropStartElevation);
    // Critical depth here uses the control width together with the basin's side slope.
    if (name == kControl)
        return sectionWith(s.profile.DropStartElevation, s.upstream.WallHeight,
                       SolveCriticalDepth(s.Discharge, s.control.Width, s.basin.SideSlope), s.control.Width,
                       s.basin.SideSlope);
    // Halfway down the ramp: the means of its top (the drop start) and its foot (the basin).
    if (name == kRamp)
        return sectionWith(mean(s.basin.FloorElevation, s.profile.DropStartElevation), s.chute.WallHeight,
                       mean(s.control.DropStartDepth, s.jump.Depth1), mean(s.control.Width, s.basin.Width), s.basin.SideSlope);
    if (name == kBasin)
        return sectionWith(s.basin.FloorElevation, s.basin.WallHeight, s.jump.Depth2, s.basin.Width, s.basin.SideSlope);
    if (name == kDownstream)
        return downstreamCanal(s.downstream, s.profile);
    return std::nullopt;
}

std::optional<SectionArguments> verticalDropSection(const std::string& name, const DesignState& s)
{
    if (name == kUpstreamSectionName)
        return upstreamCanal(s.upstream, s.profile.DropStartElevation);
    if (name == kControl)
        return sectionWith(s.profile.DropStartElevation, s.upstream.WallHeight, SolveCriticalDepth(s.Discharge, s.control.Width, 0),
                       s.control.Width, 0);
    // The pool's walls reach the top of the upstream canal's; its width takes in the
    // lateral contraction on both sides.
    if (name == kBasin) {
        // The drop height plus the upstream wall, each step passed through single. For example, a
        // drop start of 100, a floor of 97.5 and an upstream wall of 0.8 give a wall of 3.3.
        const float wall = single(double(single(double(s.profile.DropStartElevation) - s.basin.FloorElevation)) +
                                  s.upstream.WallHeight);
        // The basin width plus the contraction on both sides. For example, 2.0 + 2·0.15 gives 2.3.
        const float width = single(double(s.basin.Width) + single(2.0 * s.verticalDrop.LateralContraction));
        return sectionWith(s.basin.FloorElevation, wall, s.jump.Depth2, width, 0);
    }
    if (name == kDownstream)
        return downstreamCanal(s.downstream, s.profile);
    return std::nullopt;
}

} // namespace

std::vector<std::string> sectionNames(Structure structure, const ChuteState& chute, const UpstreamCanalState& upstream)
{
    switch (structure) {
    case Structure::Chute:
        switch (chute.ReachCount) {
        case 1: return {kUpstreamSectionName, kControl, kChuteSingle, kBasin, kDownstream};
        case 2: return {kUpstreamSectionName, kControl, kChuteReach1, kChuteReach2, kBasin, kDownstream};
        case 3: return {kUpstreamSectionName, kControl, kChuteReach1, kChuteReach2, kChuteReach3, kBasin, kDownstream};
        // Any other reach count yields an empty list, leaving the sheet nothing to offer.
        default: return {};
        }
    case Structure::InclinedDrop:
        // A Froude number of 1 or less keeps the control section. For example, 0.6 lists five
        // names, while 1.4 lists four, without the control section.
        if (upstream.Froude <= 1)
            return {kUpstreamSectionName, kControl, kRamp, kBasin, kDownstream};
        return {kUpstreamSectionName, kRamp, kBasin, kDownstream};
    case Structure::VerticalDrop:
        return {kUpstreamSectionName, kControl, kBasin, kDownstream};
    }
    // Reached only for a Structure value outside the three enumerators handled above.
    return {};
}

std::optional<SectionArguments> sectionArguments(Structure structure, const std::string& name,
                                                 const DesignState& state)
{
    switch (structure) {
    case Structure::Chute: return chuteSection(name, state);
    case Structure::InclinedDrop: return inclinedDropSection(name, state);
    case Structure::VerticalDrop: return verticalDropSection(name, state);
    }
    return std::nullopt;
}

bool drawNamedSection(Structure structure, const std::string& name, const DesignState& state,
                   SectionPictures& pictures)
{
    const std::optional<SectionArguments> section = sectionArguments(structure, name, state);
    // The lookup runs before any drawing, so an unknown name leaves the pictures untouched.
    if (!section)
        return false;
    drawSection(state.view, state.Discharge, pictures, *section);
    return true;
}

} // namespace torlena
