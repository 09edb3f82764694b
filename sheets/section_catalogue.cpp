#include "sheets/section_catalogue.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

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

SectionArguments upstreamCanal(const DesignState& s, float e)
{
    return sectionWith(e, s.UpstreamWallHeight, s.UpstreamNormalDepth, s.UpstreamBottomWidth, s.UpstreamSideSlope);
}

SectionArguments downstreamCanal(const DesignState& s)
{
    return sectionWith(s.OutletElevation, s.DownstreamWallHeight, s.DownstreamNormalDepth, s.DownstreamBottomWidth,
                   s.DownstreamSideSlope);
}

// A chute reach at the bed elevation of its downstream end, with the uniform-flow
// depth of its own slope.
SectionArguments chuteReach(const DesignState& s, float e, float slope)
{
    const float yn = SolveNormalDepth(s.Discharge, s.ChuteBottomWidth, s.ChuteSideSlope, s.ChuteManningN, slope);
    return sectionWith(e, s.ChuteWallHeight, yn, s.ChuteBottomWidth, s.ChuteSideSlope);
}

std::optional<SectionArguments> chuteSection(const std::string& name, const DesignState& s)
{
    if (name == kUpstreamSectionName)
        return upstreamCanal(s, s.ChuteStartElevation);
    if (name == kControl)
        return sectionWith(s.ChuteStartElevation, s.UpstreamWallHeight,
                       SolveCriticalDepth(s.Discharge, s.ChuteBottomWidth, s.ChuteSideSlope), s.ChuteBottomWidth,
                       s.ChuteSideSlope);
    if (name == kChuteSingle)
        return chuteReach(s, s.DropStartElevation, s.ChuteSlope1);
    if (name == kChuteReach1)
        return chuteReach(s, s.Reach2StartElevation, s.ChuteSlope1);
    if (name == kChuteReach2)
        return chuteReach(s, s.ChuteReachCount == 3 ? s.Reach3StartElevation : s.DropStartElevation,
                          s.ChuteSlope2);
    if (name == kChuteReach3)
        return chuteReach(s, s.DropStartElevation, s.ChuteSlope3);
    if (name == kBasin)
        return sectionWith(s.BasinFloorElevation, s.BasinWallHeight, s.JumpDepth2, s.ChuteBasinWidth,
                       s.ChuteBasinSideSlope);
    if (name == kDownstream)
        return downstreamCanal(s);
    return std::nullopt;
}

float mean(float a, float b)
{
    return single((double(a) + b) / 2);
}

std::optional<SectionArguments> inclinedDropSection(const std::string& name, const DesignState& s)
{
    if (name == kUpstreamSectionName)
        return upstreamCanal(s, s.DropStartElevation);
    if (name == kControl)
        return sectionWith(s.DropStartElevation, s.UpstreamWallHeight,
                       SolveCriticalDepth(s.Discharge, s.ControlWidth, s.BasinSideSlope), s.ControlWidth,
                       s.BasinSideSlope);
    // Halfway down the ramp: the means of its top (the drop start) and its foot (the basin).
    if (name == kRamp)
        return sectionWith(mean(s.BasinFloorElevation, s.DropStartElevation), s.ChuteWallHeight,
                       mean(s.DropStartDepth, s.JumpDepth1), mean(s.ControlWidth, s.BasinWidth), s.BasinSideSlope);
    if (name == kBasin)
        return sectionWith(s.BasinFloorElevation, s.BasinWallHeight, s.JumpDepth2, s.BasinWidth, s.BasinSideSlope);
    if (name == kDownstream)
        return downstreamCanal(s);
    return std::nullopt;
}

std::optional<SectionArguments> verticalDropSection(const std::string& name, const DesignState& s)
{
    if (name == kUpstreamSectionName)
        return upstreamCanal(s, s.DropStartElevation);
    if (name == kControl)
        return sectionWith(s.DropStartElevation, s.UpstreamWallHeight, SolveCriticalDepth(s.Discharge, s.ControlWidth, 0),
                       s.ControlWidth, 0);
    // The pool's walls reach the top of the upstream canal's; its width takes in the
    // lateral contraction on both sides.
    if (name == kBasin) {
        const float wall = single(double(single(double(s.DropStartElevation) - s.BasinFloorElevation)) +
                                  s.UpstreamWallHeight);
        const float width = single(double(s.BasinWidth) + single(2.0 * s.LateralContraction));
        return sectionWith(s.BasinFloorElevation, wall, s.JumpDepth2, width, 0);
    }
    if (name == kDownstream)
        return downstreamCanal(s);
    return std::nullopt;
}

} // namespace

std::vector<std::string> sectionNames(Structure structure, const DesignState& s)
{
    switch (structure) {
    case Structure::Chute:
        switch (s.ChuteReachCount) {
        case 1: return {kUpstreamSectionName, kControl, kChuteSingle, kBasin, kDownstream};
        case 2: return {kUpstreamSectionName, kControl, kChuteReach1, kChuteReach2, kBasin, kDownstream};
        case 3: return {kUpstreamSectionName, kControl, kChuteReach1, kChuteReach2, kChuteReach3, kBasin, kDownstream};
        default: return {};
        }
    case Structure::InclinedDrop:
        if (s.UpstreamFroude <= 1)
            return {kUpstreamSectionName, kControl, kRamp, kBasin, kDownstream};
        return {kUpstreamSectionName, kRamp, kBasin, kDownstream};
    case Structure::VerticalDrop:
        return {kUpstreamSectionName, kControl, kBasin, kDownstream};
    }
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

bool drawNamedSection(Structure structure, const std::string& name, DesignState& state,
                   SectionPictures& pictures)
{
    const std::optional<SectionArguments> section = sectionArguments(structure, name, state);
    if (!section)
        return false;
    drawSection(state, pictures, *section);
    return true;
}

} // namespace torlena
