#include "design/chute/chute_control.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "design/chute/chute_input_check.h"
#include "design/frame/design_input_check.h"
#include "hydraulics/bracket.h"
#include "hydraulics/chute_width.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>

namespace torlena {

const char* const kSupercriticalUpstreamWarning = "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA";

namespace {

// One step of the preview: a failing step leaves its target as it was.
template <typename Step>
void step(Step&& body)
{
    try {
        body();
    } catch (const CalcError&) {
    }
}

// Suggested stilling-basin width, to three decimals.
double basinWidth(double Q)
{
    return Round(stillingBasinWidth(Q), 3);
}

double leastFedWidthOrZero(const ChuteBoxes& boxes, float Q);

// The suggested chute bottom width for the discharge Q of the boxes.
double suggestedChuteWidth(const ChuteBoxes& boxes, float Q)
{
    return std::max(dadenkovWidth(Q), leastFedWidthOrZero(boxes, Q));
}

// Takes the discharge box and returns the text of a width computed from it; an
// empty box gives an empty text; a discharge without a real width gives nothing.
template <typename Width>
std::optional<std::string> widthText(const ChuteBoxes& boxes, float& discharge, const char* prefix, Width width)
{
    // A discharge "OK" would refuse shows nothing, as an empty one.
    if (!dischargeTaken(boxes.discharge))
        return std::string();
    try {
        discharge = single(Val(boxes.discharge));
        return prefix + numText(width(discharge));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// The least width the upstream canal of the boxes feeds (see leastFedChuteWidth); 0 while
// a box it needs is empty, for a canal that is not subcritical or that cannot be
// calculated with.
double leastFedWidthOrZero(const ChuteBoxes& boxes, float Q)
{
    for (const std::string* text : {&boxes.upstreamBottomWidth, &boxes.upstreamSideSlope, &boxes.upstreamRoughness,
                                    &boxes.upstreamBedSlope, &boxes.chuteSideSlope})
        if (text->empty())
            return 0;
    try {
        // The canal as the calculation reads it, in single precision.
        const float b = single(Val(boxes.upstreamBottomWidth));
        const float z = single(Val(boxes.upstreamSideSlope));
        const float yn =
            SolveNormalDepth(Q, b, z, single(Val(boxes.upstreamRoughness)), single(Val(boxes.upstreamBedSlope)));
        const double A = sectionArea(b, z, yn);
        const float V = single(cdiv(Q, A));
        const float F = single(froudeNumber(V, cdiv(A, sectionTopWidth(b, z, yn))));
        if (!(F < 1))
            return 0;
        return leastFedChuteWidth(Q, finite(yn + velocityHead(V)), Val(boxes.chuteSideSlope)).value_or(0);
    } catch (const CalcError&) {
        return 0;
    }
}

} // namespace

ControlSectionView updateControlSection(const ChuteBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                        ControlSectionState& control, ControlSectionView shown)
{
    for (const std::string* text :
         {&boxes.discharge, &boxes.upstreamBottomWidth, &boxes.upstreamSideSlope, &boxes.upstreamRoughness,
          &boxes.upstreamBedSlope, &boxes.chuteBottomWidth, &boxes.chuteSideSlope}) {
        if (text->empty()) {
            shown.status.clear();
            shown.riseText.clear();
            return shown;
        }
    }
    // A text "OK" would refuse shows nothing, as an empty box.
    if (!chutePreviewTakes(boxes)) {
        shown.status.clear();
        shown.riseText.clear();
        return shown;
    }
    step([&] { discharge = single(Val(boxes.discharge)); });
    step([&] {
        shown.status = "Ancho canal rápida calculado(b): " + numText(suggestedChuteWidth(boxes, discharge));
    });
    step([&] { upstream.BottomWidth = single(Val(boxes.upstreamBottomWidth)); });
    step([&] { upstream.SideSlope = single(Val(boxes.upstreamSideSlope)); });
    step([&] { upstream.ManningN = single(Val(boxes.upstreamRoughness)); });
    step([&] { upstream.BedSlope = single(Val(boxes.upstreamBedSlope)); });
    step([&] {
        upstream.NormalDepth =
            SolveNormalDepth(discharge, upstream.BottomWidth, upstream.SideSlope, upstream.ManningN, upstream.BedSlope);
    });

    // Working values start at 0 on every run; a failed one stays 0 for the steps after it.
    const double Q = discharge;
    const double b = upstream.BottomWidth;
    const double z = upstream.SideSlope;
    const double yn = upstream.NormalDepth;
    double A = 0, T = 0, D = 0;
    step([&] { A = sectionArea(b, z, yn); });
    step([&] { upstream.Velocity = single(cdiv(Q, A)); });
    step([&] { T = sectionTopWidth(b, z, yn); });
    step([&] { D = cdiv(A, T); });
    step([&] { upstream.Froude = single(froudeNumber(upstream.Velocity, D)); });

    if (upstream.Froude > 1) {
        shown.controlSectionShown = false;
        shown.supercriticalWarning = kSupercriticalUpstreamWarning;
    } else if (upstream.Froude < 1) {
        shown.controlSectionShown = true;
        shown.supercriticalWarning.clear();
        const double V = upstream.Velocity;
        double E1 = 0, zc = 0, bc = 0;
        step([&] { E1 = finite(yn + velocityHead(V)); });
        step([&] { zc = Val(boxes.chuteSideSlope); });
        step([&] { bc = Val(boxes.chuteBottomWidth); });
        step([&] { control.Depth = SolveCriticalDepth(Q, bc, zc); });
        const double yc = control.Depth;
        double Ac = 0, Vc = 0, Ec = 0;
        step([&] { Ac = sectionArea(bc, zc, yc); });
        step([&] { Vc = cdiv(Q, Ac); });
        step([&] { Ec = finite(yc + velocityHead(Vc)); });
        step([&] { control.Rise = single(Round(E1 - Ec, 3)); });
        step([&] { shown.riseText = numText(Round(control.Rise, 3)); });
    }
    // A Froude number of exactly 1 leaves the control section as it was.
    return shown;
}

ControlSectionView dischargeChanged(const ChuteBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                    ControlSectionState& control, ControlSectionView shown)
{
    if (boxes.discharge.empty()) {
        shown.status.clear();
        return shown;
    }
    if (dischargeTaken(boxes.discharge))
        step([&] { discharge = single(Val(boxes.discharge)); });
    return updateControlSection(boxes, discharge, upstream, control, std::move(shown));
}

SuggestedChuteWidth suggestChuteWidth(const ChuteBoxes& boxes, float& discharge)
{
    SuggestedChuteWidth result;
    if (!dischargeTaken(boxes.discharge))
        result.status = std::string();
    else
        result.chuteBottomWidth = widthText(boxes, discharge, "", [&](float Q) { return suggestedChuteWidth(boxes, Q); });
    return result;
}

std::optional<std::string> suggestBasinWidth(const ChuteBoxes& boxes, float& discharge)
{
    if (!dischargeTaken(boxes.discharge))
        return std::nullopt;
    return widthText(boxes, discharge, "", basinWidth);
}

std::optional<std::string> chuteWidthHint(const ChuteBoxes& boxes, float& discharge)
{
    return widthText(boxes, discharge, "Ancho de canal de rápida calculado (b): ",
                     [&](float Q) { return suggestedChuteWidth(boxes, Q); });
}

std::optional<std::string> basinWidthHint(const ChuteBoxes& boxes, float& discharge)
{
    return widthText(boxes, discharge, "Ancho de poza calculado (B): ", basinWidth);
}

} // namespace torlena
