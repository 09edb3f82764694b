#include "design/vertical_drop/vertical_drop_control.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "design/frame/canal_preview.h"
#include "design/frame/design_input_check.h"
#include "design/vertical_drop/vertical_drop_input_check.h"
#include "hydraulics/hydraulics.h"

namespace torlena::vertical {

const char* const kSupercriticalWarning = "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA";
const char* const kBasinWidthHint = "Ancho de poza calculado(B): ";

namespace {

bool anyCanalBoxEmpty(const VerticalDropBoxes& boxes)
{
    return boxes.discharge.empty() || boxes.upstreamBottomWidth.empty() || boxes.upstreamSideSlope.empty() ||
           boxes.upstreamRoughness.empty() || boxes.upstreamBedSlope.empty();
}

bool allCanalBoxesEmpty(const VerticalDropBoxes& boxes)
{
    return boxes.discharge.empty() && boxes.upstreamBottomWidth.empty() && boxes.upstreamSideSlope.empty() &&
           boxes.upstreamRoughness.empty() && boxes.upstreamBedSlope.empty();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the whole text is one number (blanks around it allowed; a lone decimal
// comma as Val reads it): "12abc" or "1,000.5" are not, although their leading part
// reads as a number.
bool isNumberText(const std::string& typed)
{
    const std::string text = withDecimalPoint(typed);
    size_t i = 0;
    const size_t n = text.size();
    auto blanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    blanks();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i == n || !isDigit(text[i]))
            return false;
        while (i < n && isDigit(text[i]))
            ++i;
    }
    blanks();
    return i == n;
}

// A basin width the preview can work with: a number other than 0.
bool widthGiven(const std::string& text)
{
    try {
        return isNumberText(text) && Val(text) != 0;
    } catch (const CalcError&) {
        return false; // too large to read: treated like no number
    }
}

// Whether "OK" takes what the preview reads that is typed: the discharge, the upstream
// canal and the pool's width.
bool previewTakesTheBoxes(const VerticalDropBoxes& boxes)
{
    return upstreamPreviewTakes(
        boxes.discharge, {boxes.upstreamBottomWidth, boxes.upstreamSideSlope, boxes.upstreamRoughness,
                          boxes.upstreamBedSlope},
        "Pendiente(S)", {poolWidthCheck(boxes.basinWidth)});
}

// The upstream flow of the canal boxes and the suggested basin width. Each step that
// fails is skipped; the values of one run start at 0.
struct UpstreamFlow {
    double A = 0;          // flow area at normal depth
    double E = 0;          // specific energy
    double Bs = 0;         // suggested basin width
    bool complete = false; // every step went through
};

UpstreamFlow upstreamFlow(const VerticalDropBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                          bool withWidth)
{
    UpstreamFlow f;
    bool ok = skipOnFailure([&] { discharge = single(Val(boxes.discharge)); });
    ok &= readUpstreamCanal(
        {boxes.upstreamBottomWidth, boxes.upstreamSideSlope, boxes.upstreamRoughness, boxes.upstreamBedSlope},
        discharge, upstream);
    const double yn = upstream.NormalDepth;
    ok &= skipOnFailure([&] { f.A = sectionArea(upstream.BottomWidth, upstream.SideSlope, yn); });
    ok &= skipOnFailure([&] { upstream.Velocity = single(cdiv(discharge, f.A)); });
    if (withWidth) {
        const double V = upstream.Velocity;
        double qs = 0;
        ok &= skipOnFailure([&] { f.E = finite(yn + velocityHead(V)); });
        ok &= skipOnFailure([&] { qs = controlSectionUnitDischarge(f.E); });
        ok &= skipOnFailure([&] { f.Bs = cdiv(discharge, qs); });
    }
    f.complete = ok;
    return f;
}

} // namespace

ControlPreview updateControlSection(const VerticalDropBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                    ControlSectionState& control, ControlPreview view)
{
    if (allCanalBoxesEmpty(boxes) || !widthGiven(boxes.basinWidth) || !previewTakesTheBoxes(boxes)) {
        view.status.clear();
        view.riseText.clear();
        return view;
    }

    const UpstreamFlow up = upstreamFlow(boxes, discharge, upstream, true);
    skipOnFailure([&] { view.status = kBasinWidthHint + numText(Round(up.Bs, 3)); });

    const double b = upstream.BottomWidth;
    const double z = upstream.SideSlope;
    const double yn = upstream.NormalDepth;
    double T = 0, D = 0;
    skipOnFailure([&] { T = sectionTopWidth(b, z, yn); });
    skipOnFailure([&] { D = cdiv(up.A, T); });
    skipOnFailure([&] { upstream.Froude = single(froudeNumber(upstream.Velocity, D)); });

    if (upstream.Froude > 1) {
        // No control section: control.Depth, control.Rise and the rise shown stay as they were.
        view.controlSectionShown = false;
        view.supercriticalWarning = kSupercriticalWarning;
        return view;
    }
    if (!(upstream.Froude < 1))
        return view; // exactly critical: neither state

    view.controlSectionShown = true;
    view.supercriticalWarning.clear();
    const double Q = discharge;
    const double E1 = up.E;
    double B = 0, Vc = 0, Ec = 0, rise = 0;
    skipOnFailure([&] { B = Val(boxes.basinWidth); });
    // A rectangular section as wide as the basin.
    skipOnFailure([&] { control.Depth = SolveCriticalDepth(Q, B, 0); });
    const double yc = control.Depth;
    skipOnFailure([&] { Vc = cdiv(Q, B * yc); });
    skipOnFailure([&] { Ec = finite(yc + velocityHead(Vc)); });
    skipOnFailure([&] { rise = Round(E1 - Ec, 3); });
    view.riseText = numText(rise);
    skipOnFailure([&] { control.Rise = single(rise); });
    return view;
}

ControlPreview dischargeChanged(const VerticalDropBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                ControlSectionState& control, ControlPreview view)
{
    if (anyCanalBoxEmpty(boxes)) {
        view.status.clear();
        return view;
    }
    if (previewTakesTheBoxes(boxes))
        upstreamFlow(boxes, discharge, upstream, false);
    return updateControlSection(boxes, discharge, upstream, control, std::move(view));
}

std::optional<std::string> suggestBasinWidth(const VerticalDropBoxes& boxes, float& discharge,
                                             UpstreamCanalState& upstream)
{
    if (anyCanalBoxEmpty(boxes) || !previewTakesTheBoxes(boxes))
        return std::nullopt;
    const UpstreamFlow up = upstreamFlow(boxes, discharge, upstream, true);
    // A width worked out from a value that could not be refreshed would be stale: keep the box.
    if (!up.complete)
        return std::nullopt;
    try {
        return numText(Round(up.Bs, 3));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

} // namespace torlena::vertical
