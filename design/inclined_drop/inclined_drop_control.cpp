/*
 * Drives the live preview of the approach flow and the control section. updateControlSection reads
 * the discharge and upstream canal boxes and derives the flow area, velocity, top width, hydraulic
 * depth and Froude number. From the Froude number it chooses the sketch variant, and for a
 * subcritical approach it computes the rise as upstream energy minus critical energy at the
 * basin's width. dischargeChanged and suggestBasinWidth first set the width hint or width text.
 * The discharge, upstream and control state are written through references, while the view is
 * taken by value and handed back changed.
 */
#include "design/inclined_drop/inclined_drop_control.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "design/frame/canal_preview.h"
#include "design/frame/design_input_check.h"
#include "design/inclined_drop/inclined_drop_input_check.h"
#include "hydraulics/hydraulics.h"

namespace torlena::inclined {

const char* const kSupercriticalWarning = "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA";
const char* const kBasinWidthHint = "Ancho de poza calculado (B): ";

// Rebuilt on each call: the 11 control-section elements, all sharing one flag, then Line43 last
// with its own flag.
std::vector<std::pair<std::string, bool>> ControlPreview::sketchVisibility() const
{
    std::vector<std::pair<std::string, bool>> list;
    for (const char* name : kControlSectionElements)
        list.emplace_back(name, controlElementsVisible);
    list.emplace_back("Line43", levelBedLineVisible);
    return list;
}

bool ControlPreview::elementVisible(const std::string& name) const
{
    // A linear search over those 12 entries; the first match decides.
    for (const auto& [element, visible] : sketchVisibility())
        if (element == name)
            return visible;
    return false;
}

void applySupercriticalApproach(ControlPreview& view)
{
    // The two variants set opposite values for each of the same four fields, so applying either
    // one fully replaces the other.
    view.controlSectionShown = false;
    view.supercriticalWarning = kSupercriticalWarning;
    view.controlElementsVisible = false;
    view.levelBedLineVisible = true;
}

void applySubcriticalApproach(ControlPreview& view)
{
    view.controlSectionShown = true;
    view.supercriticalWarning.clear();
    view.controlElementsVisible = true;
    view.levelBedLineVisible = false;
}

double suggestedBasinWidth(double discharge)
{
    // A CalcError from stillingBasinWidth passes through to the caller; dischargeChanged and
    // suggestBasinWidth catch it.
    return Round(stillingBasinWidth(discharge), 3);
}

ControlPreview updateControlSection(const InclinedDropBoxes& boxes, bool supercriticalMode, float& discharge,
                                    UpstreamCanalState& upstream, ControlSectionState& control, ControlPreview view)
{
    if (boxes.discharge.empty() || boxes.upstreamBottomWidth.empty() || boxes.upstreamSideSlope.empty() ||
        boxes.upstreamRoughness.empty() || boxes.upstreamBedSlope.empty() || !inclinedPreviewCanalTakes(boxes)) {
        // An empty box, or a text "OK" would refuse: nothing to show.
        view.status.clear();
        view.riseText.clear();
        return view;
    }

    // If Val or single fails, `discharge` keeps its previous value and the steps below use that.
    skipOnFailure([&] { discharge = single(Val(boxes.discharge)); });
    skipOnFailure([&] { view.status = kBasinWidthHint + numText(suggestedBasinWidth(discharge)); });
    // Writes the four canal values and upstream.NormalDepth, which the steps below read.
    readUpstreamCanal(
        {boxes.upstreamBottomWidth, boxes.upstreamSideSlope, boxes.upstreamRoughness, boxes.upstreamBedSlope},
        discharge, upstream);

    // Local values of one run: a step that fails leaves them at 0.
    const double Q = discharge;
    const double b = upstream.BottomWidth;
    const double Z = upstream.SideSlope;
    const double yn = upstream.NormalDepth;
    // Start at 0 so that a failed step leaves 0 behind, not a stale value, for the later steps
    // that read it.
    double A = 0, V = 0, T = 0, D = 0;
    skipOnFailure([&] { A = sectionArea(b, Z, yn); });
    skipOnFailure([&] { V = cdiv(Q, A); });
    skipOnFailure([&] { T = sectionTopWidth(b, Z, yn); });
    // D is the hydraulic depth A/T, which the Froude number is taken on.
    skipOnFailure([&] { D = cdiv(A, T); });
    // On failure upstream.Froude keeps its previous value, so the variant below can follow an
    // earlier run.
    skipOnFailure([&] { upstream.Froude = single(froudeNumber(V, D)); });

    // In supercritical mode the sketch and rise stay as they are; only the hint and upstream flow
    // were refreshed.
    if (supercriticalMode)
        return view;
    if (upstream.Froude > 1) {
        // No control section: control.Depth, control.Rise and the rise shown stay as they were.
        applySupercriticalApproach(view);
        return view;
    }
    // A Froude number that is neither above nor below 1 leaves the sketch unchanged.
    if (!(upstream.Froude < 1))
        return view; // exactly critical: neither variant

    applySubcriticalApproach(view);
    // The subcritical variant is already applied here; only the rise is cleared while the basin
    // boxes are unusable.
    if (!inclinedPreviewBasinTakes(boxes)) {
        view.riseText.clear();
        return view;
    }
    // energyUp is yn plus the velocity head of the normal flow, and Ec is the same sum at critical
    // depth in the control section.
    double energyUp = 0, Zb = 0, B = 0, Ac = 0, Vc = 0, Ec = 0;
    skipOnFailure([&] { energyUp = finite(yn + velocityHead(V)); });
    skipOnFailure([&] { Zb = Val(boxes.basinSideSlope); });
    skipOnFailure([&] { B = Val(boxes.basinWidth); });
    // The control section has the basin's width and side slope.
    skipOnFailure([&] { control.Depth = SolveCriticalDepth(Q, B, Zb); });
    const double yc = control.Depth;
    skipOnFailure([&] { Ac = sectionArea(B, Zb, yc); });
    skipOnFailure([&] { Vc = cdiv(Q, Ac); });
    skipOnFailure([&] { Ec = finite(yc + velocityHead(Vc)); });
    // Two separate steps, so a failed text step does not block the stored rise. For example,
    // energyUp 1.2504 and Ec 0.9801 give 0.270; a negative value is shown as it comes.
    skipOnFailure([&] { view.riseText = numText(Round(energyUp - Ec, 3)); });
    skipOnFailure([&] { control.Rise = single(Round(energyUp - Ec, 3)); });
    return view;
}

ControlPreview dischargeChanged(const InclinedDropBoxes& boxes, bool supercriticalMode, float& discharge,
                                UpstreamCanalState& upstream, ControlSectionState& control, ControlPreview view)
{
    // A discharge that dischargeTaken refuses clears the hint. An empty box stops here, while any
    // other text still runs the update, whose own checks decide.
    if (!dischargeTaken(boxes.discharge)) {
        view.status.clear();
        if (boxes.discharge.empty())
            return view;
        return updateControlSection(boxes, supercriticalMode, discharge, upstream, control, std::move(view));
    }
    // Catching here clears the hint on failure; otherwise the update's hint step would fail the
    // same way and leave the stale hint.
    try {
        discharge = single(Val(boxes.discharge));
        view.status = kBasinWidthHint + numText(suggestedBasinWidth(discharge));
    } catch (const CalcError&) {
        // No width for this discharge (negative, or −10.11): no hint rather than a stale one.
        view.status.clear();
    }
    return updateControlSection(boxes, supercriticalMode, discharge, upstream, control, std::move(view));
}

std::optional<std::string> suggestBasinWidth(const InclinedDropBoxes& boxes, float& discharge)
{
    if (!dischargeTaken(boxes.discharge))
        return std::nullopt;
    try {
        discharge = single(Val(boxes.discharge));
        return numText(suggestedBasinWidth(discharge));
    } catch (const CalcError&) {
        return std::nullopt; // no width for this discharge: the box keeps its text
    }
}

} // namespace torlena::inclined
