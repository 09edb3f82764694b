/*
 * Runs the normal- and critical-depth channel calculator without its window, and supplies helpers
 * other calculators share. calculateChannel checks the typed boxes for the chosen mode, then runs
 * one of three mode functions. Each mode reads the texts, computes the section at a depth, appends
 * rounded results to the output's box list and sets a section sketch. A CalcError during the
 * computation becomes kCalculatorFailureMessage. showRounded and writtenText write and read that
 * box list, in which a later entry for a box overrides an earlier one; channelModeLayout gives
 * each mode's captions and visibility.
 */
#include "calculators/normal_critical.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

const char* const kCalculatorFailureMessage = "Ingreso de datos incorrectos";

namespace {
// The window's result boxes, by what they show; the captions of the first three change
// with the mode (channelModeLayout).
namespace box {
constexpr const char* criticalDepthOrRadius = "Text6";
constexpr const char* velocityHeadOrPerimeter = "Text7";
constexpr const char* perimeterOrFroude = "Text8";
constexpr const char* topWidth = "Text9";
constexpr const char* radius = "Text10";
constexpr const char* normalDepth = "Text11";
constexpr const char* area = "Text12";
constexpr const char* velocity = "Text13";
constexpr const char* criticalSlope = "Text14";
} // namespace box
} // namespace

const std::string* writtenText(const CalculatorOutput& output, const std::string& box)
{
    const std::string* found = nullptr;
    for (const auto& written : output.boxes)
        if (written.box == box)
            found = &written.text; // the last write is the one that shows
    return found;
}

void showRounded(CalculatorOutput& output, const char* box, double value, int decimals)
{
    // The value is rounded before it is formatted. Entries are always appended, never replaced.
    output.boxes.push_back({box, numText(Round(value, decimals))});
}

ChannelModeLayout channelModeLayout(ChannelMode mode)
{
    // Fields a mode does not set keep ChannelModeLayout's defaults; NormalDepth sets no visibility
    // flag at all.
    ChannelModeLayout layout;
    switch (mode) {
    case ChannelMode::Parameters:
        layout.dischargeOrDepthCaption = "Tirante (m):";
        layout.criticalDepthOrRadiusCaption = "Radio hidráulico (m):";
        layout.velocityHeadOrPerimeterCaption = "Perímetro Mojado (m):";
        layout.showRoughnessAndSlope = false;
        layout.showPerimeterOrFroude = false;
        layout.showRadiusAndVelocity = false;
        layout.showNormalDepthAndCriticalSlope = false;
        break;
    case ChannelMode::CriticalDepth:
        layout.dischargeOrDepthCaption = "Caudal (m³/s):";
        layout.criticalDepthOrRadiusCaption = "Tirante Crítico (m):";
        layout.velocityHeadOrPerimeterCaption = "Altura de velocidad (m):";
        layout.perimeterOrFroudeCaption = "Perímetro Mojado(m):";
        layout.showRoughnessAndSlope = false;
        layout.showNormalDepthAndCriticalSlope = false;
        break;
    case ChannelMode::NormalDepth:
        layout.dischargeOrDepthCaption = "Caudal (m³/s):";
        layout.criticalDepthOrRadiusCaption = "Tirante Crítico (m):";
        layout.velocityHeadOrPerimeterCaption = "Altura de velocidad (m):";
        layout.perimeterOrFroudeCaption = "Número de Froude:";
        break;
    }
    return layout;
}

const std::vector<std::string>& channelResultBoxes()
{
    // The vector is static, so the returned reference stays valid; it holds the nine result boxes,
    // Text6 to Text14.
    static const std::vector<std::string> boxes = {box::criticalDepthOrRadius,
                                                   box::velocityHeadOrPerimeter,
                                                   box::perimeterOrFroude,
                                                   box::topWidth,
                                                   box::radius,
                                                   box::normalDepth,
                                                   box::area,
                                                   box::velocity,
                                                   box::criticalSlope};
    return boxes;
}

SectionSketch sectionSketch(double ya, double yb, double b, double z)
{
    // h is 20% above the deeper depth, so both levels and the banks fit. For example, depths 1 and
    // 0.5 with b = 2 and z = 1 give h = 1.2, top 2.8, bottom −0.4 and half-width 1 + 1.2 + 0.6 +
    // 0.4 = 3.2.
    const double h = finite(1.2 * MaxOf(ya, yb));
    const double halfWidth = finite(b / 2 + z * h + h / 2 + h / 3);
    SectionSketch s;
    s.left = -halfWidth;
    s.top = finite(2 * h + h / 3);
    s.right = halfWidth;
    s.bottom = -h / 3;
    // A picture scaled onto no width or no height has no pixels per metre.
    if (s.top == s.bottom || s.left == s.right)
        throw CalcError(Fault::DivisionByZero);

    // The axis overshoots both the bed and the bank height of 2h by h/6.
    s.axis = {{0, -h / 6}, {0, 2 * h + h / 6}};
    const double waterA = finite(b / 2 + z * ya);
    const double waterB = finite(b / 2 + z * yb);
    // Each level line spans the water surface at that depth, b/2 + z·y on either side of the axis.
    s.levelA = {{-waterA, ya}, {waterA, ya}};
    s.levelB = {{-waterB, yb}, {waterB, yb}};
    const double slopeTop = finite(b / 2 + z * h);
    // The banks run from a level berm h/2 wide at height h, down the side slope to the bed, and
    // back up to the matching berm on the right.
    s.banks = {SketchPoint{-slopeTop - h / 2, h}, SketchPoint{-slopeTop, h}, SketchPoint{-b / 2, 0},
               SketchPoint{b / 2, 0},             SketchPoint{slopeTop, h},  SketchPoint{slopeTop + h / 2, h}};
    return s;
}

namespace {

struct Section {
    double A, T, P, R;
};

// Gathers area, top width, wetted perimeter and hydraulic radius at one depth, so every mode
// computes them the same way.
Section sectionAt(double b, double z, double y)
{
    Section s;
    s.A = sectionArea(b, z, y);
    s.T = sectionTopWidth(b, z, y);
    s.P = sectionPerimeter(b, z, y);
    s.R = cdiv(s.A, s.P);
    return s;
}

void parametersMode(const ChannelInputs& in, ChannelOutput& out)
{
    const double y = Val(in.dischargeOrDepth);
    const double z = Val(in.sideSlope);
    const double b = Val(in.bottomWidth);
    // The second level is 0 here, so the sketch shows the typed depth over the bed. Text6 and
    // Text7 hold radius and perimeter in this mode.
    out.sketchCleared = true;
    out.sketch = sectionSketch(y, 0, b, z);
    const Section s = sectionAt(b, z, y);
    showRounded(out, box::criticalDepthOrRadius, s.R);
    showRounded(out, box::velocityHeadOrPerimeter, s.P);
    showRounded(out, box::topWidth, s.T);
    showRounded(out, box::area, s.A);
}

void criticalMode(const ChannelInputs& in, float& discharge, ChannelOutput& out)
{
    // The discharge is stored, in single precision, into the caller's float before solving, so it
    // is kept even if the solve then fails.
    discharge = single(Val(in.dischargeOrDepth));
    const double z = Val(in.sideSlope);
    const double b = Val(in.bottomWidth);
    const double Q = discharge;
    const float yc = SolveCriticalDepth(Q, b, z);
    out.sketchCleared = true;
    out.sketch = sectionSketch(yc, yc, b, z);
    const Section s = sectionAt(b, z, yc);
    const double V = cdiv(Q, s.A);
    const double hv = velocityHead(V);
    showRounded(out, box::criticalDepthOrRadius, yc);
    showRounded(out, box::velocityHeadOrPerimeter, hv);
    showRounded(out, box::perimeterOrFroude, s.P);
    showRounded(out, box::topWidth, s.T);
    showRounded(out, box::radius, s.R);
    showRounded(out, box::area, s.A);
    showRounded(out, box::velocity, V);
}

void normalMode(const ChannelInputs& in, float& discharge, ChannelOutput& out)
{
    discharge = single(Val(in.dischargeOrDepth));
    const double z = Val(in.sideSlope);
    const double b = Val(in.bottomWidth);
    const double n = Val(in.roughness);
    const double S = Val(in.bedSlope);
    const double Q = discharge;

    // The normal-depth boxes are written first; Text6 and Text14 follow after a second solve, for
    // the critical depth.
    const float yn = SolveNormalDepth(Q, b, z, n, S);
    const Section s = sectionAt(b, z, yn);
    const double V = cdiv(Q, s.A);
    const double hv = velocityHead(V);
    const double F = froudeNumber(V, s.A, s.T);
    showRounded(out, box::velocityHeadOrPerimeter, hv);
    showRounded(out, box::perimeterOrFroude, F);
    showRounded(out, box::topWidth, s.T);
    showRounded(out, box::radius, s.R);
    showRounded(out, box::normalDepth, yn);
    showRounded(out, box::area, s.A);
    showRounded(out, box::velocity, V);

    // Critical depth, and the slope at which it would be the normal depth.
    const float yc = SolveCriticalDepth(Q, b, z);
    const Section c = sectionAt(b, z, yc);
    const double Vc = cdiv(Q, c.A);
    // Manning's equation solved for slope at the critical depth: Sc = (Vc·n / Rc^(2/3))², shown to
    // five decimals.
    const double Sc = cpow(cdiv(Vc * n, cpow(c.R, 2.0 / 3.0)), 2);
    showRounded(out, box::criticalDepthOrRadius, yc);
    showRounded(out, box::criticalSlope, Sc, 5);

    // The sketch is set last, so a failure in either solve leaves it unset. Its two levels are the
    // normal and the critical depth.
    out.sketchCleared = true;
    out.sketch = sectionSketch(yn, yc, b, z);
}

// What the boxes of the mode must hold. A depth of 0, and a slope of 0 in the normal
// mode, stop in the calculation itself with the calculator's own message.
std::optional<std::string> checkChannelInputs(ChannelMode mode, const ChannelInputs& in)
{
    using R = BoxRule;
    // In this mode the first box holds a depth, so it only needs to be zero or more, with no
    // discharge limits.
    if (mode == ChannelMode::Parameters)
        return checkBoxes({{in.dischargeOrDepth, "Tirante (m)", R::ZeroOrMore},
                           {in.sideSlope, "Talud(Z)", R::ZeroOrMore, kLargestSideSlope},
                           {in.bottomWidth, "Ancho de Base (m)", R::ZeroOrMore}},
                          kLargestTypedValue);
    std::vector<BoxCheck> checks = {{in.dischargeOrDepth, "Caudal (m³/s)", R::AboveZero, kLargestDischarge,
                                     kLeastDischarge},
                                    {in.sideSlope, "Talud(Z)", R::ZeroOrMore, kLargestSideSlope},
                                    {in.bottomWidth, "Ancho de Base (m)", R::ZeroOrMore}};
    if (mode == ChannelMode::NormalDepth) {
        checks.push_back({in.roughness, "n de Manning", R::AboveZero, kLargestManningN, kLeastManningN});
        // At first the bed slope is only required to be a number, of any sign.
        checks.push_back({in.bedSlope, "Pendiente (m/m)", R::Number});
    }
    if (std::optional<std::string> wrong = checkBoxes(checks, kLargestTypedValue))
        return wrong;
    // A rising or level bed keeps the calculator's own message; a falling one lies within a
    // canal's slopes.
    if (mode == ChannelMode::NormalDepth && Val(in.bedSlope) > 0)
        return checkBoxes({{in.bedSlope, "Pendiente (m/m)", R::AboveZero, kLargestBedSlope, kLeastBedSlope}});
    return std::nullopt;
}

} // namespace

ChannelOutput calculateChannel(ChannelMode mode, const ChannelInputs& inputs, float& discharge)
{
    ChannelOutput out;
    // Failed checks return before any mode runs, so discharge is left as it was.
    if (std::optional<std::string> wrong = checkChannelInputs(mode, inputs)) {
        out.failed = true;
        out.message = *wrong;
        return out;
    }
    try {
        switch (mode) {
        case ChannelMode::Parameters: parametersMode(inputs, out); break;
        case ChannelMode::CriticalDepth: criticalMode(inputs, discharge, out); break;
        case ChannelMode::NormalDepth: normalMode(inputs, discharge, out); break;
        }
    } catch (const CalcError&) {
        out.failed = true;
        out.message = kCalculatorFailureMessage;
    }
    return out;
}

} // namespace torlena
