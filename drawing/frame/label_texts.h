#pragma once
// The texts that the drawing windows and the DXF export both write, each composed here
// once so that the screen and the file say the same. Where an output rounds a value it
// names the precision it writes (rounded3Text): the windows the double, the export the
// single value it stores. A label both write is composed once with the world point it
// names (PointLabel and its kin, made per structure beside its drawing's labels); each
// output then places it from that point by its own rule (the window hangs a label below
// its anchor and measures it in its font, the export stands it on its base line at its
// text height).
#include "app/design_state.h"
#include "app/masks.h"
#include "app/world_geometry.h"

#include <array>
#include <optional>
#include <string>

namespace torlena {

inline constexpr const char* kControlSectionName = "Sección de control";
inline constexpr const char* kCurveStartName = "P.C.";
inline constexpr const char* kCurveEndName = "P.T.";

// The output a label is composed for: the drawing window, whose abscissae run from the
// structure's origin and which writes a rounded value as the double, or the DXF export,
// whose abscissae are stations and which writes the single value it stores. Where the
// two write a label differently, in its text or its point, the one routine that composes
// it for both says how.
enum class LabelOutput { Window, Export };
constexpr TextPrecision precisionOf(LabelOutput output)
{
    switch (output) {
    case LabelOutput::Window:
        break;
    case LabelOutput::Export:
        return TextPrecision::Single;
    }
    return TextPrecision::Double;
}

// A label both outputs write: its text and the world point it names, in the output's
// abscissae (the window's from the structure's origin, the export's from its start
// station).
struct PointLabel {
    std::string text;
    WorldPoint point;
};

// Whose drawing window a label is composed for where the chute's and the drops' write it
// differently: the drops' windows give the canals' depths and the jump's their unit.
enum class WindowStyle { Chute, Drop };

// A label laid along a bed or a ramp: also the slope of that line, positive where it
// falls downstream, from which each output turns the text its own way.
struct SlopeLabel {
    std::string text;
    WorldPoint point;
    double fallingSlope = 0;
};

// A break point's call-out: its station and its elevation, both written upright, on the
// vertical through `point`. The point's height is where the export stands the pair; the
// window writes it clear of the walls, at a height of its own.
struct CallOutLabels {
    std::string station;
    std::string elevation;
    WorldPoint point;
};

// A break point's call-out: "Est:" and its station ("Est:1+234.50"), "E:" and its
// elevation ("E:100.000").
std::string stationCallOutText(double station);
std::string elevationCallOutText(double elevation);

// A bed falling downstream by `slope`, unrounded: "s=-0.0025".
std::string fallingSlopeText(float slope);
// The upstream canal's name with its slope: "Canal aguas arriba; s=-0.0025".
std::string upstreamCanalSlopeText(float slope);
// A ramp of 1 vertical on `run` horizontal, unrounded: "1:1.5".
std::string rampSlopeText(float run);

// Depths and velocities rounded to three decimals: "Yn= 0.5", "Yc= 0.5", "Yo= 0.25",
// "V= 1.25m/s", the jump's "Y1=0.123" and "Y2=1.5", the control section's rise "h=0.45".
std::string normalDepthText(double depth, TextPrecision precision);
std::string criticalDepthText(double depth, TextPrecision precision);
std::string dropStartDepthText(double depth, TextPrecision precision);
std::string velocityText(double velocity, TextPrecision precision);
std::string toeDepthText(double depth, TextPrecision precision);
std::string sequentDepthText(double depth, TextPrecision precision);
std::string controlRiseText(double rise, TextPrecision precision);

// The jump's two depths as every structure names them, from the basin start at
// `basinStartX`: "Y1=" at the basin start on its floor, "Y2=" over the middle of the basin
// (basin.Length) halfway up y2; a drop's window writes each with its unit ("Y1=0.123m").
struct JumpDepthLabels {
    PointLabel toe;
    PointLabel sequent;
};
JumpDepthLabels jumpDepthLabels(const BasinState& basin, const JumpState& jump, double basinStartX,
                                LabelOutput output, WindowStyle window);

// Where a window finds the middle of a ramp along it: half the ramp's run from the end it
// is measured from, as the export always does, or halfway between the ramp's two drawn
// ends (the chute's window, whose break points are sums of their own: the last bits of
// the two middles differ).
enum class RampMiddle { HalfRun, BetweenDrawnEnds };

// The entry ramp, "1:" and profile.EntryRampSlope, at the middle of the ramp that falls
// from its top at `rampTopX` (profile.RampTopElevation) to the basin floor at
// `basinStartX`; its falling slope is 1/Z1. The export takes the middle's height as the
// floor plus half the fall, a window as the mean of the two levels (the last bits can
// differ). An entry-ramp slope of 0 fails.
SlopeLabel entryRampLabel(const ProfileState& profile, float basinFloorElevation, double rampTopX, double basinStartX,
                          LabelOutput output, RampMiddle windowMiddle);

// The exit ramp, "1:" and profile.ExitRampSlope, at the middle of the ramp that rises from
// the basin end at `basinEndX` to the outlet at `exitRampTopX`; its falling slope is the
// ramp's rise per run with its sign turned. An exit-ramp slope of 0 fails.
SlopeLabel exitRampLabel(const ProfileState& profile, float basinFloorElevation, double basinEndX,
                         double exitRampTopX, LabelOutput output, RampMiddle windowMiddle);

// The drawn upstream and downstream canals' flow as the drop windows write them:
// "Q= 2.5m³/s; V=1.2m/s; Yn=0.8m" and "Yn=0.6m; V=0.9m/s".
std::string dropUpstreamFlowText(float discharge, const UpstreamCanalState& upstream);
std::string dropDownstreamFlowText(const DownstreamCanalState& downstream);


// The downstream canal's texts as each output writes them, from the top of the exit ramp
// at `exitRampTopX` (the start of the outlet transition, on the bed at `outletElevation`),
// each along the downstream bed (its falling slope):
//  - the export: "Yn= 0.9; V= 0.75m/s" over the middle of the outlet transition, halfway
//    up the normal depth, and "Canal aguas abajo; s=-0.001" 1 m past the transition's end,
//    0.1 m under the bed;
//  - the chute's window: "Yn= 0.9" over the ramp top halfway up the depth, "V= 0.75m/s"
//    0.6 m further on, and "s=-0.001" on the bed `windowSlopeGap` past the transition's end;
//  - a drop's window: "Yn=0.9m; V=0.75m/s" over the ramp top, the slope as the chute's.
// The export writes the canal's flow in one text, the chute's window in two (velocity).
struct DownstreamCanalLabels {
    SlopeLabel flow;
    std::optional<SlopeLabel> velocity;
    SlopeLabel slope;
};
DownstreamCanalLabels downstreamCanalLabels(const DownstreamCanalState& downstream, float outletElevation,
                                            float outletLength, double exitRampTopX, LabelOutput output,
                                            WindowStyle window, double windowSlopeGap);

// The depth at the chute's control section, named by the upstream canal's flow: normal
// depth for a supercritical canal, critical depth for a subcritical one, and no text
// (empty) for a canal at critical flow.
std::string controlDepthText(float upstreamFroude, double depth, TextPrecision precision);

// The upstream canal's flow: "Q= 2.5m³/s; Yn= 0.8; V= 1.2m/s".
std::string upstreamFlowText(float discharge, const UpstreamCanalState& upstream, TextPrecision precision);

// The crest curve's radius as the output writes it (the window rounds it, the export
// does not): "R= 1.5".
std::string curveRadiusText(const std::string& radius);

// The vertical drop's lateral contraction: "Contracción lateral= 0.10".
std::string lateralContractionText(float contraction);
// The ventilation pipes' three lines, from the lowest up: the diameter as typed, the
// number of pipes and the title.
std::array<std::string, 3> ventilationPipeTexts(const VerticalDropState& drop);

} // namespace torlena
