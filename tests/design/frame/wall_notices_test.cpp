#include "app/design_state.h"
#include "app/numtext.h"
#include "app/parameters.h"
#include "basins/basin_grid.h"
#include "basins/basin_length.h"
#include "cadexport/inclined_drop_export_lists.h"
#include "design/chute/chute_calculation.h"
#include "design/frame/wall_notices.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_lines.h"
#include "drawing/drops/inclined_drop_water.h"
#include "hydraulics/crest_ramp_flow.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;
using ::testing::HasSubstr;

namespace {

const std::string kWindow = " de la ventana \"Bordo Libre - Transición- Tanque Amortiguador\" a por lo menos ";
const std::string kRaiseChuteFreeboard = "Aumente el Bordo libre \"En canal rápida:\"" + kWindow;
const std::string kRaiseBasinFreeboard = "Aumente el Bordo libre \"En poza de disipación:\"" + kWindow;
const std::string kRaiseRampFreeboard = "Aumente el Bordo libre \"En canal de rampa:\"" + kWindow;
const std::string kRaiseUpstreamFreeboard = "Aumente el Bordo libre \"En canal aguas arriba:\"" + kWindow;

// The basin wall's notice of a design, from the parts it reads.
std::optional<std::string> basinWallMessageOf(const DesignState& s, Structure structure)
{
    return basinWallMessage(s.Discharge, s.jump, s.basin, s.downstream, s.profile, structure);
}

// --- An independent reference, in double precision, from the hydraulics -------------

double areaOf(double b, double z, double y) { return (b + z * y) * y; }

// Manning's normal depth by halving a bracket.
double normalDepth(double Q, double b, double z, double n, double S)
{
    const auto flow = [&](double y) {
        const double A = areaOf(b, z, y);
        const double R = A / (b + 2 * y * std::sqrt(1 + z * z));
        return A * std::pow(R, 2.0 / 3.0) * std::sqrt(S) / n;
    };
    double low = 0, high = 50;
    for (int i = 0; i < 200; ++i)
        (flow((low + high) / 2) < Q ? low : high) = (low + high) / 2;
    return high;
}

double energyOf(double Q, double b, double z, double y)
{
    const double V = Q / areaOf(b, z, y);
    return y + V * V / 19.62;
}

// Critical depth: Q²/g = A³/T, by halving.
double criticalDepthOf(double Q, double b, double z)
{
    double low = 0, high = 50;
    for (int i = 0; i < 200; ++i) {
        const double y = (low + high) / 2;
        const double A = areaOf(b, z, y);
        (A * A * A / (b + 2 * z * y) < Q * Q / 9.81 ? low : high) = y;
    }
    return high;
}

// The subcritical depth of specific energy E, above the depth `from`.
double deepDepthAtEnergy(double Q, double b, double z, double E, double from)
{
    double low = from, high = E;
    for (int i = 0; i < 200; ++i)
        (energyOf(Q, b, z, (low + high) / 2) < E ? low : high) = (low + high) / 2;
    return high;
}

// The rectangular chute width whose critical energy 1.5·(q²/g)^(1/3) is E.
double rectangularWidthForCriticalEnergy(double Q, double E)
{
    const double yc = 2 * E / 3;
    return Q / std::sqrt(9.81 * yc * yc * yc);
}

// A wall of `depth` + `freeboard` as built: to the nearest 0.05 m, half-way to the even
// multiple.
double wallFor(double depth, double freeboard)
{
    const double steps = (depth + freeboard) / 0.05;
    double r = std::floor(steps);
    const double diff = steps - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2) != 0))
        r += 1;
    return r * 0.05;
}

// The least freeboard, in whole centimetres, whose wall over `depth` reaches `water`.
double leastFreeboard(double depth, double water)
{
    int cm = 0;
    while (wallFor(depth, cm / 100.0) < water - 1e-7)
        ++cm;
    return cm / 100.0;
}

std::string threeDecimals(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string metresText(double x) { return threeDecimals(x) + " m"; }

// The paragraphs of a completed calculation that start with `start`.
std::vector<std::string> startingWith(const std::vector<std::string>& texts, const std::string& start)
{
    std::vector<std::string> found;
    for (const std::string& t : texts)
        if (t.rfind(start, 0) == 0)
            found.push_back(t);
    return found;
}

const char* const kInletStart = "La sección de la rápida necesita ";
const char* const kChuteWallStart = "El agua sobrepasa el muro del canal de la rápida";
const char* const kChuteAirStart = "El tirante con ingreso de aire sobrepasa el muro del canal de la rápida";
const char* const kDesignWaterStart = "El agua de diseño en la poza, (1 + k)·Y2 = ";
const char* const kRampStart = "El agua sobrepasa el muro ";

// --- Designs run through their calculations ---------------------------------------------

struct Completed {
    bool completed = false;
    DesignState state;
    std::vector<std::string> texts; // every message, each notice on its own
    int noticeBoxes = 0;
    std::optional<std::string> correctedEntryRampSlope; // what the window then shows in its box
};

// The chute with the basin of grid row `basinType` chosen (0: none).
Completed runChute(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters = {}, int basinType = 0)
{
    Completed r;
    r.state.basin.Type.grid = gridBasinAtRow(basinType);
    FakeMessages messages;
    const ChuteOutcome outcome =
        calculateChute(boxes, basinDesignParameters, r.state, messages, {ControlSectionView{}, basinGridAtLoad()});
    r.completed = outcome.completed();
    r.texts = messages.paragraphs();
    r.noticeBoxes = static_cast<int>(messages.noticeBoxes.size());
    r.correctedEntryRampSlope = outcome.correctedEntryRampSlope;
    return r;
}

Completed runInclined(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters = {}, bool supercritical = false,
                int basinType = 1)
{
    Completed r;
    r.state.basin.Type.grid = gridBasinAtRow(basinType);
    FakeMessages messages;
    r.completed =
        inclined::calculateInclinedDrop(boxes, basinDesignParameters, supercritical, r.state, messages, inclined::InclinedDropDisplay{})
            .completed;
    r.texts = messages.paragraphs();
    r.noticeBoxes = static_cast<int>(messages.noticeBoxes.size());
    return r;
}

// --- The chute's inlet ----------------------------------------------------------------

// The reported canal (b 1.5, Z 1.5, n 0.014, S 0.0008, Q 3) brings E1 = yn + V²/2g.
double exampleCanalEnergy()
{
    const double yn = normalDepth(3, 1.5, 1.5, 0.014, 0.0008);
    return energyOf(3, 1.5, 1.5, yn);
}

// The least rectangular chute width, to the centimetre, that keeps the example canal's
// water at the inlet under its 1.05-m wall: the width whose critical energy is the canal's
// energy at a depth of 1.05 m.
double leastInletWidth()
{
    const double E = energyOf(3, 1.5, 1.5, 1.05);
    return std::ceil(rectangularWidthForCriticalEnergy(3, E) * 100) / 100;
}

TEST(ChuteInlet, ExampleCanalWouldStandAboveItsWall)
{
    // Chute 1.2 m wide: Ec = 1.5·(2.5²/9.81)^(1/3) = 1.2907, E1 = 0.9256: the floor misses
    // 0.365 m of rise; the canal rises to the depth of energy Ec (1.266 m), 0.216 m over
    // its 1.05-m wall. A chute 1.54 m wide keeps it at the wall; the wall itself holds it
    // from 1.30 m, the canal's yn + 0.44 rounded.
    const double E1 = exampleCanalEnergy();
    const double Ec = 1.5 * std::cbrt(2.5 * 2.5 / 9.81);
    const double depth = deepDepthAtEnergy(3, 1.5, 1.5, Ec, 0.84);
    const double yn = normalDepth(3, 1.5, 1.5, 0.014, 0.0008);
    ASSERT_EQ(threeDecimals(Ec - E1), "0.365");
    ASSERT_EQ(threeDecimals(depth), "1.266");
    ASSERT_EQ(threeDecimals(depth - 1.05), "0.216");
    ASSERT_EQ(threeDecimals(leastInletWidth()), "1.54");
    ASSERT_EQ(threeDecimals(leastFreeboard(yn, depth)), "0.44");

    const Completed r = runChute(torlena::testing::oneReachChute());
    ASSERT_TRUE(r.completed);
    EXPECT_FLOAT_EQ(r.state.control.Rise, 0); // values as before
    EXPECT_FLOAT_EQ(r.state.upstream.WallHeight, 1.05f);
    const std::vector<std::string> inlet = startingWith(r.texts, kInletStart);
    ASSERT_EQ(inlet.size(), 1u);
    // The window suggests another width for the same box, the least the canal feeds with
    // the control floor at its bed (see SuggestedWidthIsFed): the notice says what each
    // width achieves.
    const double fedWidth =
        std::ceil(rectangularWidthForCriticalEnergy(3, exampleCanalEnergy() + 0.0005) * 1000) / 1000;
    ASSERT_EQ(threeDecimals(fedWidth), "1.975");
    EXPECT_EQ(inlet[0], "La sección de la rápida necesita 0.365 m más de energía que la que trae el canal aguas "
                        "arriba: en la entrada el agua del canal subiría a un tirante de 1.266 m, 0.216 m sobre el "
                        "borde de su muro de 1.05 m. Aumente el Ancho de base(b) del canal de la rápida a por lo "
                        "menos 1.54 m, con el que el agua del canal queda bajo su muro, o el Bordo libre \"En canal "
                        "aguas arriba:\"" +
                            kWindow +
                            "0.44 m. Con el ancho que sugiere la ventana (Ancho canal rápida calculado(b): " +
                            threeDecimals(fedWidth) +
                            " m), la sección de control no necesita más energía que la que trae el canal: su piso "
                            "queda al nivel del fondo del canal o sobre él, y el agua del canal no sube en la "
                            "entrada.");
    EXPECT_EQ(inlet[0], torlena::testing::kExampleChuteInletMessage);
    // Told once the design is complete, after the request to choose a basin type.
    EXPECT_EQ(r.texts.back(), inlet[0]);
}

struct RemedyCase {
    const char* name;
    std::function<void(ChuteBoxes&, BasinDesignParameters&)> type;
    bool told;
};

class ChuteInletRemedy : public ::testing::TestWithParam<RemedyCase> {};

// Each value the inlet notice names, typed exactly, completes the design without it; a
// centimetre short keeps it.
TEST_P(ChuteInletRemedy, TypedValueCompletesWithoutTheNotice)
{
    ChuteBoxes boxes = torlena::testing::oneReachChute();
    BasinDesignParameters basinDesignParameters;
    GetParam().type(boxes, basinDesignParameters);
    const Completed r = runChute(boxes, basinDesignParameters);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(startingWith(r.texts, kInletStart).size(), GetParam().told ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Example, ChuteInletRemedy,
    ::testing::Values(
        RemedyCase{"LeastWidth",
                   [](ChuteBoxes &b, BasinDesignParameters &) { b.chuteBottomWidth = numText(leastInletWidth()); }, false},
        RemedyCase{
            "WidthShort",
            [](ChuteBoxes &b, BasinDesignParameters &) { b.chuteBottomWidth = numText(Round(leastInletWidth() - 0.01, 2)); },
            true},
        RemedyCase{"LeastFreeboard", [](ChuteBoxes &, BasinDesignParameters &f) { f.freeboardUpstream = "0.44"; }, false},
        RemedyCase{"FreeboardShort", [](ChuteBoxes &, BasinDesignParameters &f) { f.freeboardUpstream = "0.43"; }, true}),
    [](const ::testing::TestParamInfo<RemedyCase> &info) { return std::string(info.param.name); });

// The suggested chute width (status bar and button) is one the canal feeds: typed, the
// control floor gets a rise (none negative) and the inlet has no notice; a millimetre less
// is fed no more. The canal's least fed width: the rectangular width whose critical energy
// is E1 + 0.0005 (a rise of −0.0005 still rounds to 0), to the millimetre above.
TEST(ChuteInlet, SuggestedWidthIsFed)
{
    const double width = std::ceil(rectangularWidthForCriticalEnergy(3, exampleCanalEnergy() + 0.0005) * 1000) / 1000;
    ChuteBoxes boxes = torlena::testing::oneReachChute();
    DesignState preview;
    const SuggestedChuteWidth suggestion = suggestChuteWidth(boxes, preview.Discharge);
    ASSERT_EQ(suggestion.chuteBottomWidth, threeDecimals(width));

    boxes.chuteBottomWidth = *suggestion.chuteBottomWidth;
    const Completed typed = runChute(boxes);
    ASSERT_TRUE(typed.completed);
    EXPECT_GE(typed.state.control.Rise, 0.0f);
    EXPECT_TRUE(startingWith(typed.texts, kInletStart).empty());

    boxes.chuteBottomWidth = threeDecimals(width - 0.001);
    DesignState state;
    FakeMessages messages;
    const ChuteOutcome shortOne =
        calculateChute(boxes, BasinDesignParameters{}, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    EXPECT_EQ(shortOne.controlSection.riseText.rfind("-", 0), 0u) << shortOne.controlSection.riseText;
}

// The reported chute whose upstream freeboard is 0 (given with two reaches; one carries the
// same inlet): its wall (yn 0.418 m rounded down to 0.4 m) stands under the canal's own
// normal depth, so the canal's water stays under it only where it does not rise at all:
// with the width the window suggests, the least the canal feeds (the rectangular width whose critical energy is E1 + 0.0005, to the millimetre
// above). The least width to the centimetre lies above it: the notice names the suggested
// width first, as the one to type, and no greater one as the least.
TEST(ChuteInlet, SuggestedWidthThatWorksComesFirst)
{
    ChuteBoxes b = torlena::testing::oneReachChute();
    b.discharge = "0.82";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "1.52";
    b.upstreamSideSlope = b.downstreamSideSlope = "1";
    b.upstreamRoughness = b.downstreamRoughness = "0.014";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.001";
    b.chuteBottomWidth = "0.82";
    b.chuteRoughness = "0.014";
    b.slopeReach1 = "0.206";
    b.basinWidth = "1.05";
    b.chuteStartElevation = "101.67";
    b.trajectoryStartElevation = "100";
    b.outletElevation = "99.414";
    b.entryRampSlope = "3.8";
    b.submergencePercent = "9";
    BasinDesignParameters basinDesignParameters;
    basinDesignParameters.freeboardUpstream = "0.0";
    basinDesignParameters.freeboardSlopingChannel = "0.1";
    basinDesignParameters.freeboardBasin = "0.0";

    const double yn = normalDepth(0.82, 1.52, 1, 0.014, 0.001);
    const double E1 = energyOf(0.82, 1.52, 1, yn);
    const double fed = std::ceil(rectangularWidthForCriticalEnergy(0.82, E1 + 0.0005) * 1000) / 1000;
    ASSERT_EQ(threeDecimals(fed), "1.489");
    ASSERT_LT(wallFor(yn, 0), yn);

    const Completed r = runChute(b, basinDesignParameters);
    ASSERT_TRUE(r.completed);
    const std::vector<std::string> inlet = startingWith(r.texts, kInletStart);
    ASSERT_EQ(inlet.size(), 1u);
    const std::string suggestion = "Con el ancho que sugiere la ventana (Ancho canal rápida calculado(b): 1.489 m)";
    const std::string typeIt = "Aumente el Ancho de base(b) del canal de la rápida a ese ancho, o el Bordo libre";
    ASSERT_THAT(inlet[0], HasSubstr(suggestion));
    ASSERT_THAT(inlet[0], HasSubstr(typeIt));
    EXPECT_LT(inlet[0].find(suggestion), inlet[0].find(typeIt));
    EXPECT_THAT(inlet[0], ::testing::Not(HasSubstr("rápida a por lo menos")));
    // Typed, the suggestion completes without the notice.
    b.chuteBottomWidth = "1.489";
    EXPECT_TRUE(startingWith(runChute(b, basinDesignParameters).texts, kInletStart).empty());
}

// A depth a third of a millimetre over a wall stored in single precision (0.699999988,
// written 0.7): three decimals would write both 0.7. A rectangular canal 1 m wide carrying
// 1 m³/s at 0.6 m into a rectangular chute whose critical energy is that of 0.7003 m in
// the canal (Ec = 0.7003 + 1/(19.62·0.7003²); the width with yc = 2·Ec/3).
TEST(ChuteInlet, DepthApartFromItsWallAsWritten)
{
    const double depth = 0.7003;
    const double Ec = energyOf(1, 1, 0, depth);
    const double width = rectangularWidthForCriticalEnergy(1, Ec);
    DesignState s;
    s.Discharge = 1;
    s.upstream.BottomWidth = 1;
    s.upstream.SideSlope = 0;
    s.upstream.NormalDepth = 0.6f;
    s.upstream.WallHeight = 0.7f;
    const std::optional<std::string> told = chuteInletMessage(s.Discharge, s.upstream, energyOf(1, 1, 0, 0.6f), width, 0);
    ASSERT_TRUE(told);
    EXPECT_THAT(*told, HasSubstr("subiría a un tirante de 0.7003 m, 0.0003 m sobre el borde de su muro de 0.7 m."));
}

struct RiseCase {
    const char* name;
    double rise; // E1 − Ec the chute width is chosen for
    bool told;
};

class ChuteInletRise : public ::testing::TestWithParam<RiseCase> {};

TEST_P(ChuteInletRise, ToldOnlyWhereTheCanalWouldStandAboveItsWall)
{
    // A rectangular chute as wide as gives the rise asked for: b = Q/√(g·yc³), yc = 2·Ec/3.
    const RiseCase& c = GetParam();
    const double E1 = exampleCanalEnergy();
    const double width = rectangularWidthForCriticalEnergy(3, E1 - c.rise);
    ChuteBoxes boxes = torlena::testing::oneReachChute();
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", width);
    boxes.chuteBottomWidth = text;
    const Completed r = runChute(boxes);
    ASSERT_TRUE(r.completed);
    EXPECT_FLOAT_EQ(r.state.control.Rise, c.rise > 0 ? static_cast<float>(c.rise) : 0.0f);
    const std::vector<std::string> inlet = startingWith(r.texts, kInletStart);
    ASSERT_EQ(inlet.size(), c.told ? 1u : 0u);
    if (c.told) {
        const double depth = deepDepthAtEnergy(3, 1.5, 1.5, E1 - c.rise, 0.84);
        EXPECT_THAT(inlet[0], HasSubstr("necesita " + threeDecimals(-c.rise) + " m más"));
        EXPECT_THAT(inlet[0], HasSubstr("tirante de " + threeDecimals(depth) + " m, " +
                                        threeDecimals(depth - 1.05) + " m sobre el borde de su muro de 1.05 m"));
    }
}

// The canal's depth of energy E1 + 0.15 is 1.029 m, under its 1.05-m wall; of E1 + 0.2,
// 1.086 m, over it.
INSTANTIATE_TEST_SUITE_P(EitherSide, ChuteInletRise,
                         ::testing::Values(RiseCase{"JustPositive", 0.002, false},
                                           RiseCase{"JustNegative", -0.002, false},
                                           RiseCase{"UnderTheWall", -0.15, false}, RiseCase{"OverTheWall", -0.2, true}),
                         [](const ::testing::TestParamInfo<RiseCase> &info) { return std::string(info.param.name); });

// --- What the chute's notices name, typed back ------------------------------------------

// The kind of a message: its words before the first figure.
std::string kindOf(const std::string& text)
{
    return text.substr(0, text.find_first_of("0123456789"));
}

// Whether a design typed otherwise completes without the notice that starts with `start`
// and tells nothing of a kind the design `shown` did not.
bool completesClean(const Completed& typed, const Completed& shown, const std::string& start)
{
    if (!typed.completed || !startingWith(typed.texts, start).empty())
        return false;
    for (const std::string& text : typed.texts) {
        const bool said = std::any_of(shown.texts.begin(), shown.texts.end(),
                                      [&](const std::string& t) { return kindOf(t) == kindOf(text); });
        if (!said)
            return false;
    }
    return true;
}

struct InletCase {
    const char* name;
    std::function<void(ChuteBoxes&)> change; // from the example chute (its canal and rectangular chute)
    int basinType;
    double Q, chuteWidth;
    bool width, suggestion, suggestionFirst, freeboard; // what the notice names
};

class InletValues : public ::testing::TestWithParam<InletCase> {};

// The least chute width (to the centimetre), the width the window suggests (to the
// millimetre) and the least upstream freeboard (to the centimetre) that keep the canal's
// water at the inlet under its wall, by the reference: each is named only where the
// design with it typed (the entry ramp as the window then shows it) completes without the
// notice and tells nothing of a kind the design did not; one that does not is left out.
TEST_P(InletValues, NamedOnlyWhereTypedTheDesignCompletesClean)
{
    const InletCase& c = GetParam();
    ChuteBoxes boxes = torlena::testing::oneReachChute();
    c.change(boxes);
    const double yn = normalDepth(c.Q, 1.5, 1.5, 0.014, 0.0008);
    const double E1 = energyOf(c.Q, 1.5, 1.5, yn);
    const double Ec = 1.5 * std::cbrt(c.Q * c.Q / (9.81 * c.chuteWidth * c.chuteWidth));
    const double depth = deepDepthAtEnergy(c.Q, 1.5, 1.5, Ec, yn);
    const double wall = wallFor(yn, 0.20);
    const double width = std::ceil(rectangularWidthForCriticalEnergy(c.Q, energyOf(c.Q, 1.5, 1.5, wall)) * 100) / 100;
    const double suggested = std::ceil(rectangularWidthForCriticalEnergy(c.Q, E1 + 0.0005) * 1000) / 1000;
    const double freeboard = leastFreeboard(yn, depth);

    const Completed r = runChute(boxes, {}, c.basinType);
    ASSERT_TRUE(r.completed);
    const std::vector<std::string> inlet = startingWith(r.texts, kInletStart);
    ASSERT_EQ(inlet.size(), 1u);
    const std::string& told = inlet[0];
    const auto names = [&](const std::string& part) { return told.find(part) != std::string::npos; };
    EXPECT_TRUE(names("subiría a un tirante de " + metresText(depth) + ", ")) << told;
    EXPECT_EQ(names("de la rápida a por lo menos " + threeDecimals(width) + " m, con el que"), c.width) << told;
    EXPECT_EQ(names("(Ancho canal rápida calculado(b): " + threeDecimals(suggested) + " m)"), c.suggestion) << told;
    EXPECT_EQ(names("de la rápida a ese ancho"), c.suggestionFirst) << told;
    EXPECT_EQ(names("el Bordo libre \"En canal aguas arriba:\"" + kWindow + threeDecimals(freeboard) + " m."), c.freeboard)
        << told;
    EXPECT_EQ(names("Aumente"), c.width || c.suggestionFirst || c.freeboard) << told;

    ChuteBoxes shownBoxes = boxes;
    if (r.correctedEntryRampSlope)
        shownBoxes.entryRampSlope = *r.correctedEntryRampSlope;
    for (const double w : {width, suggested}) {
        SCOPED_TRACE("width " + threeDecimals(w));
        ChuteBoxes typed = shownBoxes;
        typed.chuteBottomWidth = threeDecimals(w);
        const bool named = w == width ? c.width : c.suggestion;
        EXPECT_EQ(completesClean(runChute(typed, {}, c.basinType), r, kInletStart), named);
    }
    BasinDesignParameters typed;
    typed.freeboardUpstream = threeDecimals(freeboard);
    EXPECT_EQ(completesClean(runChute(shownBoxes, typed, c.basinType), r, kInletStart), c.freeboard);
}

// The example chute names all three. On a gentler reach into a narrow rectangular basin
// (row 1) the suggested width slows the jet below F 4.5, where that basin is not feasible;
// with 6 m³/s through 0.6 m the least width narrows the jet below the 3.5-m basin's
// limit, and with 4 m³/s both widths ask a steeper entry ramp: the freeboard alone is
// named. 5,000 m³/s through 2 m would need an upstream freeboard of 109.56 m, more than
// the parameter window takes.
INSTANTIATE_TEST_SUITE_P(
    Designs, InletValues,
    ::testing::Values(
        InletCase{"Example", [](ChuteBoxes&) {}, 0, 3, 1.2, true, true, false, true},
        InletCase{"SuggestionNotFeasibleForTheBasin",
                  [](ChuteBoxes& b) {
                      b.slopeReach1 = "0.04";
                      b.outletElevation = "111.5";
                      b.basinWidth = "1.5";
                  },
                  1, 3, 1.2, true, false, false, true},
        InletCase{"LeastWidthBeyondTheBasinLimit",
                  [](ChuteBoxes& b) {
                      b.discharge = "6";
                      b.chuteBottomWidth = "0.6";
                      b.slopeReach1 = "0.04";
                      b.outletElevation = "110";
                      b.basinWidth = "3.5";
                  },
                  1, 6, 0.6, false, true, true, true},
        InletCase{"WidthsCorrectTheEntryRamp",
                  [](ChuteBoxes& b) {
                      b.discharge = "4";
                      b.chuteBottomWidth = "0.6";
                      b.slopeReach1 = "0.04";
                      b.outletElevation = "111.5";
                      b.basinWidth = "3.5";
                  },
                  0, 4, 0.6, false, false, false, true},
        InletCase{"FreeboardBeyondTheParameterWindow",
                  [](ChuteBoxes& b) {
                      b.discharge = "5000";
                      b.chuteBottomWidth = "2";
                      b.slopeReach1 = "0.8";
                      b.chuteStartElevation = "500";
                      b.outletElevation = "60";
                      b.basinWidth = "80";
                      b.entryRampSlope = "1.2";
                  },
                  0, 5000, 2, true, true, false, false}),
    [](const ::testing::TestParamInfo<InletCase>& info) { return std::string(info.param.name); });

// A value is named only once the design with it typed completes without the notice: where
// that run does not complete, or still finds the water over the wall, the notice names
// none. The two-reach example with 40 % submergence tells of the inlet, the chute's wall
// and the basin's; each value is asked of the run, from the one typed up.
TEST(ChuteNoticeValues, NamedOnlyAfterTheRunWithIt)
{
    ChuteBoxes boxes = torlena::testing::twoReachChute();
    boxes.submergencePercent = "40";
    boxes.downstreamBedSlope = "0.02";
    const BasinDesignParameters typed;
    const Completed r = runChute(boxes, typed);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(startingWith(r.texts, kInletStart).size(), 1u);
    ASSERT_EQ(startingWith(r.texts, kChuteAirStart).size(), 1u);
    ASSERT_EQ(startingWith(r.texts, kDesignWaterStart).size(), 1u);
    const DesignState& s = r.state;

    std::vector<std::pair<std::string BasinDesignParameters::*, double>> asked;
    std::vector<double> askedWidths;
    const TypedFreeboardRun incomplete = [&](std::string BasinDesignParameters::*box, double value) {
        asked.push_back({box, value});
        return std::optional<DesignState>();
    };
    const TypedChuteWidthRun incompleteWidth = [&](double width) {
        askedWidths.push_back(width);
        return std::optional<DesignState>();
    };
    // The design as it is, but for walls too low for any water: each wall's water stays
    // over it. (The suggested width is one the canal feeds: its water does not rise at
    // all, whatever the wall.)
    DesignState walled = s;
    walled.upstream.WallHeight = walled.chute.WallHeight = walled.basin.WallHeight = 0;
    const TypedFreeboardRun overTheWalls = [&](std::string BasinDesignParameters::*, double) {
        return std::optional<DesignState>(walled);
    };
    const TypedChuteWidthRun overTheWallsWidth = [&](double) { return std::optional<DesignState>(walled); };
    const auto told = [&](const TypedFreeboardRun& run, const TypedChuteWidthRun& widthRun) {
        const std::optional<std::string> inlet =
            chuteInletMessage(s.Discharge, s.upstream, exampleCanalEnergy(), 1.2, 0, typed.FreeboardUpstream(), run, widthRun);
        const std::optional<std::string> chute =
            chuteWallMessage(s.chute, s.control, s.profile, typed.FreeboardChute(), run);
        const std::optional<std::string> basin = basinWallMessage(s.Discharge, s.jump, s.basin, s.downstream, s.profile,
                                                                  Structure::Chute, false, typed.FreeboardBasin(), run);
        EXPECT_TRUE(inlet && chute && basin);
        return std::vector<std::string>{inlet.value_or(""), chute.value_or(""), basin.value_or("")};
    };
    for (const std::string& text : told(incomplete, incompleteWidth)) {
        EXPECT_THAT(text, ::testing::Not(HasSubstr("Aumente"))) << text;
        EXPECT_THAT(text, ::testing::Not(HasSubstr("Con el ancho que sugiere"))) << text;
    }
    for (const std::string& text : told(overTheWalls, overTheWallsWidth)) {
        EXPECT_THAT(text, ::testing::Not(HasSubstr("a por lo menos"))) << text;
    }
    // What was asked: the least width and the suggested one, each freeboard above the one
    // typed, in whole centimetres (the suggestion to the millimetre).
    ASSERT_EQ(askedWidths.size(), 2u);
    EXPECT_DOUBLE_EQ(askedWidths[0], 1.54);
    EXPECT_DOUBLE_EQ(askedWidths[1], 1.975);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].first, &BasinDesignParameters::freeboardUpstream);
    EXPECT_DOUBLE_EQ(asked[0].second, 0.44);
    EXPECT_EQ(asked[1].first, &BasinDesignParameters::freeboardSlopingChannel);
    EXPECT_DOUBLE_EQ(asked[1].second, 0.31);
    EXPECT_EQ(asked[2].first, &BasinDesignParameters::freeboardBasin);
    for (const auto& [box, value] : asked) {
        EXPECT_GT(value, Val(typed.*box));
        EXPECT_EQ(value, Round(value, 2));
    }
}

// --- The chute's walls ------------------------------------------------------------------

// The reported three-reach chute whose wall is sized from the depth at its end (0.511 m):
// the independent calculation beside the program has the depth 1.119 m at 5.29 m, 0.319 m
// over the 0.80-m wall.
ChuteBoxes sizedFromTheEndChute()
{
    ChuteBoxes b;
    b.discharge = "11.3";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "2.28";
    b.upstreamSideSlope = b.downstreamSideSlope = "1.5";
    b.upstreamRoughness = b.downstreamRoughness = "0.015";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.001";
    b.chuteBottomWidth = "1.82";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.014";
    b.reachCount = "3";
    b.slopeReach1 = "0.072";
    b.slopeReach2 = "0.143";
    b.slopeReach3 = "0.131";
    b.chuteStartElevation = "121.62";
    b.reach2StartElevation = "118.69";
    b.reach3StartElevation = "109.33";
    b.trajectoryStartElevation = "100";
    b.outletElevation = "99.147";
    b.basinWidth = "1.83";
    b.basinSideSlope = "0";
    b.entryRampSlope = "3.4";
    b.exitRampSlope = "1.5";
    b.startStation = "0";
    b.submergencePercent = "13";
    return b;
}

TEST(ChuteWalls, SizedFromTheEndIsToldWhereTheWaterStandsAbove)
{
    const Completed r = runChute(sizedFromTheEndChute());
    ASSERT_TRUE(r.completed);
    EXPECT_FLOAT_EQ(r.state.chute.WallHeight, 0.8f); // values unchanged
    EXPECT_NEAR(r.state.control.DropStartDepth, 0.511, 5e-4);
    const std::vector<std::string> wall =
        startingWith(r.texts, "El agua sobrepasa el muro del canal de la rápida (0.8 m): un tirante de ");
    ASSERT_EQ(wall.size(), 1u);
    // 300 rows, of which the table lists every 15th: 5.29 m (row 19) lies between rows 16
    // and 31.
    EXPECT_THAT(wall[0], HasSubstr("1.119 m a 5.29 m del inicio de la rápida (progresiva 0+005.29, entre las filas "));
    EXPECT_THAT(wall[0], HasSubstr(" de la tabla \"Perfil Hidráulico de la Rápida\"), 0.319 m por encima"));
    EXPECT_THAT(wall[0], HasSubstr(kRaiseChuteFreeboard));
}

// A rectangular chute 2 m wide with a 0.80-m wall, station 1000 at its start, its end at
// 20 m with a depth of 0.5 m, and one profile point `depth` deep at 10 m, flowing with
// Froude number `froude`. A point 1.5 m deep at 2 m lies in the taper, where the drawn
// wall still changes from the canal's height. The profile table lists both rows.
DesignState chuteWithPoint(double depth, double froude)
{
    DesignState s;
    s.chute.WallHeight = 0.8f;
    s.chute.BottomWidth = 2;
    s.chute.SideSlope = 0;
    s.profile.StartStation = 1000;
    s.profile.StructureLength = 20;
    s.control.DropStartDepth = 0.5f;
    s.control.DropStartVelocity = 2; // Froude 0.90
    s.chute.Profile.allocate(2, 5);
    s.chute.Profile(1, 1) = 2;
    s.chute.Profile(1, 2) = 1.5f;
    s.chute.Profile(1, 4) = 1;
    s.chute.Profile(2, 1) = 10;
    s.chute.Profile(2, 2) = static_cast<float>(depth);
    s.chute.Profile(2, 4) = static_cast<float>(froude * std::sqrt(9.81 * depth));
    return s;
}

struct ChuteWallCase {
    const char* name;
    double depth, froude;
    std::optional<std::string> message;
};

class ChuteWall : public ::testing::TestWithParam<ChuteWallCase> {};

TEST_P(ChuteWall, WaterOrAirEntrainedDepthAboveTheWallIsTold)
{
    const ChuteWallCase& c = GetParam();
    const DesignState s = chuteWithPoint(c.depth, c.froude);
    EXPECT_EQ(chuteWallMessage(s.chute, s.control, s.profile), c.message);
}

// By hand: the air-entrained depth is y up to F = 1.6, 0.906·y·e^(0.061·F) up to 8.2;
// at F = 3 that is 1.2008·0.906·y. The least wall (in 0.05 steps) that holds 0.81 or
// 0.816 is 0.85, which 0.5 m at the end of the chute reaches from a freeboard of 0.33 m
// (0.825 is a half-way quotient, which goes to the even 0.80).
INSTANTIATE_TEST_SUITE_P(
    EitherSide, ChuteWall,
    ::testing::Values(
        ChuteWallCase{"WaterJustBelow", 0.79, 1.2, std::nullopt},
        ChuteWallCase{"WaterJustAbove", 0.81, 1.2,
                      "El agua sobrepasa el muro del canal de la rápida (0.8 m): un tirante de 0.81 m a 10 m del "
                      "inicio de la rápida (progresiva 1+010.00), 0.01 m por encima; con ingreso de aire, 0.81 m, "
                      "0.01 m por encima. " +
                          kRaiseChuteFreeboard + "0.33 m."},
        // 0.906·0.7·e^0.183 = 0.7616: under the wall.
        ChuteWallCase{"AirJustBelow", 0.7, 3, std::nullopt},
        // 0.906·0.75·e^0.183 = 0.8159: 0.016 m over it, though the water is not.
        ChuteWallCase{"AirAbove", 0.75, 3,
                      "El tirante con ingreso de aire sobrepasa el muro del canal de la rápida (0.8 m): 0.816 m "
                      "a 10 m del inicio de la rápida (progresiva 1+010.00), 0.016 m por encima. " +
                          kRaiseChuteFreeboard + "0.33 m."}),
    [](const ::testing::TestParamInfo<ChuteWallCase>& info) { return std::string(info.param.name); });

struct FreeboardCase {
    const char* name;
    std::function<ChuteBoxes()> boxes;
    const char* start;   // of the notice
    double sizingDepth;  // the depth the wall is sized from (reference)
    double water;        // the highest water over the wall (reference)
};

class ChuteWallFreeboard : public ::testing::TestWithParam<FreeboardCase> {};

// The freeboard the notice names is the least (to the centimetre) whose rounded wall holds
// the water: typed, the design completes without the notice; a centimetre less keeps it.
TEST_P(ChuteWallFreeboard, TypedFreeboardHolds)
{
    const FreeboardCase& c = GetParam();
    const Completed r = runChute(c.boxes());
    ASSERT_TRUE(r.completed);
    const std::vector<std::string> told = startingWith(r.texts, c.start);
    ASSERT_EQ(told.size(), 1u);
    const double least = leastFreeboard(c.sizingDepth, c.water);
    EXPECT_THAT(told[0], HasSubstr(kRaiseChuteFreeboard + threeDecimals(least) + " m."));

    BasinDesignParameters basinDesignParameters;
    basinDesignParameters.freeboardSlopingChannel = numText(least);
    const Completed typed = runChute(c.boxes(), basinDesignParameters);
    ASSERT_TRUE(typed.completed);
    EXPECT_TRUE(startingWith(typed.texts, kChuteWallStart).empty());
    EXPECT_TRUE(startingWith(typed.texts, kChuteAirStart).empty());
    basinDesignParameters.freeboardSlopingChannel = numText(Round(least - 0.01, 2));
    const Completed shortOne = runChute(c.boxes(), basinDesignParameters);
    EXPECT_EQ(startingWith(shortOne.texts, c.start).size(), 1u);
}

// The two-reach chute (by hand: the standard step from the critical depth 0.8605 m gives
// y = 0.5462 m, F = 1.977 at 5 m, air-entrained 0.906·y·e^(0.061·F) = 0.5583 m; sized from
// the end depth 0.2747 m); the three-reach chute of the report (1.119 m at 5.29 m, sized
// from 0.511 m).
INSTANTIATE_TEST_SUITE_P(
    Designs, ChuteWallFreeboard,
    ::testing::Values(FreeboardCase{"TwoReach", torlena::testing::twoReachChute, kChuteAirStart, 0.2747, 0.5583},
                      FreeboardCase{"ThreeReach", sizedFromTheEndChute, kChuteWallStart, 0.5110, 1.119}),
    [](const ::testing::TestParamInfo<FreeboardCase>& info) { return std::string(info.param.name); });

TEST(ChuteWalls, TwoReachChuteNamesTheRowsAroundItsPoint)
{
    // 200 rows, the table lists rows 1, 11, 21, …: 5 m down reach 1 (row 10, 0.5 m a step)
    // lies between 0.5 m and 5.5 m.
    const Completed r = runChute(torlena::testing::twoReachChute());
    ASSERT_TRUE(r.completed);
    const std::vector<std::string> air = startingWith(r.texts, kChuteAirStart);
    ASSERT_EQ(air.size(), 1u);
    EXPECT_EQ(air[0], torlena::testing::kTwoReachChuteWallMessage);
    EXPECT_THAT(air[0], HasSubstr("(progresiva 1+005.00, entre las filas 1+000.50 y 1+005.50 de la tabla "
                                  "\"Perfil Hidráulico de la Rápida\")"));
}

// --- The basin's wall -------------------------------------------------------------------

struct BasinWallCase {
    const char* name;
    float k, y2, wall;
    std::optional<std::string> message;
};

class BasinWall : public ::testing::TestWithParam<BasinWallCase> {};

TEST_P(BasinWall, DesignWaterAboveTheBasinWallIsTold)
{
    const BasinWallCase& c = GetParam();
    DesignState s;
    s.jump.SubmergenceFactor = c.k;
    s.jump.Depth2 = c.y2;
    s.basin.WallHeight = c.wall;
    EXPECT_EQ(basinWallMessageOf(s, Structure::Chute), c.message);
    EXPECT_EQ(basinWallMessageOf(s, Structure::InclinedDrop), c.message);
}

// (1 + k)·y2 against the wall (equal in single precision holds); the least wall in 0.05
// steps that holds 1.65 is 1.65, which y2 + 0.13 reaches (1.625 is half-way, to the even
// 1.60; 1.63 rounds up), and 1.68 needs 1.70, from y2 + 0.18.
INSTANTIATE_TEST_SUITE_P(
    EitherSide, BasinWall,
    ::testing::Values(BasinWallCase{"AtTheWall", 0.1f, 1.5f, 1.65f, std::nullopt},
                      BasinWallCase{"JustAbove", 0.12f, 1.5f, 1.65f,
                                    "El agua de diseño en la poza, (1 + k)·Y2 = 1.68 m, sobrepasa su muro de 1.65 "
                                    "m en 0.03 m. " +
                                        kRaiseBasinFreeboard + "0.18 m."},
                      BasinWallCase{"Above", 0.1f, 1.5f, 1.6f,
                                    "El agua de diseño en la poza, (1 + k)·Y2 = 1.65 m, sobrepasa su muro de 1.6 m "
                                    "en 0.05 m. " +
                                        kRaiseBasinFreeboard + "0.13 m."}),
    [](const ::testing::TestParamInfo<BasinWallCase>& info) { return std::string(info.param.name); });

// The inclined drop's basin wall raised to the downstream wall's top is not rounded: 0.8705
// (stored 0.87050003) under design water of 0.8714, both 0.871 with three decimals. Four
// keep them apart; a freeboard of 0.01 builds 0.8714 + 0.01 → 0.9 m.
TEST(BasinWall, DesignWaterApartFromAnUnroundedWallAsWritten)
{
    DesignState s;
    s.jump.Depth2 = 0.8714f;
    s.jump.SubmergenceFactor = 0;
    s.basin.FloorElevation = 100;
    s.profile.OutletElevation = 100.5f;
    s.downstream.WallHeight = 0.3705f;
    s.basin.WallHeight = 0.8705f;
    const std::optional<std::string> told = basinWallMessageOf(s, Structure::InclinedDrop);
    ASSERT_TRUE(told);
    EXPECT_EQ(*told, std::string(kDesignWaterStart) + "0.8714 m, sobrepasa su muro de 0.8705 m en 0.0009 m. " +
                         kRaiseBasinFreeboard + "0.01 m.");
}

TEST(BasinWall, AWallRaisedToTheDownstreamCanalNeedsNoMore)
{
    // y2 1.5, k 0.12: 1.68 m of water. The downstream canal's wall top stands 1.72 m above
    // the floor: any freeboard whose own wall is lower gives that height, so the least that
    // holds is 0, in the chute (1.72 rounded to 1.70) and in the inclined drop (1.72).
    DesignState s;
    s.jump.SubmergenceFactor = 0.12f;
    s.jump.Depth2 = 1.5f;
    s.basin.WallHeight = 1.65f;
    s.basin.FloorElevation = 100;
    s.profile.OutletElevation = 101;
    s.downstream.WallHeight = 0.72f;
    for (Structure structure : {Structure::Chute, Structure::InclinedDrop}) {
        const std::optional<std::string> told = basinWallMessageOf(s, structure);
        ASSERT_TRUE(told.has_value());
        EXPECT_THAT(*told, HasSubstr(kRaiseBasinFreeboard + "0 m."));
    }
}

// A submergence of 40 % puts the basin's design water 0.4·y2 above y2, more than the 0.30-m
// freeboard over a wall of y2 + 0.30 (rounded to 0.05) holds when y2 exceeds 0.81 m (the
// example chute's y2 is about 1.5 m, the drop's 1.2 m). A steep outlet canal (S 0.02) keeps
// the top of its wall low: its fast water needs a floor less deep, so the basin wall is not
// raised to reach it.
ChuteBoxes submergedChute()
{
    ChuteBoxes boxes = torlena::testing::oneReachChute();
    boxes.submergencePercent = "40";
    boxes.downstreamBedSlope = "0.02";
    return boxes;
}

InclinedDropBoxes submergedInclinedDrop()
{
    InclinedDropBoxes boxes = torlena::testing::subcriticalInclinedDrop();
    boxes.submergencePercent = "40";
    boxes.downstreamRoughness = "0.014";
    boxes.downstreamBedSlope = "0.02";
    return boxes;
}

TEST(BasinWall, TypedFreeboardHoldsTheDesignWater)
{
    struct Design {
        const char* name;
        std::function<Completed(const BasinDesignParameters&)> run;
    };
    const Design designs[] = {
        {"chute", [](const BasinDesignParameters& f) { return runChute(submergedChute(), f); }},
        {"inclined drop", [](const BasinDesignParameters& f) { return runInclined(submergedInclinedDrop(), f); }},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        const Completed r = d.run(BasinDesignParameters{});
        ASSERT_TRUE(r.completed);
        const std::vector<std::string> told = startingWith(r.texts, kDesignWaterStart);
        ASSERT_EQ(told.size(), 1u);
        const double y2 = r.state.jump.Depth2;
        const double least = leastFreeboard(y2, 1.4 * y2);
        EXPECT_THAT(told[0], HasSubstr(metresText(1.4 * y2) + ", sobrepasa su muro"));
        EXPECT_THAT(told[0], HasSubstr(kRaiseBasinFreeboard + threeDecimals(least) + " m."));
        BasinDesignParameters basinDesignParameters;
        basinDesignParameters.freeboardBasin = numText(least);
        EXPECT_TRUE(startingWith(d.run(basinDesignParameters).texts, kDesignWaterStart).empty());
        basinDesignParameters.freeboardBasin = numText(Round(least - 0.01, 2));
        EXPECT_EQ(startingWith(d.run(basinDesignParameters).texts, kDesignWaterStart).size(), 1u);
    }
}

// --- The supercritical mode's basin -------------------------------------------------------

// The level the exit sets: the downstream canal's control (critical flow at the top of the
// exit ramp where its normal flow is supercritical, its normal flow otherwise) plus the
// outlet's height above the floor is the basin's energy; its depth the subcritical one.
double exitLevel(const DesignState& s)
{
    const double Q = s.Discharge;
    const double bd = s.downstream.BottomWidth, zd = s.downstream.SideSlope;
    const double yd = normalDepth(Q, bd, zd, s.downstream.ManningN, s.downstream.BedSlope);
    const double ycd = criticalDepthOf(Q, bd, zd);
    const double exitEnergy = energyOf(Q, bd, zd, std::max(yd, ycd));
    const double B = s.basin.Width, Zb = s.basin.SideSlope;
    const double E = double(s.profile.OutletElevation) - s.basin.FloorElevation + exitEnergy;
    const double ycb = criticalDepthOf(Q, B, Zb);
    return E > energyOf(Q, B, Zb, ycb) ? deepDepthAtEnergy(Q, B, Zb, E, ycb) : ycb;
}

// An inclined drop between two equal canals (side slope Z, Manning's n, slope S) into a
// rectangular basin B wide, from `top` down to `outlet`, entry ramp Z1.
InclinedDropBoxes drop(const char* Q, const char* b, const char* Z, const char* n, const char* S, const char* B,
                       const char* top, const char* outlet, const char* Z1)
{
    InclinedDropBoxes d;
    d.discharge = Q;
    d.upstreamBottomWidth = d.downstreamBottomWidth = b;
    d.upstreamSideSlope = d.downstreamSideSlope = Z;
    d.upstreamRoughness = d.downstreamRoughness = n;
    d.upstreamBedSlope = d.downstreamBedSlope = S;
    d.basinWidth = B;
    d.basinSideSlope = "0";
    d.dropStartElevation = top;
    d.outletElevation = outlet;
    d.entryRampSlope = Z1;
    d.exitRampSlope = "1.5";
    d.submergencePercent = "10";
    d.startStation = "0";
    return d;
}

struct SupercriticalCase {
    const char* name;
    InclinedDropBoxes boxes;
    float basinType;
    bool told;
};

class SupercriticalBasin : public ::testing::TestWithParam<SupercriticalCase> {};

// The basin holds the higher of y2 and the level its exit sets; told only when that stands
// over its wall, with the level within a centimetre of the reference, the drowning of the
// jump where the exit's level is the higher, and the least basin freeboard that holds it:
// typed, the design completes without the notice, a centimetre less keeps it.
TEST_P(SupercriticalBasin, TellsTheLevelTheExitSets)
{
    const SupercriticalCase& c = GetParam();
    const Completed r = runInclined(c.boxes, {}, true, c.basinType);
    ASSERT_TRUE(r.completed);
    const double y2 = r.state.jump.Depth2;
    const double level = std::max(y2, exitLevel(r.state));
    const double wall = r.state.basin.WallHeight;
    const std::vector<std::string> told = startingWith(r.texts, "El ");
    std::vector<std::string> basin;
    for (const std::string& t : told)
        if (t.find("poza") != std::string::npos && t.find("muro") != std::string::npos)
            basin.push_back(t);
    // No (1 + k)·y2 in this mode: k only levels energies.
    EXPECT_TRUE(startingWith(r.texts, kDesignWaterStart).empty());
    ASSERT_EQ(basin.size(), c.told ? 1u : 0u) << (basin.empty() ? "" : basin[0]);
    EXPECT_EQ(level > wall, c.told);
    if (!c.told)
        return;
    if (level > y2 + 1e-9) {
        EXPECT_THAT(basin[0], HasSubstr("al nivel que fija la salida (" + metresText(level) + " sobre el piso)"));
        EXPECT_THAT(basin[0], HasSubstr("ahoga el resalto " + metresText(level - y2)));
    }
    EXPECT_THAT(basin[0], HasSubstr("sobrepasa su muro de " + metresText(wall) + " en " + metresText(level - wall)));
    // The wall: y2 + freeboard to 0.05 m, raised to the downstream wall top when lower.
    const double downstreamTop = double(r.state.profile.OutletElevation) + r.state.downstream.WallHeight -
                                 r.state.basin.FloorElevation;
    int cm = 0;
    while (std::max(wallFor(y2, cm / 100.0), downstreamTop) < level)
        ++cm;
    EXPECT_THAT(basin[0], HasSubstr(kRaiseBasinFreeboard + threeDecimals(cm / 100.0) + " m."));
    BasinDesignParameters basinDesignParameters;
    basinDesignParameters.freeboardBasin = numText(cm / 100.0);
    const Completed typed = runInclined(c.boxes, basinDesignParameters, true, c.basinType);
    ASSERT_TRUE(typed.completed);
    for (const std::string& t : typed.texts)
        EXPECT_EQ(t.find("sobrepasa su muro"), std::string::npos) << t;
    if (cm > 0) {
        basinDesignParameters.freeboardBasin = numText((cm - 1) / 100.0);
        const Completed shortOne = runInclined(c.boxes, basinDesignParameters, true, c.basinType);
        int over = 0;
        for (const std::string& t : shortOne.texts)
            over += t.find("sobrepasa su muro") != std::string::npos ? 1 : 0;
        EXPECT_EQ(over, 1);
    }
}

// The reported design (type 5): k 177 %, the exit holds 2.114 m, 0.56 m over the 1.55-m
// wall; the example steep drop, whose water stays under its wall; a small flow into a
// wide basin whose exit drowns the jump over its wall.
INSTANTIATE_TEST_SUITE_P(
    Designs, SupercriticalBasin,
    ::testing::Values(SupercriticalCase{"ReportedDesign",
                                        drop("3.64", "1.62", "0", "0.013", "0.053", "3.48", "102.249", "0", "1.6"), 5,
                                        true},
                      SupercriticalCase{"ExampleDrop", torlena::testing::supercriticalInclinedDrop(), 1, false},
                      SupercriticalCase{"SmallFlowWideBasin",
                                        drop("0.8", "1", "0", "0.014", "0.03", "1.6", "100", "0", "2"), 1, true}),
    [](const ::testing::TestParamInfo<SupercriticalCase> &info) { return std::string(info.param.name); });

TEST(SupercriticalBasin, ReportedDesignFigures)
{
    const Completed r =
        runInclined(drop("3.64", "1.62", "0", "0.013", "0.053", "3.48", "102.249", "0", "1.6"), {}, true, 5);
    ASSERT_TRUE(r.completed);
    EXPECT_NEAR(exitLevel(r.state), 2.114, 5e-4);
    EXPECT_FLOAT_EQ(r.state.basin.WallHeight, 1.55f);
    const std::vector<std::string> told = startingWith(r.texts, "El agua en la poza, al nivel que fija la salida (");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], HasSubstr("(2.114 m sobre el piso)"));
    EXPECT_THAT(told[0], HasSubstr("sobrepasa su muro de 1.55 m en 0.564 m"));
}

// --- The inclined drop's ramp -----------------------------------------------------------

// The water an inclined drop really carries over its crest curve and down its ramp, from
// its design values. The bed: the crest circle of radius R tangent to the canal's slope θ
// at the top of the drop and to the ramp (1 on Z1) where it meets it, then the ramp down
// to the floor. The flow keeps the energy it has at the top (its depth y0 square to the
// bed, pressure head y0·cos θ, and its velocity head), less a share of the velocity head
// that grows with the fall to the tenth the method counts at the toe; at each point the
// depth d square to the bed is the shallow root of d·cos α + (1 + 0.1·fall/toe's
// fall)·V²/2g = energy over the bed, bracketed and halved, and the water stands d/cos α
// above the bed. The depth is never below y1 where the section is the basin's: at the toe,
// or all the way where the top's section is the basin's. The bottom widens from the top's to the basin's, the side
// slope from the top's (the canal's where the flow arrives supercritical, the basin's
// otherwise) to the basin's. The wall tops: the upstream canal's (its height above the
// canal's bed line), the ramp's (parallel to the ramp, its height measured square to it)
// and the basin's, each where it is the lowest of the upper two and above the basin's.
// Just before the top, the canal carries its normal depth under its own wall.
enum class RefWall { Upstream, Ramp, Basin };

struct RealRamp {
    struct Worst {
        double over = 0;    // metres of water above the wall at its worst point
        double x = 0;       // from the top of the drop
        bool canal = false; // the worst point is the canal's normal flow
    };
    Worst upstream, ramp, basin;
    Worst& of(RefWall w) { return w == RefWall::Upstream ? upstream : w == RefWall::Ramp ? ramp : basin; }
    const Worst& of(RefWall w) const { return const_cast<RealRamp*>(this)->of(w); }
    double worstOver() const { return std::max({upstream.over, ramp.over, basin.over}); }
};

struct CrestAndRamp {
    const DesignState& s;
    double theta, R, L0, Z1, Q, y0, y1, rampTop, floor, toe;
    double b0, z0, bt, zt;

    explicit CrestAndRamp(const DesignState& state)
        : s(state), theta(s.upstream.BedAngle), R(s.profile.CurveRadius), L0(s.profile.CurveHorizontalLength), Z1(s.profile.EntryRampSlope),
          Q(s.Discharge), y0(s.control.DropStartDepth), y1(s.jump.Depth1),
          rampTop(double(s.profile.RampTopElevation) - double(s.profile.DropStartElevation)),
          floor(double(s.basin.FloorElevation) - double(s.profile.DropStartElevation)),
          toe(L0 + (double(s.profile.RampTopElevation) - double(s.basin.FloorElevation)) * Z1), b0(s.control.Width),
          z0(s.upstream.Froude > 1 ? s.upstream.SideSlope : s.basin.SideSlope), bt(s.basin.Width), zt(s.basin.SideSlope)
    {
    }

    double bed(double x) const
    {
        if (x <= L0) {
            const double u = x + R * std::sin(theta);
            return std::sqrt(R * R - u * u) - R * std::cos(theta);
        }
        return rampTop - (x - L0) / Z1;
    }
    double angle(double x) const { return x <= L0 ? std::asin((x + R * std::sin(theta)) / R) : std::atan(1 / Z1); }
    double velocityHead(double b, double z, double d) const
    {
        const double V = Q / areaOf(b, z, d);
        return V * V / 19.62;
    }

    double depth(double x) const
    {
        if (x <= 0)
            return y0;
        const double b = b0 + (bt - b0) * x / toe, z = z0 + (zt - z0) * x / toe;
        const double c = std::cos(angle(x));
        const double f = 1 + 0.1 * bed(x) / bed(toe);
        const double H = y0 * std::cos(theta) + velocityHead(b0, z0, y0) - bed(x);
        const auto head = [&](double d) { return d * c + f * velocityHead(b, z, d); };
        // Where the head is least: it falls until there, rises after.
        double lo = 1e-9, hi = 100;
        for (int i = 0; i < 300; ++i) {
            const double m = (lo + hi) / 2;
            (head(m * (1 + 1e-9)) < head(m) ? lo : hi) = m;
        }
        const double least = hi;
        const bool basinSection = (b == bt && z == zt) || x >= toe;
        const double floor = basinSection ? y1 : 0;
        if (head(least) >= H)
            return std::max(floor, least);
        lo = 1e-9;
        hi = least;
        for (int i = 0; i < 300; ++i) {
            const double m = (lo + hi) / 2;
            (head(m) > H ? lo : hi) = m;
        }
        return std::max(floor, hi);
    }
    double surface(double x) const { return bed(x) + depth(x) / std::cos(angle(x)); }

    double upstreamWall(double x) const
    {
        return -double(s.control.Rise) - double(s.upstream.BedSlope) * x + s.upstream.WallHeight;
    }
    double rampWall(double x) const
    {
        const double Hr = s.chute.WallHeight;
        return rampTop - (x - L0) / Z1 + Hr * std::sqrt(1 + 1 / (Z1 * Z1));
    }
    double basinWall() const { return floor + s.basin.WallHeight; }
    double wallTop(RefWall w, double x) const
    {
        return w == RefWall::Upstream ? upstreamWall(x) : w == RefWall::Ramp ? rampWall(x) : basinWall();
    }
    // Where two walls' tops cross, solved from their lines.
    double crossing(RefWall a, RefWall b) const
    {
        const double Hr = s.chute.WallHeight;
        const double c = Hr * std::sqrt(1 + 1 / (Z1 * Z1));
        const double up = -double(s.control.Rise) + s.upstream.WallHeight, So = s.upstream.BedSlope;
        if (a == RefWall::Upstream && b == RefWall::Ramp)
            return (rampTop + L0 / Z1 + c - up) / (1 / Z1 - So);
        if (a == RefWall::Ramp && b == RefWall::Basin)
            return (rampTop + c - basinWall()) * Z1 + L0;
        return (up - basinWall()) / So;
    }
    double wall(double x) const { return std::max(std::min(upstreamWall(x), rampWall(x)), basinWall()); }
    RefWall standing(double x) const
    {
        if (std::min(upstreamWall(x), rampWall(x)) <= basinWall())
            return RefWall::Basin;
        return upstreamWall(x) < rampWall(x) ? RefWall::Upstream : RefWall::Ramp;
    }
};

RealRamp realRamp(const DesignState& s)
{
    const CrestAndRamp r(s);
    RealRamp worst;
    if (double(s.upstream.NormalDepth) - s.upstream.WallHeight > 0)
        worst.upstream = {double(s.upstream.NormalDepth) - s.upstream.WallHeight, 0, true};
    const int n = 4000;
    for (int i = 0; i <= n; ++i) {
        const double x = r.toe * i / n;
        const double over = r.surface(x) - r.wall(x);
        RealRamp::Worst& w = worst.of(r.standing(x));
        if (over > w.over)
            w = {over, x, false};
    }
    // Where one wall takes over from another both stand: the water there tops each by
    // as much as it stands over that wall's own top.
    const std::pair<RefWall, RefWall> pairs[] = {{RefWall::Upstream, RefWall::Ramp},
                                                 {RefWall::Ramp, RefWall::Basin},
                                                 {RefWall::Upstream, RefWall::Basin}};
    for (const auto& [a, b] : pairs) {
        const double x = r.crossing(a, b);
        const double hair = 1e-7 * std::max(1.0, r.toe);
        if (!(x > hair && x < r.toe - hair))
            continue;
        const RefWall before = r.standing(x - hair), after = r.standing(x + hair);
        if (before == after || !((before == a && after == b) || (before == b && after == a)))
            continue;
        for (const RefWall wall : {a, b}) {
            const double over = r.surface(x) - r.wallTop(wall, x);
            RealRamp::Worst& w = worst.of(wall);
            if (over > w.over)
                w = {over, x, false};
        }
    }
    return worst;
}

// The surface the notices judge is the reference's, over the crest curve and down the ramp
// of a drop fed subcritically (from the critical depth over the control section) and of one
// fed supercritically (from the canal's normal depth).
TEST(CrestRampWater, FollowsTheReference)
{
    for (const bool supercritical : {false, true}) {
        SCOPED_TRACE(supercritical);
        const InclinedDropBoxes boxes = supercritical ? torlena::testing::supercriticalInclinedDrop()
                                                      : torlena::testing::subcriticalInclinedDrop();
        const Completed r = runInclined(boxes, {}, supercritical);
        ASSERT_TRUE(r.completed);
        const CrestAndRamp reference(r.state);
        const CrestRampFlow flow(drops::crestRampInputs(r.state));
        EXPECT_NEAR(flow.toe(), reference.toe, 1e-9);
        double near = flow.topDepth();
        for (int i = 0; i <= 40; ++i) {
            const double x = reference.toe * i / 40;
            near = flow.depth(x, near);
            EXPECT_NEAR(near, reference.depth(x), 1e-9) << x;
            EXPECT_NEAR(flow.surface(x), reference.surface(x), 1e-9) << x;
        }
        // The depth falls from the top's towards y1, which it has at the toe.
        EXPECT_LT(flow.depth(reference.toe), flow.topDepth());
        EXPECT_GE(flow.depth(reference.toe), r.state.jump.Depth1);
    }
}

// The number written after `before` in a text.
double numberAfter(const std::string& text, const std::string& before)
{
    const size_t at = text.find(before);
    return at == std::string::npos ? -1 : Val(text.substr(at + before.size()));
}

// The parameter window with the ramp's and the upstream canal's freeboards typed.
BasinDesignParameters withFreeboards(const char* ramp, const char* upstream)
{
    BasinDesignParameters basinDesignParameters;
    basinDesignParameters.freeboardSlopingChannel = ramp;
    basinDesignParameters.freeboardUpstream = upstream;
    return basinDesignParameters;
}

struct RampCase {
    const char* name;
    InclinedDropBoxes boxes;
    bool supercritical;
    float basinType;
    const char* rampFreeboard;
    const char* upstreamFreeboard;
    bool told;             // as the reference finds
    const char* wallNamed; // the wall and place at the worst point
    RefWall raise;         // the wall whose freeboard the notice asks to raise
};

class RampWall : public ::testing::TestWithParam<RampCase> {};

const char* wallName(RefWall w)
{
    return w == RefWall::Upstream ? "del canal aguas arriba" : w == RefWall::Ramp ? "de la rampa" : "de la poza";
}

// Told only where the real water stands above a wall, one notice for the wall it tops, by
// as much as the reference finds, with the least freeboard of that wall and of no other:
// typed, the design completes without the notice; a centimetre less keeps it.
TEST_P(RampWall, ComparesTheRealWaterWithTheWall)
{
    const RampCase& c = GetParam();
    BasinDesignParameters basinDesignParameters = withFreeboards(c.rampFreeboard, c.upstreamFreeboard);
    const auto run = [&] { return runInclined(c.boxes, basinDesignParameters, c.supercritical, c.basinType); };
    const Completed r = run();
    ASSERT_TRUE(r.completed);
    const RealRamp reference = realRamp(r.state);
    EXPECT_EQ(reference.worstOver() > 0, c.told) << reference.worstOver();
    const std::vector<std::string> told = startingWith(r.texts, kRampStart);
    ASSERT_EQ(told.size(), c.told ? 1u : 0u) << (told.empty() ? "" : told[0]);
    if (!c.told)
        return;
    const RealRamp::Worst& worst = reference.of(c.raise);
    EXPECT_THAT(told[0], HasSubstr(std::string("El agua sobrepasa el muro ") + c.wallNamed));
    EXPECT_NEAR(numberAfter(told[0], ": "), worst.over, 0.0011) << told[0];
    if (!worst.canal && worst.x > 0) {
        EXPECT_NEAR(numberAfter(told[0], ", a "), worst.x, 0.01) << told[0];
    }
    // Only the freeboard of the wall it names.
    const std::string raise = c.raise == RefWall::Ramp ? kRaiseRampFreeboard : kRaiseUpstreamFreeboard;
    for (const std::string& other : {kRaiseRampFreeboard, kRaiseUpstreamFreeboard, kRaiseBasinFreeboard})
        if (other != raise) {
            EXPECT_THAT(told[0], ::testing::Not(HasSubstr(other)));
        }

    // The least freeboard of the box named, found by typing centimetres one by one.
    const std::string start = std::string("El agua sobrepasa el muro ") + wallName(c.raise);
    std::string& box = c.raise == RefWall::Ramp ? basinDesignParameters.freeboardSlopingChannel : basinDesignParameters.freeboardUpstream;
    int cm = static_cast<int>(std::lround(Val(box) * 100));
    for (;; ++cm) {
        box = numText(cm / 100.0);
        const Completed typed = run();
        ASSERT_TRUE(typed.completed);
        if (startingWith(typed.texts, start).empty()) {
            // The wall so built holds the reference's water where it stands.
            EXPECT_FALSE(realRamp(typed.state).of(c.raise).over > 1e-6) << box;
            break;
        }
    }
    EXPECT_THAT(told[0], HasSubstr(raise + threeDecimals(cm / 100.0) + " m."));
}

InclinedDropBoxes withDischarge(InclinedDropBoxes boxes, const char* Q, const char* basinSideSlope = "0")
{
    boxes.discharge = Q;
    boxes.basinSideSlope = basinSideSlope;
    return boxes;
}

// The example drop without ramp freeboard: its wall, the mean of 0.438 and 0.104 m rounded
// to 0.25 m, stands under the water over the crest curve, which thins from 0.438 m as it
// speeds up (the reference: 0.028 m over, 0.54 m from the top); with the usual freeboard
// it holds. A large flow, a large flow into a narrow basin and the example drop at
// Q 1.92 into a trapezoidal basin (type 6, freeboards 0.05): the line drawn with the depth
// at the top over the whole crest curve stood over their ramp walls where the curve meets
// the ramp (by 0.225 m and 0.078 m in the first and the last), the real water stays
// under. A basin much wider than its canal: the control section's critical flow stands
// higher than the canal's water, over an upstream wall without freeboard. The example
// canal with no upstream freeboard: its wall, 0.9524 m rounded to 0.95 m, stands under its
// own normal flow just before the drop. The steep example in the supercritical mode with
// the upstream freeboard typed 0 or 0.01: at Q 2.5 and 3 the wall, rounded to 0.05 m, stands
// under the canal's normal depth (0.3221 and 0.3572 m) where it reaches the top of the drop;
// at Q 2 (0.2835 m) it rounds up over it.
INSTANTIATE_TEST_SUITE_P(
    Designs, RampWall,
    ::testing::Values(
        RampCase{"ExampleWithoutFreeboard", torlena::testing::subcriticalInclinedDrop(), false, 1, "0", "0.20", true,
                 "de la rampa (0.25 m) en la curva de la cresta", RefWall::Ramp},
        RampCase{"Example", torlena::testing::subcriticalInclinedDrop(), false, 1, "0.30", "0.20", false, "",
                 RefWall::Ramp},
        RampCase{"LargeFlowRampWall",
                 drop("38.68", "2.98", "0.6", "0.015", "0.0003", "2.71", "100", "96.96", "1.97"), false, 1, "0.30",
                 "0.20", false, "", RefWall::Ramp},
        RampCase{"LargeFlowNarrowBasin",
                 drop("14.42", "4.18", "0.12", "0.015", "0.00088", "3.75", "100", "97.21", "1.75"), false, 1, "0.30",
                 "0.20", false, "", RefWall::Ramp},
        RampCase{"TrapezoidalBasin",
                 withDischarge(torlena::testing::subcriticalInclinedDrop(), "1.92", "0.5"), false, 6, "0.05", "0.05",
                 false, "", RefWall::Ramp},
        RampCase{"WideBasinUpstreamWall",
                 drop("1.02", "4.33", "0.73", "0.015", "0.00197", "9.43", "100", "98.11", "1.68"), false, 1, "0.30",
                 "0", true, "del canal aguas arriba (0.2 m) al inicio de la caída", RefWall::Upstream},
        RampCase{"CanalOverItsWall", torlena::testing::subcriticalInclinedDrop(), false, 1, "0.30", "0", true,
                 "del canal aguas arriba (0.95 m) antes de la caída, con el tirante normal del canal (0.952 m)",
                 RefWall::Upstream},
        RampCase{"SupercriticalNoUpstreamFreeboard",
                 withDischarge(torlena::testing::supercriticalInclinedDrop(), "2.5"), true, 1, "0.30", "0", true,
                 "del canal aguas arriba (0.3 m) al inicio de la caída", RefWall::Upstream},
        RampCase{"SupercriticalSmallUpstreamFreeboard",
                 withDischarge(torlena::testing::supercriticalInclinedDrop(), "3"), true, 1, "0.30", "0.01", true,
                 "del canal aguas arriba (0.35 m) al inicio de la caída", RefWall::Upstream},
        RampCase{"SupercriticalWallRoundedUp", withDischarge(torlena::testing::supercriticalInclinedDrop(), "2"),
                 true, 1, "0.30", "0", false, "", RefWall::Ramp}),
    [](const ::testing::TestParamInfo<RampCase> &info) { return std::string(info.param.name); });

// --- The water the drawing and the export draw over the crest and the ramp --------------

// A polyline of the export (x at its station) in the frame of the top of the drop.
std::vector<std::pair<double, double>> fromTheTop(const VertexList& list, const DesignState& s)
{
    std::vector<std::pair<double, double>> points;
    for (size_t i = 0; i + 2 < list.size(); i += 3)
        points.push_back({list[i] - double(s.profile.StartStation), list[i + 1]});
    return points;
}

// The line's height at x, on its first segment that spans x.
double heightAt(const std::vector<std::pair<double, double>>& line, double x)
{
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const auto& [xa, ya] = line[i];
        const auto& [xb, yb] = line[i + 1];
        if (xa <= x && x <= xb)
            return xb > xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : ya;
    }
    ADD_FAILURE() << "no segment spans " << x;
    return 0;
}

// The normal-mode drop, basin type 3, the parameter window at its defaults: the
// line drawn with the depth at the top carried over the crest stood at 67.928 m, 0.766 m
// past the top, over the 67.862-m wall, with no notice.
InclinedDropBoxes normalModeExample()
{
    InclinedDropBoxes d;
    d.dropStartElevation = "66";
    d.submergencePercent = "8.21974";
    d.outletElevation = "62.6919";
    d.discharge = "7.81";
    d.upstreamBottomWidth = "4.095";
    d.upstreamSideSlope = "0.662609806481420316";
    d.upstreamRoughness = "0.033";
    d.upstreamBedSlope = "0.00019084";
    d.downstreamBottomWidth = "2.92";
    d.downstreamSideSlope = "1.6757";
    d.downstreamRoughness = "0.018099";
    d.downstreamBedSlope = "0.00932773";
    d.entryRampSlope = "4.854";
    d.exitRampSlope = "1.39";
    d.basinWidth = "2.2";
    d.basinSideSlope = "0";
    d.startStation = "7723.69639265927";
    return d;
}

struct DrawnWaterCase {
    const char* name;
    InclinedDropBoxes boxes;
    bool supercritical;
    float basinType;
    const char* rampFreeboard;
    bool told; // a notice of water over a wall
};

class DrawnWater : public ::testing::TestWithParam<DrawnWaterCase> {};

// The export's water line (TIRANTE) from the top of the drop to the toe is the reference's
// surface at each of its vertices, among which are the wall line's corners there; where it
// stands above the wall line (CANAL), a notice names the wall standing there, and a design
// with no notice has its water drawn under its walls.
TEST_P(DrawnWater, IsTheWaterTheNoticesJudge)
{
    const DrawnWaterCase& c = GetParam();
    const Completed r = runInclined(c.boxes, withFreeboards(c.rampFreeboard, "0.20"), c.supercritical, c.basinType);
    ASSERT_TRUE(r.completed);
    const DesignState& s = r.state;
    const CrestAndRamp reference(s);
    const double E0 = s.profile.DropStartElevation;
    const std::vector<std::string> told = startingWith(r.texts, kRampStart);
    EXPECT_EQ(!told.empty(), c.told);
    EXPECT_EQ(realRamp(s).worstOver() > 0, c.told);

    const auto water = fromTheTop(inclinedWaterSurfaceLine(s), s);
    const auto wall = fromTheTop(inclinedWallTopLine(s), s);
    std::vector<std::pair<double, double>> overCrestAndRamp;
    for (const auto& p : water)
        if (p.first >= -1e-9 && p.first <= reference.toe + 1e-9 && (overCrestAndRamp.empty() || p.first > overCrestAndRamp.back().first))
            overCrestAndRamp.push_back(p);
    ASSERT_GE(overCrestAndRamp.size(), 3u);
    EXPECT_NEAR(overCrestAndRamp.front().first, 0, 1e-9);
    EXPECT_NEAR(overCrestAndRamp.back().first, reference.toe, 1e-9);
    for (const auto& [x, y] : overCrestAndRamp)
        EXPECT_NEAR(y, E0 + reference.surface(std::max(x, 0.0)), 1e-6) << x;
    // Every corner of the wall over the crest and the ramp is a vertex of the water too.
    for (const auto& [x, y] : wall)
        if (x > 1e-9 && x < reference.toe - 1e-9) {
            const bool vertex = std::any_of(overCrestAndRamp.begin(), overCrestAndRamp.end(),
                                            [&](const auto& p) { return std::fabs(p.first - x) < 1e-9; });
            EXPECT_TRUE(vertex) << "corner at " << x;
        }
    // Between the vertices both lines are straight: the water tops the wall only at a vertex.
    for (const auto& [x, y] : overCrestAndRamp) {
        if (!(y > heightAt(wall, x)))
            continue;
        const RefWall standing = reference.standing(x);
        EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                                [&](const std::string& t) { return t.find(wallName(standing)) != std::string::npos; }))
            << "water drawn " << y - heightAt(wall, x) << " m over the wall " << wallName(standing) << " at " << x;
    }
}

// The drop; the example drop without ramp freeboard, whose water tops the ramp's
// wall over the crest curve; a large flow whose line drawn with the depth at the top stood
// 0.225 m over its ramp wall where the curve meets the ramp, the real water under it; the
// steep example in the supercritical mode.
INSTANTIATE_TEST_SUITE_P(
    Designs, DrawnWater,
    ::testing::Values(
        DrawnWaterCase{"NormalModeExample", normalModeExample(), false, 3, "0.30", false},
        DrawnWaterCase{"ExampleWithoutFreeboard", torlena::testing::subcriticalInclinedDrop(), false, 1, "0", true},
        DrawnWaterCase{"LargeFlowRampWall",
                       drop("38.68", "2.98", "0.6", "0.015", "0.0003", "2.71", "100", "96.96", "1.97"), false, 1,
                       "0.30", false},
        DrawnWaterCase{"Supercritical", torlena::testing::supercriticalInclinedDrop(), true, 1, "0.30", false}),
    [](const ::testing::TestParamInfo<DrawnWaterCase>& info) { return std::string(info.param.name); });

// The point, 0.766 m past the top: the water drawn there stands under the wall.
TEST(DrawnWater, NormalModeExampleUnderItsWallWhereTheOldLineStoodOver)
{
    const Completed r = runInclined(normalModeExample(), {}, false, 3);
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(startingWith(r.texts, kRampStart).empty());
    const DesignState& s = r.state;
    const double x = 0.766;
    const double water = heightAt(fromTheTop(inclinedWaterSurfaceLine(s), s), x);
    const double wall = heightAt(fromTheTop(inclinedWallTopLine(s), s), x);
    EXPECT_NEAR(wall, 67.862, 0.0005);
    EXPECT_LT(water, wall);
    // Drawn as the reference's water there, between two vertices of the line.
    EXPECT_NEAR(water, double(s.profile.DropStartElevation) + CrestAndRamp(s).surface(x), 0.005);
}

// --- The supercritical mode's water past the top ----------------------------------------

// An inclined drop in the supercritical mode between two equal canals (Z, n, S) into a
// rectangular basin B wide, entry ramp Z1, exit ramp 1.5, k% for the first round.
InclinedDropBoxes steepDrop(const char* Q, const char* b, const char* Z, const char* n, const char* S,
                            const char* B, const char* top, const char* Z1, const char* k)
{
    InclinedDropBoxes d = drop(Q, b, Z, n, S, B, top, "0", Z1);
    d.submergencePercent = k;
    return d;
}

struct SteepCase {
    const char* name;
    InclinedDropBoxes boxes;
    float basinType;
    const char* rampFreeboard;
    const char* upstreamFreeboard;
    const char* basinFreeboard = "0.30";
};

// The parameter window with the case's freeboards.
BasinDesignParameters freeboardsOf(const SteepCase& c)
{
    BasinDesignParameters basinDesignParameters = withFreeboards(c.rampFreeboard, c.upstreamFreeboard);
    basinDesignParameters.freeboardBasin = c.basinFreeboard;
    return basinDesignParameters;
}

class SupercriticalCrest : public ::testing::TestWithParam<SteepCase> {};

// Past the top the water is in the canal's own trapezoid, with the canal's energy: just past
// the top its depth is the shallow root of d·cos α + V²/2g = y0·cos θ + V0²/2g + the fall,
// in the canal's section, not the toe's depth y1 of the narrower basin; further on, in the
// section narrowing from the canal's to the basin's (the reference's), still shallower than
// y1. The notices judge that water, one for each wall it tops, as the reference finds.
TEST_P(SupercriticalCrest, WaterPastTheTopIsTheCanals)
{
    const SteepCase& c = GetParam();
    const Completed r = runInclined(c.boxes, freeboardsOf(c), true, c.basinType);
    ASSERT_TRUE(r.completed);
    const DesignState& s = r.state;
    const CrestAndRamp reference(s);
    // y1, in the narrower basin, is deeper than the canal's water at the top.
    ASSERT_GT(s.jump.Depth1, s.control.DropStartDepth);
    const CrestRampFlow flow(drops::crestRampInputs(s));
    {
        const double x = 0.017;
        const double b = s.upstream.BottomWidth, z = s.upstream.SideSlope;
        const double H = double(s.control.DropStartDepth) * std::cos(reference.theta) +
                         reference.velocityHead(b, z, s.control.DropStartDepth) - reference.bed(x);
        const double cosine = std::cos(reference.angle(x));
        // The shallow root, between a film and the canal's critical depth.
        double lo = 1e-6, hi = criticalDepthOf(s.Discharge, b, z);
        for (int i = 0; i < 200; ++i) {
            const double m = (lo + hi) / 2;
            (m * cosine + reference.velocityHead(b, z, m) > H ? lo : hi) = m;
        }
        EXPECT_NEAR(flow.depth(x), hi, 0.0015);
    }
    for (int i = 1; i < 20; ++i) {
        const double x = reference.toe * i / 20;
        EXPECT_NEAR(flow.depth(x), reference.depth(x), 1e-6) << x;
        EXPECT_LT(flow.depth(x), s.jump.Depth1) << x;
    }
    const RealRamp real = realRamp(s);
    for (const RefWall w : {RefWall::Upstream, RefWall::Ramp, RefWall::Basin}) {
        const std::vector<std::string> told =
            startingWith(r.texts, std::string("El agua sobrepasa el muro ") + wallName(w) + " (");
        EXPECT_EQ(told.size(), real.of(w).over > 0 ? 1u : 0u) << wallName(w) << " " << real.of(w).over;
        if (!told.empty()) {
            EXPECT_NEAR(numberAfter(told[0], ": "), real.of(w).over, 0.0011) << told[0];
        }
    }
}

// The reported narrow basin (1.72 m under a canal 3.53 m wide): 0.017 m past the top the
// water is 0.277 m deep, 0.073 m under the upstream canal's 0.35-m wall, which it was told
// to top by 0.041 m; the one whose wall line ran backwards with a higher basin wall (see
// DrawnWallIsTheJudgedOneAndRunsForward), basin 1.34 m under a canal 2.3 m wide.
INSTANTIATE_TEST_SUITE_P(
    Designs, SupercriticalCrest,
    ::testing::Values(SteepCase{"NarrowBasin",
                                steepDrop("4.24", "3.53", "1.5", "0.016", "0.026", "1.72", "102.693", "2", "18"), 3,
                                "0.05", "0.08"},
                      SteepCase{"NarrowerBasin",
                                steepDrop("1.92", "2.3", "1.5", "0.018", "0.023", "1.34", "104.485", "1.7", "13"), 2,
                                "0.02", "0.15"}),
    [](const ::testing::TestParamInfo<SteepCase> &info) { return std::string(info.param.name); });

class SupercriticalWalls : public ::testing::TestWithParam<SteepCase> {};

// Every wall the water over the crest and the ramp tops, as the reference finds it (where
// one wall takes over from another, the water there judged on both), has its notice; the
// freeboard it names, typed, completes without it and brings no notice the design did not
// give; a centimetre less keeps it.
TEST_P(SupercriticalWalls, EachWallToppedIsToldWithItsFreeboard)
{
    const SteepCase& c = GetParam();
    const BasinDesignParameters basinDesignParameters = freeboardsOf(c);
    const Completed r = runInclined(c.boxes, basinDesignParameters, true, c.basinType);
    ASSERT_TRUE(r.completed);
    const RealRamp real = realRamp(r.state);
    for (const RefWall w : {RefWall::Upstream, RefWall::Ramp, RefWall::Basin}) {
        SCOPED_TRACE(wallName(w));
        const std::string start = std::string("El agua sobrepasa el muro ") + wallName(w) + " (";
        const std::vector<std::string> told = startingWith(r.texts, start);
        ASSERT_EQ(told.size(), real.of(w).over > 0 ? 1u : 0u) << real.of(w).over;
        if (told.empty())
            continue;
        EXPECT_NEAR(numberAfter(told[0], ": "), real.of(w).over, 0.0011) << told[0];
        if (!real.of(w).canal && real.of(w).x > 0) {
            EXPECT_NEAR(numberAfter(told[0], ", a "), real.of(w).x, 0.01) << told[0];
        }
        const std::string raise = w == RefWall::Upstream ? kRaiseUpstreamFreeboard
                                  : w == RefWall::Ramp   ? kRaiseRampFreeboard
                                                         : kRaiseBasinFreeboard;
        const double named = numberAfter(told[0], raise);
        ASSERT_GE(named, 0) << told[0];
        BasinDesignParameters typed = basinDesignParameters;
        std::string& box = w == RefWall::Upstream ? typed.freeboardUpstream
                           : w == RefWall::Ramp   ? typed.freeboardSlopingChannel
                                                  : typed.freeboardBasin;
        box = threeDecimals(named);
        const Completed withIt = runInclined(c.boxes, typed, true, c.basinType);
        ASSERT_TRUE(withIt.completed) << box;
        EXPECT_TRUE(startingWith(withIt.texts, start).empty()) << box;
        EXPECT_FALSE(realRamp(withIt.state).of(w).over > 1e-6) << box;
        for (const std::string& text : withIt.texts) {
            EXPECT_FALSE(startingWith(r.texts, text.substr(0, text.find(" ("))).empty()) << text;
        }
        box = threeDecimals(named - 0.01);
        EXPECT_FALSE(startingWith(runInclined(c.boxes, typed, true, c.basinType).texts, start).empty()) << box;
    }
}

// The (the fifth-row trapezoidal basin, basin freeboard 0.1, ramp freeboard 0):
// the water tops the ramp's wall where the crest curve meets the ramp and the basin's
// where it takes over from the ramp's, which went untold. A short fall (basin row 6, ramp
// freeboard 0.1, none upstream): the basin's wall, 1.4 m, stands higher than the others
// at the top of the drop, where the canal's water tops it; a lower basin freeboard would
// leave that water to the upstream wall, which the least freeboard sought from 0 named
// below the one typed, and so named none.
INSTANTIATE_TEST_SUITE_P(
    Designs, SupercriticalWalls,
    ::testing::Values(SteepCase{"BothWallsAtTheirCorner",
                                steepDrop("3.35", "1.44", "1", "0.019", "0.059", "2.34", "103.184", "1.6", "9"), 6,
                                "0", "0.20", "0.1"},
                      SteepCase{"BasinWallAtTheTop",
                                steepDrop("2.22", "1.18", "0", "0.016", "0.033", "1.97", "103.63", "1.9", "7"), 6,
                                "0.1", "0"},
                      SteepCase{"NarrowerBasin",
                                steepDrop("1.92", "2.3", "1.5", "0.018", "0.023", "1.34", "104.485", "1.7", "13"), 2,
                                "0.02", "0.15"}),
    [](const ::testing::TestParamInfo<SteepCase> &info) { return std::string(info.param.name); });

// A freeboard is named only once the design with it typed completes without the notice:
// where that run does not complete, or still finds the water over the wall, the notice
// names none. The short-fall drop of SupercriticalWalls, whose water tops the upstream
// canal's wall and the basin's at the top of the drop, and whose exit sets the basin water
// over the basin wall: each remedy is asked of the run, from the typed freeboard up.
TEST(WallNoticeFreeboard, NamedOnlyAfterTheRunWithIt)
{
    BasinDesignParameters typed = withFreeboards("0.1", "0");
    const Completed r = runInclined(steepDrop("2.22", "1.18", "0", "0.016", "0.033", "1.97", "103.63", "1.9", "7"),
                                    typed, true, 6);
    ASSERT_TRUE(r.completed);
    const DesignState& s = r.state;
    std::vector<std::pair<std::string BasinDesignParameters::*, double>> asked;
    const TypedFreeboardRun incomplete = [&](std::string BasinDesignParameters::*box, double value) {
        asked.push_back({box, value});
        return std::optional<DesignState>();
    };
    const TypedFreeboardRun unchanged = [&](std::string BasinDesignParameters::*, double) {
        return std::optional<DesignState>(s);
    };
    for (const TypedFreeboardRun& run : {incomplete, unchanged}) {
        const std::vector<std::string> ramp = rampWallMessages(s, typed, run);
        ASSERT_EQ(ramp.size(), 2u) << ::testing::PrintToString(ramp);
        const std::optional<std::string> basin = basinWallMessage(s.Discharge, s.jump, s.basin, s.downstream, s.profile,
                                                                  Structure::InclinedDrop, true, 0.30, run);
        ASSERT_TRUE(basin);
        for (const std::string& text : {ramp[0], ramp[1], *basin}) {
            EXPECT_THAT(text, ::testing::Not(HasSubstr("Aumente"))) << text;
        }
    }
    // What was asked: each wall's freeboard above the one typed, in whole centimetres.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].first, &BasinDesignParameters::freeboardUpstream);
    EXPECT_EQ(asked[1].first, &BasinDesignParameters::freeboardBasin);
    EXPECT_EQ(asked[2].first, &BasinDesignParameters::freeboardBasin);
    for (const auto& [box, value] : asked) {
        EXPECT_GT(value, Val(typed.*box));
        EXPECT_EQ(value, Round(value, 2));
    }
}

TEST(SupercriticalCrest, NarrowBasinFigures)
{
    const Completed r = runInclined(steepDrop("4.24", "3.53", "1.5", "0.016", "0.026", "1.72", "102.693", "2", "18"),
                                    withFreeboards("0.05", "0.08"), true, 3);
    ASSERT_TRUE(r.completed);
    EXPECT_FLOAT_EQ(r.state.upstream.WallHeight, 0.35f);
    const CrestAndRamp reference(r.state);
    EXPECT_NEAR(reference.depth(0.017), 0.277, 0.0005);
    EXPECT_NEAR(reference.upstreamWall(0.017) - reference.surface(0.017), 0.073, 0.0015);
    EXPECT_TRUE(startingWith(r.texts, "El agua sobrepasa el muro del canal aguas arriba").empty());
}

// The wall line drawn (and exported) over the crest and the ramp is the one the notices
// judge, and never runs backwards. The reported design, with the basin's freeboard 0.45
// (its wall 1.094 + 0.45 → 1.55 m): the upstream canal's wall top meets the ramp's (at x1)
// below the basin's top, downstream of where the ramp's meets the basin's (x2), and a line
// through x1 then x2 ran back; the line runs along the upstream canal's wall until it meets
// the basin's top.
TEST(SupercriticalCrest, DrawnWallIsTheJudgedOneAndRunsForward)
{
    BasinDesignParameters basinDesignParameters = withFreeboards("0.02", "0.15");
    basinDesignParameters.freeboardBasin = "0.45";
    const Completed r = runInclined(
        steepDrop("1.92", "2.3", "1.5", "0.018", "0.023", "1.34", "104.485", "1.7", "13"), basinDesignParameters, true, 2);
    ASSERT_TRUE(r.completed);
    const DesignState& s = r.state;
    const CrestAndRamp reference(s);
    // Where the reference's lines cross, from the top of the drop.
    const double Hr = s.chute.WallHeight;
    const double c = Hr * std::sqrt(1 + 1 / (reference.Z1 * reference.Z1));
    const double So = s.upstream.BedSlope;
    const double x1 = (reference.rampTop + reference.L0 / reference.Z1 + c + double(s.control.Rise) -
                       s.upstream.WallHeight) / (1 / reference.Z1 - So);
    const double x2 = (reference.rampTop + c - reference.basinWall()) * reference.Z1 + reference.L0;
    ASSERT_GT(x1, x2);
    const double x3 = (-double(s.control.Rise) + s.upstream.WallHeight - reference.basinWall()) / So;

    const drops::InclinedDropGeometry g = drops::inclinedDropGeometry(s);
    const std::vector<WorldPoint> drawn = drops::inclinedWallTop(s, g);
    const VertexList exported = inclinedWallTopLine(s); // (x, y, z) triples
    ASSERT_EQ(exported.size(), 3 * drawn.size());
    for (size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_GE(drawn[i].x, drawn[i - 1].x) << i;
        EXPECT_GE(exported[3 * i], exported[3 * (i - 1)]) << i;
    }
    // One corner over the crest and the ramp, where the upstream canal's wall meets the
    // basin's top.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_NEAR(drawn[1].x, x3, 1e-6);
    const double E0 = s.profile.DropStartElevation;
    // Along the crest and the ramp the line stands where the wall the notices judge does.
    const auto drawnAt = [&](double x) {
        for (size_t i = 1; i < drawn.size(); ++i)
            if (x <= drawn[i].x)
                return drawn[i - 1].y + (drawn[i].y - drawn[i - 1].y) * (x - drawn[i - 1].x) /
                                            (drawn[i].x - drawn[i - 1].x);
        return drawn.back().y;
    };
    const CrestRampWalls walls(drops::crestRampWallInputs(s));
    for (int i = 0; i <= 100; ++i) {
        const double x = reference.toe * i / 100;
        EXPECT_NEAR(drawnAt(x) - E0, reference.wall(x), 1e-6) << x;
        EXPECT_NEAR(walls.top(x), reference.wall(x), 1e-9) << x;
    }
}

// --- One box -----------------------------------------------------------------------------

TEST(DesignNotices, OneCalculationOneBoxAfterItsOtherMessages)
{
    // The reported Q 30 chute: canals b 5, Z 1.5, n 0.015, S 0.0005; chute b 4, Z 0,
    // n 0.014, S 0.1; 120 to 100, outlet 99; pool 5. Its inlet and its chute wall come in
    // one box, after the width, ramp and basin-type messages.
    ChuteBoxes b = torlena::testing::oneReachChute();
    b.discharge = "30";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "5";
    b.upstreamRoughness = b.downstreamRoughness = "0.015";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.0005";
    b.chuteBottomWidth = "4";
    b.slopeReach1 = "0.1";
    b.chuteStartElevation = "120";
    b.trajectoryStartElevation = "100";
    b.outletElevation = "99";
    b.basinWidth = "5";
    DesignState state;
    FakeMessages messages;
    ASSERT_TRUE(calculateChute(b, BasinDesignParameters{}, state, messages, {ControlSectionView{}, basinGridAtLoad()})
                    .completed());
    ASSERT_EQ(messages.noticeBoxes.size(), 1u);
    EXPECT_EQ(messages.log.back().kind, FakeMessages::Kind::Notices);
    const std::vector<std::string>& notices = messages.noticeBoxes[0];
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].rfind(kInletStart, 0), 0u);
    EXPECT_EQ(notices[1].rfind(kChuteWallStart, 0), 0u);
    EXPECT_EQ(messages.log.size(), 4u); // width, ramp, basin type, notices
}

} // namespace
