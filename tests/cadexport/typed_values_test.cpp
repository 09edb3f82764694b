// What every kind of number box makes of a text: a lone decimal comma is read as the
// point, a comma beside a point or a second comma is refused by the box's caption
// (never cut to the number before it), and so is a value too large to calculate with.
#include "app/parameters.h"
#include "cadexport/export_box_check.h"
#include "calculators/conjugate_depths.h"
#include "calculators/normal_critical.h"
#include "design/chute/chute_input_check.h"
#include "design/frame/design_file.h"
#include "design/inclined_drop/inclined_drop_input_check.h"
#include "design/vertical_drop/vertical_drop_input_check.h"
#include "tests/support/case_names.h"
#include "tests/support/example_designs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torlena {
namespace {

using Check = std::function<std::optional<std::string>(const std::string& text)>;

// One box of a design window set to the text, every other box of the example valid.
template <class Boxes, class Example, class CheckBoxes>
Check designBox(std::string Boxes::*box, Example example, CheckBoxes check)
{
    return [=](const std::string& text) {
        Boxes boxes = example();
        boxes.*box = text;
        return check(boxes);
    };
}

const auto chuteBox = [](std::string ChuteBoxes::*box) {
    return designBox(box, testing::oneReachChute, checkChuteBoxes);
};
const auto inclinedBox = [](std::string InclinedDropBoxes::*box) {
    return designBox(box, testing::subcriticalInclinedDrop,
                     [](const InclinedDropBoxes& b) { return checkInclinedDropBoxes(b, false); });
};
const auto verticalBox = [](std::string VerticalDropBoxes::*box) {
    return designBox(box, testing::verticalDropExample, checkVerticalDropBoxes);
};

// One box of the vertical drop's parameter window, the others at their defaults.
const auto verticalParameter = [](std::string VerticalDropParameters::*box) {
    return designBox(box, [] { return VerticalDropParameters{}; }, checkVerticalDropParameters);
};
// The same with the aeration by pipes chosen: the contraction's box is greyed.
const auto verticalParameterWithPipes = [](std::string VerticalDropParameters::*box) {
    return designBox(box,
                     [] {
                         VerticalDropParameters verticalDropParameters;
                         verticalDropParameters.selectPipes();
                         return verticalDropParameters;
                     },
                     checkVerticalDropParameters);
};

Check channelBox(int number)
{
    return [number](const std::string& text) -> std::optional<std::string> {
        ChannelInputs in{"1", "1", "1", "0.015", "0.001"};
        std::string* boxes[] = {&in.dischargeOrDepth, &in.sideSlope, &in.bottomWidth, &in.roughness, &in.bedSlope};
        *boxes[number - 1] = text;
        DesignState state;
        const ChannelOutput out = calculateChannel(ChannelMode::NormalDepth, in, state.Discharge);
        return out.failed ? std::optional(out.message) : std::nullopt;
    };
}

Check jumpBox(int number)
{
    return [number](const std::string& text) -> std::optional<std::string> {
        std::string texts[] = {"1", "0", "1", "0.2"};
        texts[number - 1] = text;
        DesignState state;
        const CalculatorOutput out = calculateJump({texts[0], texts[1], texts[2], texts[3]}, state.Discharge, state.jump, state.profile);
        return out.failed ? std::optional(out.message) : std::nullopt;
    };
}

// One box of each kind of window, every other box of its window valid.
struct BoxKind {
    const char* name;
    const char* caption;
    Check check;
};

std::vector<BoxKind> boxKinds()
{
    return {
        {"channel_calculator", "Caudal (m³/s)", channelBox(1)},
        {"jump_calculator", "Tirante aguas arriba, y1", jumpBox(4)},
        {"chute_window", "Caudal (Q)", chuteBox(&ChuteBoxes::discharge)},
        {"inclined_drop_window", "Rugosidad(n) aguas arriba", inclinedBox(&InclinedDropBoxes::upstreamRoughness)},
        {"vertical_drop_window", "Ancho poza(B)", verticalBox(&VerticalDropBoxes::basinWidth)},
        {"chute_parameters", "Ángulo de la transición (Ø)",
         [](const std::string& text) {
             BasinDesignParameters basinDesignParameters;
             basinDesignParameters.transitionAngle = text;
             return checkBasinDesignParameters(basinDesignParameters);
         }},
        // The pipe length is checked where the pipes are chosen (greyed, it is not checked).
        {"vertical_parameters_pipe", "Long. Tubería",
         verticalParameterWithPipes(&VerticalDropParameters::ventPipeLength)},
        {"export_options", "Altura de Texto",
         [](const std::string& text) {
             ExportOptions options;
             options.labelHeight = text;
             return checkExportBoxes(options, std::nullopt);
         }},
    };
}

struct Form {
    const char* name;
    const char* text;
    bool refused;
};

// Every value is one each box above takes.
const Form kForms[] = {
    {"point", "0.2", false},         {"comma", "0,2", false},         {"comma_exponent", "2,0E-1", false},
    {"comma_then_point", "1,000.5", true}, {"point_then_comma", "1.000,5", true}, {"two_commas", "0,2,5", true},
    {"trailing_second_comma", "0,2,", true},
};

struct CommaCase {
    std::string name;
    BoxKind kind;
    Form form;
};

class DecimalCommaInBox : public ::testing::TestWithParam<CommaCase> {};

TEST_P(DecimalCommaInBox, ReadOrRefusedByCaption)
{
    const CommaCase& c = GetParam();
    const std::optional<std::string> message = c.kind.check(c.form.text);
    if (c.form.refused)
        EXPECT_EQ(message, "Escriba el decimal con un punto en " + std::string(c.kind.caption));
    else
        EXPECT_EQ(message, std::nullopt);
}

std::vector<CommaCase> commaCases()
{
    std::vector<CommaCase> cases;
    for (const BoxKind& kind : boxKinds())
        for (const Form& form : kForms)
            cases.push_back({std::string(kind.name) + "_" + form.name, kind, form});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBox, DecimalCommaInBox, ::testing::ValuesIn(commaCases()), testing::CaseName());

// A value too large to calculate with is refused by the box's caption at once, rather
// than ending in an overflow that names no box or in a calculation that takes long.
struct LargeCase {
    std::string name;
    Check check;
    std::string text;
    std::optional<std::string> message;
};

class TooLargeForTheBox : public ::testing::TestWithParam<LargeCase> {};

TEST_P(TooLargeForTheBox, RefusedByCaption)
{
    EXPECT_EQ(GetParam().check(GetParam().text), GetParam().message);
}

const std::string kAtMostMillion = "Ingrese un valor menor o igual a 1000000 en ";
const std::string kWithinMillion = "Ingrese un valor entre -1000000 y 1000000 en ";
const std::string kAtMostOne = "Ingrese un valor menor o igual a 1 en ";
const std::string kAtMostHundredThousand = "Ingrese un valor menor o igual a 100000 en ";

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfBox, TooLargeForTheBox,
    ::testing::Values(
        // A discharge stays within the largest rivers but one, 100000 m³/s.
        LargeCase{"chute_discharge_1e30", chuteBox(&ChuteBoxes::discharge), "1e30", kAtMostHundredThousand + "Caudal (Q)"},
        LargeCase{"chute_discharge_at_the_limit", chuteBox(&ChuteBoxes::discharge), "100000", std::nullopt},
        LargeCase{"chute_discharge_past_the_limit", chuteBox(&ChuteBoxes::discharge), "100000.1",
                  kAtMostHundredThousand + "Caudal (Q)"},
        LargeCase{"chute_station_below", chuteBox(&ChuteBoxes::startStation), "-1000001",
                  kWithinMillion + "Progresiva(m)"},
        LargeCase{"chute_channel_n", chuteBox(&ChuteBoxes::chuteRoughness), "4294967296",
                  kAtMostOne + "Rugosidad(n) del canal de la rápida"},
        LargeCase{"inclined_upstream_n", inclinedBox(&InclinedDropBoxes::upstreamRoughness), "4294967296",
                  kAtMostOne + "Rugosidad(n) aguas arriba"},
        LargeCase{"inclined_downstream_n_at_the_limit", inclinedBox(&InclinedDropBoxes::downstreamRoughness), "1",
                  std::nullopt},
        // A negative n keeps its own message.
        LargeCase{"inclined_downstream_n_negative", inclinedBox(&InclinedDropBoxes::downstreamRoughness), "-5",
                  "Ingrese un valor mayor que cero en Rugosidad(n) aguas abajo"},
        LargeCase{"vertical_pool_width", verticalBox(&VerticalDropBoxes::basinWidth), "2e6",
                  kAtMostMillion + "Ancho poza(B)"},
        LargeCase{"vertical_outlet_elevation", verticalBox(&VerticalDropBoxes::outletElevation), "1e30",
                  kWithinMillion + "Elev. Salida(m)"},
        LargeCase{"channel_discharge", channelBox(1), "1e30", kAtMostHundredThousand + "Caudal (m³/s)"},
        LargeCase{"channel_n", channelBox(4), "4294967296", kAtMostOne + "n de Manning"},
        LargeCase{"channel_slope", channelBox(5), "-1e7", kWithinMillion + "Pendiente (m/m)"},
        LargeCase{"jump_width", jumpBox(3), "1e30", kAtMostMillion + "Ancho de base (m)"},
        // The boxes of the aeration not chosen are greyed and unused: not checked, whatever
        // they hold. Chosen, the contraction and the pipe length are sizes, the diameter a vent's.
        LargeCase{"vertical_parameters_pipe_length_greyed", verticalParameter(&VerticalDropParameters::ventPipeLength),
                  "3.4e38", std::nullopt},
        LargeCase{"vertical_parameters_pipe_length_chosen",
                  verticalParameterWithPipes(&VerticalDropParameters::ventPipeLength), "3.4e38",
                  kAtMostMillion + "Long. Tubería"},
        LargeCase{"vertical_parameters_contraction_greyed",
                  verticalParameterWithPipes(&VerticalDropParameters::lateralContraction), "-2e6", std::nullopt},
        LargeCase{"vertical_parameters_contraction_greyed_unreadable",
                  verticalParameterWithPipes(&VerticalDropParameters::lateralContraction), "1e400", std::nullopt},
        LargeCase{"vertical_parameters_contraction_wordy",
                  verticalParameterWithPipes(&VerticalDropParameters::lateralContraction), "abc", std::nullopt},
        LargeCase{"vertical_parameters_contraction_chosen", verticalParameter(&VerticalDropParameters::lateralContraction),
                  "2e6", kAtMostMillion + "Contracción Lateral"},
        LargeCase{"vertical_parameters_diameter_greyed", verticalParameter(&VerticalDropParameters::ventPipeDiameter),
                  "1e39", std::nullopt},
        LargeCase{"vertical_parameters_diameter_chosen",
                  verticalParameterWithPipes(&VerticalDropParameters::ventPipeDiameter), "1e39",
                  "Ingrese un valor menor o igual a 100 en Diámetro de Tubería"},
        LargeCase{"chute_parameters_freeboard",
                  [](const std::string& text) {
                      BasinDesignParameters basinDesignParameters;
                      basinDesignParameters.freeboardBasin = text;
                      return checkBasinDesignParameters(basinDesignParameters);
                  },
                  "1e30", "Ingrese un valor menor o igual a 100 en Bordo libre en poza de disipación"}),
    testing::CaseName());

TEST(DecimalComma, CalculatorsReadItAsThePoint)
{
    // The worked normal-depth example typed with commas gives the example's results.
    DesignState pointState, commaState;
    const ChannelOutput point =
        calculateChannel(ChannelMode::NormalDepth, {"1", "1", "1", "0.015", "0.001"}, pointState.Discharge);
    const ChannelOutput comma =
        calculateChannel(ChannelMode::NormalDepth, {"1,0", "1", "1", "0,015", "0,001"}, commaState.Discharge);
    ASSERT_FALSE(comma.failed);
    ASSERT_EQ(comma.boxes.size(), point.boxes.size());
    for (size_t i = 0; i < point.boxes.size(); ++i) {
        EXPECT_EQ(comma.boxes[i].box, point.boxes[i].box);
        EXPECT_EQ(comma.boxes[i].text, point.boxes[i].text);
    }
    // y1 = 0.2 m under 1 m³/s in a 1-m rectangle: F1 = 5/sqrt(9.81 * 0.2) = 3.5696,
    // y2 = 0.1 * (sqrt(1 + 8 * F1²) - 1) = 0.9146 m.
    DesignState jumpState;
    const CalculatorOutput jump = calculateJump({"1", "0", "1", "0,2"}, jumpState.Discharge, jumpState.jump, jumpState.profile);
    ASSERT_FALSE(jump.failed);
    EXPECT_NEAR(jumpState.jump.Depth2, 0.9146, 5e-4);
}

TEST(DecimalComma, DesignFileSavesItAsAPoint)
{
    // The file keeps its one format; the saved line reads back to the value the box had.
    const std::string bytes = designFileText({"2,5", "0.014", "1,000.5", "abc"});
    EXPECT_EQ(bytes, "2.5\r\n0.014\r\n1,000.5\r\nabc\r\n");
}

} // namespace
} // namespace torlena
