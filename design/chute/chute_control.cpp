#include "design/chute/chute_control.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "design/chute/chute_input_check.h"
#include "design/frame/canal_preview.h"
#include "design/frame/design_input_check.h"
#include "hydraulics/bracket.h"
#include "hydraulics/chute_width.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>

namespace torlena {

const char* const kSupercriticalUpstreamWarning = "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA";

namespace {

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
    skipOnFailure([&] { discharge = single(Val(boxes.discharge)); });
    skipOnFailure([&] {
        shown.status = "Ancho canal rápida calculado(b): " + numText(suggestedChuteWidth(boxes, discharge));
    });
    readUpstreamCanal(
        {boxes.upstreamBottomWidth, boxes.upstreamSideSlope, boxes.upstreamRoughness, boxes.upstreamBedSlope},
        discharge, upstream);

    // Working values start at 0 on every run; a failed one stays 0 for the steps after it.
    const double Q = discharge;
    const double b = upstream.BottomWidth;
    const double z = upstream.SideSlope;
    const double yn = upstream.NormalDepth;
    double A = 0, T = 0, D = 0;
    skipOnFailure([&] { A = sectionArea(b, z, yn); });
    skipOnFailure([&] { upstream.Velocity = single(cdiv(Q, A)); });
    skipOnFailure([&] { T = sectionTopWidth(b, z, yn); });
    skipOnFailure([&] { D = cdiv(A, T); });
    skipOnFailure([&] { upstream.Froude = single(froudeNumber(upstream.Velocity, D)); });

    if (upstream.Froude > 1) {
        shown.controlSectionShown = false;
        shown.supercriticalWarning = kSupercriticalUpstreamWarning;
    } else if (upstream.Froude < 1) {
        shown.controlSectionShown = true;
        shown.supercriticalWarning.clear();
        const double V = upstream.Velocity;
        double E1 = 0, zc = 0, bc = 0;
        skipOnFailure([&] { E1 = finite(yn + velocityHead(V)); });
        skipOnFailure([&] { zc = Val(boxes.chuteSideSlope); });
        skipOnFailure([&] { bc = Val(boxes.chuteBottomWidth); });
        skipOnFailure([&] { control.Depth = SolveCriticalDepth(Q, bc, zc); });
        const double yc = control.Depth;
        double Ac = 0, Vc = 0, Ec = 0;
        skipOnFailure([&] { Ac = sectionArea(bc, zc, yc); });
        skipOnFailure([&] { Vc = cdiv(Q, Ac); });
        skipOnFailure([&] { Ec = finite(yc + velocityHead(Vc)); });
        skipOnFailure([&] { control.Rise = single(Round(E1 - Ec, 3)); });
        skipOnFailure([&] { shown.riseText = numText(Round(control.Rise, 3)); });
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
        skipOnFailure([&] { discharge = single(Val(boxes.discharge)); });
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
