/*
 * Runs the channel calculator: calculateChannel checks the boxes of the chosen mode, then reads
 * them, solves for the section, critical or normal depth, and appends rounded results as
 * box-and-text pairs to a ChannelOutput along with a sketch of the section. A refused box sets
 * failed with its message; a CalcError during the calculation sets failed with the generic
 * calculator message, keeping the boxes written before it. The critical and normal modes also
 * store the discharge, rounded to single, in the shared DesignState.
 */
#include "app/normal_critical.h"

#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/input_check.h"
#include "app/numtext.h"

namespace torlena {

const char* const kCalculatorFailureMessage = "Ingreso de datos incorrectos";

// The pointer refers into output.boxes and stays valid only until that vector changes; null when
// the box was never written.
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
    // The pair is appended, so a later write to the same box supersedes an earlier one.
    output.boxes.push_back({box, numText(Round(value, decimals))});
}

ChannelModeLayout channelModeLayout(ChannelMode mode)
{
    // Each mode starts from the layout's defaults and changes only labels and hidden boxes: the
    // parameters mode hides Text4, Text5, Text8, Text10, Text11, Text13 and Text14, the critical
    // mode Text4, Text5, Text11 and Text14, the normal mode none.
    ChannelModeLayout layout;
    switch (mode) {
    case ChannelMode::Parameters:
        layout.Label1 = "Tirante (m):";
        layout.Label6 = "Radio hidráulico (m):";
        layout.Label7 = "Perímetro Mojado (m):";
        layout.showText4Text5 = false;
        layout.showText8 = false;
        layout.showText10Text13 = false;
        layout.showText11Text14 = false;
        break;
    case ChannelMode::CriticalDepth:
        layout.Label1 = "Caudal (m³/s):";
        layout.Label6 = "Tirante Crítico (m):";
        layout.Label7 = "Altura de velocidad (m):";
        layout.Label8 = "Perímetro Mojado(m):";
        layout.showText4Text5 = false;
        layout.showText11Text14 = false;
        break;
    case ChannelMode::NormalDepth:
        layout.Label1 = "Caudal (m³/s):";
        layout.Label6 = "Tirante Crítico (m):";
        layout.Label7 = "Altura de velocidad (m):";
        layout.Label8 = "Número de Froude:";
        break;
    }
    return layout;
}

const std::vector<std::string>& channelResultBoxes()
{
    // Built once on first call: the nine result boxes Text6 to Text14.
    static const std::vector<std::string> boxes = {"Text6",  "Text7",  "Text8",  "Text9", "Text10",
                                                   "Text11", "Text12", "Text13", "Text14"};
    return boxes;
}

SectionSketch SECANAL(double ya, double yb, double b, double z)
{
    // h, 1.2 times the deeper level, sets the bank height, the berms (h/2) and the margins (h/3).
    // With ya = 1, yb = 0, b = 2, z = 1: h = 1.2, halfWidth = 1 + 1.2 + 0.6 + 0.4 = 3.2, top =
    // 2.8, bottom = −0.4.
    const double h = finite(1.2 * MaxOf(ya, yb));
    const double halfWidth = finite(b / 2 + z * h + h / 2 + h / 3);
    SectionSketch s;
    s.left = -halfWidth;
    s.top = finite(2 * h + h / 3);
    s.right = halfWidth;
    // Both depths 0 make h 0 and top equal to bottom, which the check below refuses.
    s.bottom = -h / 3;
    // A picture scaled onto no width or no height has no pixels per metre.
    if (s.top == s.bottom || s.left == s.right)
        throw CalcError(Fault::DivisionByZero);

    // The axis stops h/6 short of the frame's bottom and top.
    s.axis = {{0, -h / 6}, {0, 2 * h + h / 6}};
    const double waterA = finite(b / 2 + z * ya);
    const double waterB = finite(b / 2 + z * yb);
    // Each level is a surface line as wide as the water at that depth.
    s.levelA = {{-waterA, ya}, {waterA, ya}};
    s.levelB = {{-waterB, yb}, {waterB, yb}};
    const double slopeTop = finite(b / 2 + z * h);
    // Six points from left berm to right berm: each berm is h/2 wide at bank height h, and the
    // slopes meet the bottom at ±b/2.
    s.banks = {SketchPoint{-slopeTop - h / 2, h}, SketchPoint{-slopeTop, h}, SketchPoint{-b / 2, 0},
               SketchPoint{b / 2, 0},             SketchPoint{slopeTop, h},  SketchPoint{slopeTop + h / 2, h}};
    return s;
}

namespace {

// Area, top width, wetted perimeter and hydraulic radius A/P at one depth.
struct Section {
    double A, T, P, R;
};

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
    // Text1 holds a depth here, not a discharge; the sketch's second level lies on the bottom.
    const double y = Val(in.Text1);
    const double z = Val(in.Text2);
    const double b = Val(in.Text3);
    out.sketchCleared = true;
    out.sketch = SECANAL(y, 0, b, z);
    const Section s = sectionAt(b, z, y);
    showRounded(out, "Text6", s.R);
    showRounded(out, "Text7", s.P);
    showRounded(out, "Text9", s.T);
    showRounded(out, "Text12", s.A);
}

void criticalMode(const ChannelInputs& in, DesignState& state, ChannelOutput& out)
{
    // The discharge is stored in single precision before any solve and Q is read back from it, so
    // the calculation uses the rounded value, and the state keeps it even when the solve then
    // fails.
    state.Discharge = single(Val(in.Text1));
    const double z = Val(in.Text2);
    const double b = Val(in.Text3);
    const double Q = state.Discharge;
    const float yc = SolveCriticalDepth(Q, b, z);
    out.sketchCleared = true;
    out.sketch = SECANAL(yc, yc, b, z);
    const Section s = sectionAt(b, z, yc);
    const double V = cdiv(Q, s.A);
    const double hv = velocityHead(V);
    showRounded(out, "Text6", yc);
    showRounded(out, "Text7", hv);
    showRounded(out, "Text8", s.P);
    showRounded(out, "Text9", s.T);
    showRounded(out, "Text10", s.R);
    showRounded(out, "Text12", s.A);
    showRounded(out, "Text13", V);
}

void normalMode(const ChannelInputs& in, DesignState& state, ChannelOutput& out)
{
    state.Discharge = single(Val(in.Text1));
    const double z = Val(in.Text2);
    const double b = Val(in.Text3);
    const double n = Val(in.Text4);
    const double S = Val(in.Text5);
    const double Q = state.Discharge;

    const float yn = SolveNormalDepth(Q, b, z, n, S);
    const Section s = sectionAt(b, z, yn);
    const double V = cdiv(Q, s.A);
    const double hv = velocityHead(V);
    const double F = froudeNumber(V, s.A, s.T);
    showRounded(out, "Text7", hv);
    showRounded(out, "Text8", F);
    showRounded(out, "Text9", s.T);
    showRounded(out, "Text10", s.R);
    showRounded(out, "Text11", yn);
    showRounded(out, "Text12", s.A);
    showRounded(out, "Text13", V);

    // Critical depth, and the slope at which it would be the normal depth.
    const float yc = SolveCriticalDepth(Q, b, z);
    const Section c = sectionAt(b, z, yc);
    const double Vc = cdiv(Q, c.A);
    // Manning's V = R^(2/3)·√S/n solved for S at the critical section gives the critical slope,
    // shown with 5 decimals.
    const double Sc = cpow(cdiv(Vc * n, cpow(c.R, 2.0 / 3.0)), 2);
    showRounded(out, "Text6", yc);
    showRounded(out, "Text14", Sc, 5);

    // The sketch is set after both solves, so a failure in either leaves it unset.
    out.sketchCleared = true;
    out.sketch = SECANAL(yn, yc, b, z);
}

// What the boxes of the mode must hold. A depth of 0, and a slope of 0 in the normal
// mode, stop in the calculation itself with the calculator's own message.
std::optional<std::string> checkChannelInputs(ChannelMode mode, const ChannelInputs& in)
{
    using R = BoxRule;
    // The parameters mode reads no discharge, so all three of its boxes take 0 and above.
    if (mode == ChannelMode::Parameters)
        return checkBoxes({{in.Text1, "Tirante (m)", R::ZeroOrMore},
                           {in.Text2, "Talud(Z)", R::ZeroOrMore},
                           {in.Text3, "Ancho de Base (m)", R::ZeroOrMore}},
                          kLargestTypedValue);
    std::vector<BoxCheck> checks = {{in.Text1, "Caudal (m³/s)", R::AboveZero},
                                    {in.Text2, "Talud(Z)", R::ZeroOrMore},
                                    {in.Text3, "Ancho de Base (m)", R::ZeroOrMore}};
    if (mode == ChannelMode::NormalDepth) {
        // Manning's n is capped at kLargestManningN through most; the slope may take any sign
        // here.
        checks.push_back({in.Text4, "n de Manning", R::AboveZero, kLargestManningN});
        checks.push_back({in.Text5, "Pendiente (m/m)", R::Number});
    }
    return checkBoxes(checks, kLargestTypedValue);
}

} // namespace

ChannelOutput calculateChannel(ChannelMode mode, const ChannelInputs& inputs, DesignState& state)
{
    ChannelOutput out;
    // Checks run before any box is read, so a refused form leaves the state unchanged and writes
    // no boxes.
    if (std::optional<std::string> wrong = checkChannelInputs(mode, inputs)) {
        out.failed = true;
        out.message = *wrong;
        return out;
    }
    try {
        switch (mode) {
        case ChannelMode::Parameters: parametersMode(inputs, out); break;
        case ChannelMode::CriticalDepth: criticalMode(inputs, state, out); break;
        case ChannelMode::NormalDepth: normalMode(inputs, state, out); break;
        }
    } catch (const CalcError&) {
        out.failed = true;
        out.message = kCalculatorFailureMessage;
    }
    return out;
}

} // namespace torlena
