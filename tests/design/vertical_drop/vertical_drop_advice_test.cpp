// What the vertical drop's notices and stops ask to change. Each names boxes of the
// window or of its parameter window, each with the value at which it no longer holds, as
// the calculation itself works it out: typing exactly that value completes the design
// without the message, and a value a thousandth short of it keeps the notice, or the stop.
#include "app/parameters.h"
#include "design/vertical_drop/vertical_drop_advice.h"
#include "design/vertical_drop/vertical_drop_boxes.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_control.h"
#include "tests/support/example_designs.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

using namespace torlena;
using namespace torlena::vertical;

namespace {

// Answers yes to the question about drops above 4.6 m, which a lowered outlet may ask.
class Shown : public Messages {
public:
    void inform(const std::string& text) override { texts.push_back(text); }
    void warn(const std::string& text) override { texts.push_back(text); }
    void notices(const std::vector<std::string>& paragraphs) override
    {
        texts.insert(texts.end(), paragraphs.begin(), paragraphs.end());
    }
    bool askYesNo(const std::string&) override { return true; }
    Answer askYesNoCancel(const std::string&) override { return Answer::Yes; }

    // The text that starts with `head`, or none.
    const std::string* startingWith(const std::string& head) const
    {
        for (const std::string& t : texts)
            if (t.rfind(head, 0) == 0)
                return &t;
        return nullptr;
    }
    std::vector<std::string> texts;
};

struct Design {
    VerticalDropBoxes boxes;
    VerticalDropParameters verticalDropParameters;
};

// Q; upstream b, Z, n, S; downstream b, Z, n, S; pool width; crest; outlet.
Design typed(const char* Q, std::array<const char*, 4> up, std::array<const char*, 4> down, const char* B,
             const char* top, const char* outlet, bool floorBlocks, bool pipes)
{
    Design d;
    d.boxes = torlena::testing::verticalDropExample();
    d.boxes.discharge = Q;
    d.boxes.upstreamBottomWidth = up[0];
    d.boxes.upstreamSideSlope = up[1];
    d.boxes.upstreamRoughness = up[2];
    d.boxes.upstreamBedSlope = up[3];
    d.boxes.downstreamBottomWidth = down[0];
    d.boxes.downstreamSideSlope = down[1];
    d.boxes.downstreamRoughness = down[2];
    d.boxes.downstreamBedSlope = down[3];
    d.boxes.basinWidth = B;
    d.boxes.dropStartElevation = top;
    d.boxes.outletElevation = outlet;
    d.boxes.pool = floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
    if (pipes)
        d.verticalDropParameters.selectPipes();
    return d;
}

Design withFactor(Design d, const char* K)
{
    d.verticalDropParameters.lengthFactorRectangular = K;
    return d;
}

Design withPipes(Design d, const char* material, const char* length, const char* inches)
{
    d.verticalDropParameters.selectPipes();
    d.verticalDropParameters.ventPipeMaterial = material;
    d.verticalDropParameters.ventPipeLength = length;
    d.verticalDropParameters.ventPipeDiameter = inches;
    return d;
}

Design withContraction(Design d, const char* contraction, const char* upstreamFreeboard)
{
    d.verticalDropParameters.lateralContraction = contraction;
    d.verticalDropParameters.freeboardUpstream = upstreamFreeboard;
    return d;
}

CalculationEnd run(const Design& d, Shown& shown)
{
    DesignState state;
    return CalculateVerticalDrop(d.boxes, d.verticalDropParameters, state, shown).end;
}

// A value a message names: the box, as the message calls it, the text to type, and whether
// a larger (+1) or a smaller (−1) value holds too (0: the value itself, typed with others);
// for a band of pool widths named by both its edges ("a un valor entre A y B m"), A as the
// value and B as `upTo`.
struct Named {
    std::string box;
    std::string value;
    int direction;
    std::string upTo;
};

// The values a message names, in the groups typed together: values joined by "y" or by a
// comma go together; "o" starts an alternative to the last value named, ", o" one to all
// named before.
std::vector<std::vector<Named>> namedGroups(const std::string& text)
{
    static const std::regex named(
        "(la Elev\\. Salida\\(m\\)|la Elev\\. Inicio de Caída\\(m\\)|el Ancho poza\\(B\\)|\"En canal aguas arriba:\""
        "[^.]*Ventilación\"|Auméntelo) a (un valor entre ([0-9.]+) y ([0-9.]+) m|(-?[0-9.]+)( m)?( o (más|menos))?)");
    std::vector<std::vector<Named>> groups;
    std::vector<Named> current;
    size_t end = std::string::npos;
    for (std::sregex_iterator it(text.begin(), text.end(), named), last; it != last; ++it) {
        const bool band = (*it)[3].matched;
        const Named n{(*it)[1], band ? (*it)[3] : (*it)[5],
                      !(*it)[7].matched ? 0 : (*it)[8] == "más" ? +1 : -1, band ? (*it)[4].str() : ""};
        const std::string between =
            end == std::string::npos ? "" : text.substr(end, static_cast<size_t>(it->position()) - end);
        if (!current.empty() && between.rfind(", o ", 0) == 0) {
            groups.push_back(current);
            current.clear();
        } else if (!current.empty() && between.rfind(" o ", 0) == 0) {
            groups.push_back(current);
            current.pop_back();
        }
        current.push_back(n);
        end = static_cast<size_t>(it->position() + it->length());
    }
    if (!current.empty())
        groups.push_back(current);
    return groups;
}

// The range of the box a message names.
bool withinRange(const Named& n)
{
    const double v = std::stod(n.value);
    if (n.box == "el Ancho poza(B)")
        return v >= 0.01 && v <= 1e6;
    if (n.box == "Auméntelo")
        return v > 0 && v <= 100;
    if (n.box.rfind("\"En canal", 0) == 0)
        return v >= 0 && v <= 100;
    return std::fabs(v) <= 1e6;
}

// The design with `value` typed into the box a message names.
Design typing(Design d, const std::string& box, const std::string& value)
{
    if (box == "la Elev. Salida(m)")
        d.boxes.outletElevation = value;
    else if (box == "la Elev. Inicio de Caída(m)")
        d.boxes.dropStartElevation = value;
    else if (box == "el Ancho poza(B)")
        d.boxes.basinWidth = value;
    else if (box == "Auméntelo")
        d.verticalDropParameters.lengthFactorRectangular = value;
    else
        d.verticalDropParameters.freeboardUpstream = value;
    return d;
}

Design typing(Design d, const std::vector<Named>& group)
{
    for (const Named& n : group)
        d = typing(d, n.box, n.value);
    return d;
}

// The value `thousandths` thousandths from `value`, as typed.
std::string thousandthsFrom(const std::string& value, int thousandths)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", std::stod(value) + thousandths * 0.001);
    return text;
}

std::string thousandthShort(const Named& n)
{
    return thousandthsFrom(n.value, -n.direction);
}

struct AdviceCase {
    const char* name;
    Design design;
    CalculationEnd end; // of the design as typed
    const char* head;   // how its message starts
    std::vector<std::string> boxes; // the boxes it names, in order
};

// How the notices of a completed design start.
const std::array<const char*, 3> kNoticeHeads = {
    "El perfil de aproximación pasa por el tirante crítico antes de la caída", "La lámina vertiente queda ahogada",
    "El agua de aproximación sobrepasa los muros del canal aguas arriba"};

std::vector<std::string> noticesShown(const Shown& shown)
{
    std::vector<std::string> heads;
    for (const char* head : kNoticeHeads)
        if (shown.startingWith(head))
            heads.push_back(head);
    return heads;
}

const std::string kPool = "el Ancho poza(B)";

class VerticalDropAdvice : public ::testing::TestWithParam<AdviceCase> {};

// Typed as the message says, each group of values completes the design without the message
// and without a notice the design did not show before or the message does not name; a pool
// width named alone says which way the widths that hold go on; a single value a thousandth
// short keeps the notice, or a stop.
TEST_P(VerticalDropAdvice, EveryValueNamedMakesTheDesignComplete)
{
    const AdviceCase& c = GetParam();
    Shown shown;
    EXPECT_EQ(run(c.design, shown), c.end);
    const std::string* message = shown.startingWith(c.head);
    ASSERT_NE(message, nullptr) << (shown.texts.empty() ? "" : shown.texts.back());
    const std::vector<std::string> before = noticesShown(shown);
    const std::vector<std::vector<Named>> groups = namedGroups(*message);
    std::vector<std::string> boxes;
    for (const std::vector<Named>& group : groups)
        for (const Named& n : group) {
            const std::string box = n.box.rfind("\"En canal", 0) == 0 ? "\"En canal aguas arriba:\"" : n.box;
            if (std::find(boxes.begin(), boxes.end(), box) == boxes.end())
                boxes.push_back(box);
            EXPECT_TRUE(withinRange(n)) << n.box << " " << n.value;
        }
    for (const std::vector<Named>& group : groups) {
        if (group.size() == 1 && group[0].box == kPool) {
            EXPECT_TRUE(group[0].direction != 0 || !group[0].upTo.empty()) << *message;
        }
    }
    EXPECT_EQ(boxes, c.boxes) << *message;

    // Whether the design with `values` typed completes without the message and without a
    // notice the design did not show before or the message does not name.
    const auto completesAsSaid = [&](const std::vector<Named>& values, std::string& typed) {
        typed.clear();
        for (const Named& n : values)
            typed += n.box + " " + n.value + "; ";
        Shown atValue;
        if (run(typing(c.design, values), atValue) != CalculationEnd::Completed) {
            typed += atValue.texts.empty() ? "" : atValue.texts.back();
            return false;
        }
        if (atValue.startingWith(c.head))
            return false;
        for (const std::string& head : noticesShown(atValue))
            if (std::find(before.begin(), before.end(), head) == before.end() &&
                message->find(head) == std::string::npos) {
                typed += head;
                return false;
            }
        return true;
    };
    for (const std::vector<Named>& group : groups) {
        std::string typed;
        EXPECT_TRUE(completesAsSaid(group, typed)) << typed;
        if (group.size() == 1 && !group[0].upTo.empty()) {
            // A band named by both its edges: its far edge completes as said too, and the
            // widths a thousandth outside either edge do not.
            const Named& n = group[0];
            EXPECT_TRUE(completesAsSaid({{n.box, n.upTo, 0, ""}}, typed)) << typed;
            EXPECT_FALSE(completesAsSaid({{n.box, thousandthsFrom(n.value, -1), 0, ""}}, typed)) << typed;
            EXPECT_FALSE(completesAsSaid({{n.box, thousandthsFrom(n.upTo, +1), 0, ""}}, typed)) << typed;
        }
        if (group.size() != 1 || group[0].direction == 0)
            continue;
        // A pool width named with its way holds the widths a few thousandths further that way,
        // and the band goes on for a factor √2 at least (or to the end of the box).
        if (group[0].box == kPool) {
            for (int k = 1; k <= 4; ++k) {
                const Named further{kPool, thousandthsFrom(group[0].value, k * group[0].direction), 0, ""};
                EXPECT_TRUE(completesAsSaid({further}, typed)) << typed;
            }
            const double step = std::stod(group[0].value) * std::pow(std::sqrt(2.0), group[0].direction);
            if (step >= 0.01 && step <= 1e6) {
                const Named beyond{kPool, thousandthsFrom(std::to_string(step), 0), 0, ""};
                EXPECT_TRUE(completesAsSaid({beyond}, typed)) << typed;
            }
        }
        // A stop may give way to another one a thousandth short of its value (a pool just
        // wide enough for the jump's depths may still be too short): the design stops, or
        // completes with a notice the value named keeps away.
        const Named& n = group[0];
        Shown shortOfIt;
        const CalculationEnd end = run(typing(c.design, n.box, thousandthShort(n)), shortOfIt);
        if (c.end == CalculationEnd::Completed)
            EXPECT_NE(shortOfIt.startingWith(c.head), nullptr) << n.box << " " << thousandthShort(n);
        else
            EXPECT_TRUE(end != CalculationEnd::Completed || !noticesShown(shortOfIt).empty())
                << n.box << " " << thousandthShort(n);
    }
}

const char* const kDrowned = "La lámina vertiente queda ahogada";
const char* const kOverTheWalls = "El agua de aproximación sobrepasa los muros del canal aguas arriba";
const char* const kBlocksOutside = "La caída con obstáculos no es posible con estos datos";
const char* const kNoFloor = "La poza no puede contener el resalto hidráulico en todos los caudales";
const char* const kFactor = "La longitud de la poza, K (Y2 - Y1) = ";
const std::string kOutlet = "la Elev. Salida(m)";
const std::string kCrest = "la Elev. Inicio de Caída(m)";
const std::string kFreeboard = "\"En canal aguas arriba:\"";
const char* const kNoRoom = "La poza con bloques no tiene lugar para un bloque del piso";
const char* const kThroughCritical = "El perfil de aproximación pasa por el tirante crítico antes de la caída";

INSTANTIATE_TEST_SUITE_P(
    Messages, VerticalDropAdvice,
    ::testing::Values(
        // The pool under the nappe stands 1.248 m deep over a 0.84-m fall: a fall to the
        // floor of the critical depth of q = 5.925 m²/s, 1.529 m, frees it.
        AdviceCase{"DrownedNappe",
                   typed("22.155", {"2.437", "1", "0.014", "0.000396925"}, {"2.437", "1", "0.014", "0.000396925"},
                         "3.739", "1565.12", "1564.28", false, true),
                   CalculationEnd::Completed, kDrowned, {kOutlet, kCrest}},
        // With floor blocks the drop number takes the control section's unit discharge.
        AdviceCase{"DrownedNappeOverBlocks",
                   typed("11.191", {"4.283", "0", "0.018", "0.000640256"}, {"0.842", "0.5", "0.023", "0.000163129"},
                         "2.115", "3424.61", "3423.56", true, false),
                   CalculationEnd::Completed, kDrowned, {kOutlet, kCrest}},
        // The approach water some 4.21 m deep between walls 3.199 m high.
        AdviceCase{"ApproachOverTheWalls",
                   typed("16.973", {"2.879", "0", "0.025", "0.00250551"}, {"2.879", "0", "0.025", "0.00250551"},
                         "1.222", "340.54", "337.68", false, false),
                   CalculationEnd::Completed, kOverTheWalls, {kPool, kFreeboard}},
        // A pool wide enough for the approach leaves the floor blocks too small a fall for
        // their relations: only the freeboard is named.
        AdviceCase{"ApproachOverTheWallsOfBlocks",
                   typed("22.777", {"3.937", "1.5", "0.021", "0.000275622"}, {"4.207", "0", "0.014", "0.000136144"},
                         "2.348", "182.96", "181.74", true, true),
                   CalculationEnd::Completed, kOverTheWalls, {kFreeboard}},
        // The fall to the floor, 1.16 m, is smaller than the upstream normal depth less
        // 0.694 critical depths.
        AdviceCase{"BlocksOutsideTheirRelations",
                   typed("17.787", {"4.381", "1", "0.018", "0.000548777"}, {"4.381", "1", "0.018", "0.000548777"},
                         "7.356", "3080.2", "3079.04", true, true),
                   CalculationEnd::OutsideMethod, kBlocksOutside, {kOutlet, kCrest}},
        // 1000 m³/s through a 1-m pool: no floor within 50 m holds the jump.
        AdviceCase{"NoFloorWithoutObstacles",
                   typed("1000", {"100", "0", "0.03", "0.0001"}, {"100", "0", "0.03", "0.0001"}, "1", "110", "100",
                         false, false),
                   CalculationEnd::OutsideMethod, kNoFloor, {kPool}},
        AdviceCase{"NoFloorWithBlocks",
                   typed("1000", {"100", "0", "0.03", "0.0001"}, {"100", "0", "0.03", "0.0001"}, "1", "110", "100",
                         true, false),
                   CalculationEnd::OutsideMethod, kNoFloor, {kPool}},
        // A factor K of 0.01 makes a pool under a centimetre long in a pool wider than the
        // section that controls its approach: the stop says the notice the factor it names
        // leaves.
        AdviceCase{"FactorTooSmallOverACriticalApproach",
                   withFactor(typed("0.337", {"0.393", "1.5", "0.012", "0.0014028"},
                                    {"0.393", "1.5", "0.012", "0.0014028"}, "1.067", "1680.48", "1676.77", false,
                                    true),
                              "0.01"),
                   CalculationEnd::OutsideMethod, kFactor, {"Auméntelo"}},
        // A factor K of 0.01 makes a pool under a centimetre long; the jump itself forms.
        AdviceCase{"FactorTooSmall",
                   withFactor(typed("0.334", {"0.945", "0.5", "0.014", "0.000393314"},
                                    {"0.571", "1.5", "0.015", "0.00175448"}, "0.443", "1751.09", "1748.7", false,
                                    false),
                              "0.01"),
                   CalculationEnd::OutsideMethod, kFactor, {"Auméntelo"}},
        // 0.4 l/s in a 1-m pool: the blocks' basin, 2.55 critical depths, is under a
        // centimetre long.
        AdviceCase{"BlocksBasinTooShort",
                   typed("0.0004", {"1", "1", "0.015", "0.001"}, {"1", "1", "0.015", "0.001"}, "1", "102", "100",
                         true, true),
                   CalculationEnd::OutsideMethod, kNoJumpAtDropPrefix, {kPool}},
        // A 2-m pool below a canal 1 m wide (Z 1.5): the approach passes through the
        // critical depth of the transition's sections; a narrower pool raises the brink's
        // energy until it flows subcritical all the way.
        AdviceCase{"ApproachThroughCritical",
                   typed("1", {"1", "1.5", "0.015", "0.001"}, {"1", "1.5", "0.015", "0.001"}, "2", "102", "100",
                         false, false),
                   CalculationEnd::Completed, kThroughCritical, {kPool}},
        // No inlet transition: the 1.795-m pool's rectangle meets the canal (b 0.805, Z 1) at
        // once, and the 0.271 m of energy the approach brings there is short of the 0.381 m
        // the canal needs at its critical depth.
        AdviceCase{"ApproachThroughCriticalAtOnce",
                   typed("0.429", {"0.805", "1", "0.012", "0.000320668"}, {"1.018", "1.5", "0.015", "0.000624698"},
                         "1.795", "1794.84", "1789.33", false, false),
                   CalculationEnd::Completed, kThroughCritical, {kPool}},
        // 5.7 m³/s into a 12.572-m pool: the notice of an approach through its critical depth
        // comes back a couple of millimetres below the first narrower width without it; the
        // width named holds to the millimetre, and on.
        AdviceCase{"ApproachWidthHoldsAMillimetreOn",
                   withPipes(typed("5.675", {"3.516", "2", "0.025", "0.00201057"},
                                   {"3.516", "2", "0.025", "0.00201057"}, "12.572", "1768.62", "1766.53", false,
                                   false),
                             "Tubería de Fierro", "5", "2"),
                   CalculationEnd::Completed, kThroughCritical, {kPool}},
        // 20 m³/s into a 9.347-m pool: the pools narrow enough for the approach to stay
        // subcritical are a band a tenth wide, narrower ones raising it over the canal's
        // walls: both its edges are named.
        AdviceCase{"ApproachWidthsInANarrowBand",
                   typed("20.061", {"1.76", "1", "0.017", "0.00220726"}, {"1.76", "1", "0.017", "0.00220726"},
                         "9.347", "1687.39", "1682.05", false, false),
                   CalculationEnd::Completed, kThroughCritical, {kPool}},
        // A pool narrow enough to be the control raises the approach over the canal's walls,
        // which stand at its normal depth (no freeboard): no width clears both, so the
        // freeboard is named with the width.
        AdviceCase{"ApproachWidthWithTheFreeboardItNeeds",
                   withContraction(typed("6.806", {"2.078", "2", "0.012", "0.00152669"},
                                         {"2.078", "2", "0.012", "0.00152669"}, "4.136", "1564.84", "1563.99",
                                         false, false),
                                   "0", "0"),
                   CalculationEnd::Completed, kThroughCritical, {kPool, kFreeboard}},
        // 52 l/s into a pool 19 m wide over a 2-cm fall: the width named stays a width.
        AdviceCase{"ApproachWidthWithinTheBox",
                   withPipes(typed("0.05179", {"7.186", "3", "0.011", "0.002954"}, {"28.74", "2", "0.02", "0.005788"},
                                   "18.96", "1068.09", "1068.07", false, false),
                             "Tubería de Fierro", "1", "4"),
                   CalculationEnd::Completed, kThroughCritical, {kPool}},
        // 10.8 m³/s through a 0.365-m pool of floor blocks: a pool with room for a block
        // leaves the blocks too small a fall for their relations at any width, so the fall
        // is named with the width.
        AdviceCase{"FloorBlocksWithoutRoom",
                   withPipes(typed("10.837", {"3.448", "0", "0.02", "0.000215953"},
                                   {"3.448", "0", "0.02", "0.000215953"}, "0.365", "461.56", "461.24", true, false),
                             "Tubería de Fierro", "2", "2.5"),
                   CalculationEnd::OutsideMethod, kNoRoom, {kPool, kOutlet, kCrest}},
        // 0.95 l/s into a 7.664-m pool of floor blocks: the narrower pools that hold the
        // jump lie past pools that stop, and past approaches that come and go through their
        // critical depth a few millimetres of width apart.
        AdviceCase{"BlocksBasinTooShortPastStops",
                   withPipes(typed("0.00095", {"2.846", "0", "0.012", "0.00137654"},
                                   {"3.068", "1.5", "0.012", "0.00153412"}, "7.664", "3602.95", "3601.15", true,
                                   false),
                             "Tubería de Fierro", "2", "3"),
                   CalculationEnd::OutsideMethod, kNoJumpAtDropPrefix, {kPool}},
        // 1.7 l/s into a 10.282-m pool of floor blocks: a pool a few millimetres either side
        // of the first that completes clean, going narrower, stops or brings a notice.
        AdviceCase{"BlocksBasinTooShortBandOfWidths",
                   withPipes(typed("0.0016611", {"0.864", "0.5", "0.029", "0.00101029"},
                                   {"0.864", "0.5", "0.029", "0.00101029"}, "10.282", "3547.55", "3547.50", true,
                                   false),
                             "Tubería de Fierro", "2", "2.5"),
                   CalculationEnd::OutsideMethod, kNoJumpAtDropPrefix, {kPool}},
        // 1 l/s in a 1-km pool: the jump's depths are fractions of a millimetre apart.
        AdviceCase{"DepthsTooClose",
                   typed("0.001", {"1", "1", "0.015", "0.001"}, {"1", "1", "0.015", "0.001"}, "1000", "102", "100",
                         false, false),
                   CalculationEnd::OutsideMethod, kNoJumpAtDropPrefix, {kPool}}),
    [](const auto& info) { return std::string(info.param.name); });

// The suggested-width button, where the width it works out would bring a notice of the
// approach on the next "OK": the width it writes, typed, completes with no notice that asks
// for another width; where it writes its own width, its note carries what that "OK" asks,
// figure for figure. Either way the note says the width written.
struct ButtonCase {
    const char* name;
    Design design;
    bool keeps; // a width other than the formula's is written
};

// The approach's notices among what a run showed.
std::vector<std::string> approachNotices(const Shown& shown)
{
    std::vector<std::string> found;
    for (const std::string& t : shown.texts)
        if (t.rfind(kThroughCritical, 0) == 0 || t.rfind(kOverTheWalls, 0) == 0)
            found.push_back(t);
    return found;
}

// What a notice asks: its last sentence.
std::string lastSentence(const std::string& notice)
{
    const size_t end = notice.rfind(". ", notice.size() - 2);
    return end == std::string::npos ? notice : notice.substr(end + 2);
}

class VerticalDropButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(VerticalDropButton, WritesAWidthTheNextOkKeepsOrSaysWhatItAsks)
{
    const ButtonCase& c = GetParam();
    DesignState preview;
    const std::optional<std::string> formula = suggestBasinWidth(c.design.boxes, preview.Discharge, preview.upstream);
    ASSERT_TRUE(formula.has_value());
    // With the formula's width the next "OK" completes asking for another width.
    Shown atFormula;
    ASSERT_EQ(run(typing(c.design, kPool, *formula), atFormula), CalculationEnd::Completed);
    const std::vector<std::string> asked = approachNotices(atFormula);
    ASSERT_FALSE(asked.empty()) << *formula;

    const SuggestedPoolWidth written =
        poolWidthToSuggest(c.design.boxes, *formula, c.design.verticalDropParameters, DesignState{});
    EXPECT_EQ(written.width != *formula, c.keeps) << written.width;
    ASSERT_TRUE(written.note.has_value());
    EXPECT_EQ(written.note->rfind("Ancho de poza sugerido " + written.width + " m; ", 0), 0u) << *written.note;
    for (const std::string& notice : asked)
        EXPECT_NE(written.note->find(lastSentence(notice)), std::string::npos) << *written.note << "\n" << notice;
    if (!c.keeps)
        return;
    Shown atWritten;
    EXPECT_EQ(run(typing(c.design, kPool, written.width), atWritten), CalculationEnd::Completed)
        << written.width << (atWritten.texts.empty() ? "" : atWritten.texts.back());
    EXPECT_TRUE(approachNotices(atWritten).empty()) << written.width << "\n" << atWritten.texts.back();
}

INSTANTIATE_TEST_SUITE_P(
    Remedies, VerticalDropButton,
    ::testing::Values(
        // The formula's pool is wider than the section that controls the approach: a
        // narrower one is written.
        ButtonCase{"ThroughCritical",
                   typed("4.998", {"1.690", "2", "0.016", "0.003045"}, {"1.690", "2", "0.022", "0.000493"}, "1",
                         "211.20", "210.70", false, true),
                   true},
        ButtonCase{"ThroughCriticalOverFloorBlocks",
                   typed("3.621", {"2.392", "1", "0.013", "0.002010"}, {"3.207", "1.5", "0.024", "0.001177"}, "1",
                         "546.06", "543.17", true, true),
                   true},
        // A rough narrow canal: the formula's pool raises the approach over its walls; a
        // wider one is written.
        ButtonCase{"OverTheWalls",
                   typed("4.691", {"0.839", "0", "0.028", "0.003475"}, {"0.839", "0", "0.015", "0.004088"}, "1",
                         "2552.02", "2551.54", false, false),
                   true},
        // Walls at the canal's normal depth: the notice names a wider pool or a freeboard;
        // the pool is written, the note names both.
        ButtonCase{"OverTheWallsOrTheFreeboard",
                   withContraction(typed("0.088", {"4.996", "0", "0.025", "0.003034"},
                                         {"4.996", "0.5", "0.014", "0.003260"}, "1", "2679.28", "2677.70", false,
                                         false),
                                   "0.1", "0"),
                   true},
        // No narrower pool alone: the notice names it with a fall, which the note carries.
        ButtonCase{"ThroughCriticalWithAFall",
                   typed("3.322", {"1.687", "1", "0.016", "0.002781"}, {"2.909", "0", "0.015", "0.000144"}, "1",
                         "1486.09", "1485.50", false, false),
                   false},
        // A tiny flow over floor blocks whose approach stands above the canal's walls (1.30 cm
        // against 1.10 cm on the fine standard steps of the test reference): a wider pool is
        // written.
        ButtonCase{"TinyFlowOverTheWalls",
                   withContraction(typed("0.00411", {"4.023", "1.5", "0.021", "0.001568"},
                                         {"4.023", "0", "0.019", "0.000397"}, "1", "802.06", "798.40", true, false),
                                   "0.1", "0"),
                   true},
        // Only the freeboard clears the approach water.
        ButtonCase{"OverTheWallsFreeboardOnly",
                   withContraction(typed("0.00943", {"4.921", "0.5", "0.020", "0.002676"},
                                         {"4.921", "0.5", "0.016", "0.001671"}, "1", "1807.91", "1807.01", true,
                                         false),
                                   "0.05", "0"),
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// The example canal's formula width completes with no notice: it is written as it is,
// without a note.
TEST(VerticalDropButtonWidth, AWidthTheDesignKeepsIsWrittenAsItIs)
{
    Design d;
    d.boxes = torlena::testing::verticalDropExample();
    DesignState preview;
    const std::optional<std::string> formula = suggestBasinWidth(d.boxes, preview.Discharge, preview.upstream);
    ASSERT_TRUE(formula.has_value());
    Shown atFormula;
    ASSERT_EQ(run(typing(d, kPool, *formula), atFormula), CalculationEnd::Completed);
    ASSERT_TRUE(atFormula.texts.empty()) << atFormula.texts.front();
    const SuggestedPoolWidth written = poolWidthToSuggest(d.boxes, *formula, d.verticalDropParameters, DesignState{});
    EXPECT_EQ(written.width, *formula);
    EXPECT_FALSE(written.note.has_value());
}

// A pool a factor K makes shorter than a centimetre by less than its rounding to three
// decimals: the length is written with the digits that keep it under the centimetre it is
// compared with. The reference's floor and jump for the FactorTooSmall design (free nappe,
// lateral contraction 0.20 m on each side): y2 − y1 from the drop number at the fall to
// the floor; K, to the ten-thousandth, puts K·(y2 − y1) between 0.0095 and 0.01 m.
TEST(VerticalDropFigures, AShortPoolIsNotRoundedOntoTheCentimetre)
{
    namespace ref = torlena::testing::reference;
    const ref::Drop drop{0.334, {0.945, 0.5, 0.014, 0.000393314}, {0.571, 1.5, 0.015, 0.00175448}, 0.443,
                         0.443 + 2 * 0.20, 1751.09f, 1748.7f, false};
    const double depth = ref::roundedUpDepth(ref::floorBalance(drop).depth);
    const ref::Nappe jump = ref::nappe(drop.Q / drop.B, double(drop.top) - double(drop.outlet) + depth);
    const double rise = jump.y2 - jump.y1;
    const double K = std::ceil(0.0096 / rise * 10000) / 10000;
    ASSERT_LT(K * rise, 0.01 - 2e-5);
    ASSERT_GE(K * rise, 0.0095);
    char factor[32];
    std::snprintf(factor, sizeof factor, "%.4f", K);
    const Design d = withFactor(typed("0.334", {"0.945", "0.5", "0.014", "0.000393314"},
                                      {"0.571", "1.5", "0.015", "0.00175448"}, "0.443", "1751.09", "1748.7", false,
                                      false),
                                factor);
    Shown shown;
    EXPECT_EQ(run(d, shown), CalculationEnd::OutsideMethod);
    const std::string* message = shown.startingWith(kFactor);
    ASSERT_NE(message, nullptr) << (shown.texts.empty() ? "" : shown.texts.back());
    const double written = std::stod(message->substr(std::string(kFactor).size()));
    EXPECT_LT(written, 0.01) << *message;
    EXPECT_NEAR(written, K * rise, 1e-4) << *message;
}

} // namespace
