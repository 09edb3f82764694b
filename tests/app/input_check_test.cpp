/*
 * Tests the checks run on typed text before anything is calculated. hasLeadingNumber decides
 * whether a text reads as a number. checkBoxes applies one BoxRule to each box in list order and
 * gives the first failure's message, or nullopt. The channel and jump calculators and the basin
 * and vertical-drop parameter windows are driven one box at a time: every other box keeps a valid
 * value, so any message comes from the box under test. Each message is a fixed prefix plus that
 * box's label, and the cases compare the whole text.
 */
#include "app/input_check.h"
#include "app/numtext.h"
#include "app/parameters.h"
#include "calculators/conjugate_depths.h"
#include "calculators/normal_critical.h"
#include "tests/support/case_names.h"
#include "tests/support/range_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torlena {
namespace {

using testing::CaseName;

// Prefixes of the box messages. The refused box's label is appended with nothing between, so
// kNumber + "Dos" is the full expected text.
const std::string kNumber = "Ingrese un valor numérico en ";
const std::string kAboveZero = "Ingrese un valor mayor que cero en ";
const std::string kZeroOrMore = "Ingrese un valor mayor o igual a cero en ";

// Leading spaces are skipped and anything after the number is ignored ("4abc", "1 2"). A comma
// reads as a decimal point, and a space may follow the sign ("- 1"). A digit is needed before any
// exponent, so a lone sign, point or comma is refused, and so are "E3" and ",,5".
TEST(LeadingNumber, ReadsAsNumberReadingWould)
{
    for (const char* text : {"1", "-1", "+2.5", ".5", " 3", "1 2", "4abc", "1E3", "- 1", "0", ",5", "-0,5"})
        EXPECT_TRUE(hasLeadingNumber(text)) << text;
    for (const char* text : {"", " ", "abc", "-", ".", "-.", "E3", ",", ",,5", "x1"})
        EXPECT_FALSE(hasLeadingNumber(text)) << text;
}

// Both "Dos" and "Tres" break their rules, but "Dos" comes first in the list, so only its message
// is returned; "Uno" passes because 1 is above zero.
TEST(CheckBoxes, FirstWrongBoxInListOrderIsNamed)
{
    const auto message = checkBoxes({{"1", "Uno", BoxRule::AboveZero},
                                     {"", "Dos", BoxRule::Number},
                                     {"-1", "Tres", BoxRule::ZeroOrMore}});
    EXPECT_EQ(message, kNumber + "Dos");
}

// Each rule at its edge: AboveZero refuses 0 and ZeroOrMore takes it and refuses -0.001.
// NumberIfGiven lets an empty box through but not "x". Angle takes only values strictly between 0
// and 90.
TEST(CheckBoxes, RulesAtTheirLimits)
{
    EXPECT_EQ(checkBoxes({{"0", "Q", BoxRule::AboveZero}}), kAboveZero + "Q");
    EXPECT_EQ(checkBoxes({{"0.001", "Q", BoxRule::AboveZero}}), std::nullopt);
    EXPECT_EQ(checkBoxes({{"0", "b", BoxRule::ZeroOrMore}}), std::nullopt);
    EXPECT_EQ(checkBoxes({{"-0.001", "b", BoxRule::ZeroOrMore}}), kZeroOrMore + "b");
    EXPECT_EQ(checkBoxes({{"-5", "S", BoxRule::Number}}), std::nullopt);
    EXPECT_EQ(checkBoxes({{"", "S2", BoxRule::NumberIfGiven}}), std::nullopt);
    EXPECT_EQ(checkBoxes({{"x", "S2", BoxRule::NumberIfGiven}}), kNumber + "S2");
    const std::string angle = "Ingrese un ángulo mayor que 0 y menor que 90 en Ø";
    EXPECT_EQ(checkBoxes({{"0", "Ø", BoxRule::Angle}}), angle);
    EXPECT_EQ(checkBoxes({{"90", "Ø", BoxRule::Angle}}), angle);
    EXPECT_EQ(checkBoxes({{"89.9", "Ø", BoxRule::Angle}}), std::nullopt);
    // Too large to be read at all is no number either.
    EXPECT_EQ(checkBoxes({{"1E999", "Q", BoxRule::AboveZero}}), kNumber + "Q");
}

// --- The calculators -------------------------------------------------------------------

// One box of a calculator set to one text, every other box valid.
struct CalculatorCase {
    std::string name;
    int box;             // 1 .. 5
    // Typed into the chosen box; the other boxes keep the worked example's values.
    std::string text;
    std::string message; // what the calculate button shows
};

// Box numbers follow the calculator's box order, from 1 for discharge or depth through 5 for bed
// slope; box must be 1 to 5, the only indices the array holds.
void setBox(ChannelInputs& in, int box, const std::string& text)
{
    std::string* boxes[] = {&in.dischargeOrDepth, &in.sideSlope, &in.bottomWidth, &in.roughness, &in.bedSlope};
    *boxes[box - 1] = text;
}

class NormalDepthInputs : public ::testing::TestWithParam<CalculatorCase> {};

// Discharge is set to 7.5 before the call, and a refused box must leave it unchanged, with no
// boxes written and no sketch. The calculator's own failure message is not held to those checks.
TEST_P(NormalDepthInputs, WrongBoxIsNamedAndNothingIsWritten)
{
    const CalculatorCase& c = GetParam();
    // The worked example: Q 1, z 1, b 1, n 0.015, S 0.001.
    ChannelInputs in{"1", "1", "1", "0.015", "0.001"};
    setBox(in, c.box, c.text);
    DesignState state;
    state.Discharge = 7.5f;
    const ChannelOutput out = calculateChannel(ChannelMode::NormalDepth, in, state.Discharge);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.message, c.message);
    if (c.message != kCalculatorFailureMessage) {
        EXPECT_TRUE(out.boxes.empty());
        EXPECT_FALSE(out.sketch);
        EXPECT_EQ(state.Discharge, 7.5f); // checked before anything changes
    }
}

std::vector<CalculatorCase> normalDepthCases()
{
    struct Box {
        int number;
        const char* label;
        const char* zero;     // message for "0"; empty: 0 is allowed
        const char* negative; // message for "-1"
    };
    const std::string q = "Caudal (m³/s)", z = "Talud(Z)", b = "Ancho de Base (m)", n = "n de Manning",
                      s = "Pendiente (m/m)";
    // Q and n must be above zero, so 0 and -1 both give kAboveZero. z and b take zero, so only -1
    // is refused there. A zero or negative S passes the box check and is refused by the calculator
    // instead.
    std::vector<CalculatorCase> cases = {
        {"Q_empty", 1, "", kNumber + q},         {"Q_abc", 1, "abc", kNumber + q},
        {"Q_zero", 1, "0", kAboveZero + q},      {"Q_negative", 1, "-1", kAboveZero + q},
        {"z_empty", 2, "", kNumber + z},         {"z_abc", 2, "abc", kNumber + z},
        {"z_negative", 2, "-1", kZeroOrMore + z}, {"b_empty", 3, "", kNumber + b},
        {"b_abc", 3, "abc", kNumber + b},        {"b_negative", 3, "-1", kZeroOrMore + b},
        {"n_empty", 4, "", kNumber + n},         {"n_abc", 4, "abc", kNumber + n},
        {"n_zero", 4, "0", kAboveZero + n},      {"n_negative", 4, "-1", kAboveZero + n},
        {"S_empty", 5, "", kNumber + s},         {"S_abc", 5, "abc", kNumber + s},
        // A level or adverse bed has no normal depth: the calculator's own message.
        {"S_zero", 5, "0", kCalculatorFailureMessage},
        {"S_negative", 5, "-1", kCalculatorFailureMessage},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachBox, NormalDepthInputs, ::testing::ValuesIn(normalDepthCases()), CaseName());

// In the Parameters mode box 1 is the depth, labelled "Tirante (m)", and 0 passes its ZeroOrMore
// check; with a width of 0 as well the calculator fails. The critical mode never reads n or S, so
// leaving them empty still gives a critical depth: "0.405" in Text6 for Q 1, z 1, b 1.
TEST(NormalDepthInputs, ZeroWidthAndSideSlopeOfOtherModesFollowTheirOwnRules)
{
    DesignState state;
    // The section of a depth of 0 with no width: the calculator's own message.
    const ChannelOutput parameters = calculateChannel(ChannelMode::Parameters, {"0", "1", "0", "", ""}, state.Discharge);
    EXPECT_EQ(parameters.message, kCalculatorFailureMessage);
    // n and S are not read in the critical mode: empty boxes there do not matter.
    const ChannelOutput critical = calculateChannel(ChannelMode::CriticalDepth, {"1", "1", "1", "", ""}, state.Discharge);
    EXPECT_FALSE(critical.failed);
    EXPECT_EQ(*writtenText(critical, "Text6"), "0.405");
    const ChannelOutput depth = calculateChannel(ChannelMode::Parameters, {"-0.5", "1", "1", "", ""}, state.Discharge);
    EXPECT_EQ(depth.message, kZeroOrMore + "Tirante (m)");
}

class ConjugateDepthInputs : public ::testing::TestWithParam<CalculatorCase> {};

// Box order here is Q, z, b, y1. Depth2 is set to 7.5 first and must survive every refusal, and no
// box may be written, for the calculator's own failure and the no-jump message as well.
TEST_P(ConjugateDepthInputs, WrongBoxIsNamedAndNothingIsWritten)
{
    const CalculatorCase& c = GetParam();
    // A jump from y1 = 0.2 in a 1-m rectangular channel carrying 1 m³/s.
    std::string texts[] = {"1", "0", "1", "0.2"};
    texts[c.box - 1] = c.text;
    DesignState state;
    state.jump.Depth2 = 7.5f;
    const CalculatorOutput out = calculateJump({texts[0], texts[1], texts[2], texts[3]}, state.Discharge, state.jump, state.profile);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.message, c.message);
    EXPECT_TRUE(out.boxes.empty());
    EXPECT_EQ(state.jump.Depth2, 7.5f);
}

// y1 shows where the box check ends and the calculator begins: -1 is refused by ZeroOrMore with
// the box label, while 0 passes the box and is refused by the calculator. b = 0 passes its box the
// same way, since z is 0 here.
INSTANTIATE_TEST_SUITE_P(
    EachBox, ConjugateDepthInputs,
    ::testing::Values(CalculatorCase{"Q_empty", 1, "", kNumber + "Caudal (m³/s)"},
                      CalculatorCase{"Q_abc", 1, "abc", kNumber + "Caudal (m³/s)"},
                      CalculatorCase{"Q_zero", 1, "0", kAboveZero + "Caudal (m³/s)"},
                      CalculatorCase{"Q_negative", 1, "-1", kAboveZero + "Caudal (m³/s)"},
                      CalculatorCase{"z_empty", 2, "", kNumber + "Talud, Z(H:V)"},
                      CalculatorCase{"z_abc", 2, "abc", kNumber + "Talud, Z(H:V)"},
                      CalculatorCase{"z_negative", 2, "-1", kZeroOrMore + "Talud, Z(H:V)"},
                      CalculatorCase{"b_empty", 3, "", kNumber + "Ancho de base (m)"},
                      CalculatorCase{"b_abc", 3, "abc", kNumber + "Ancho de base (m)"},
                      CalculatorCase{"b_negative", 3, "-1", kZeroOrMore + "Ancho de base (m)"},
                      // b = 0 with z = 0 has no section: the calculator's own message.
                      CalculatorCase{"b_zero", 3, "0", kCalculatorFailureMessage},
                      CalculatorCase{"y1_empty", 4, "", kNumber + "Tirante aguas arriba, y1"},
                      CalculatorCase{"y1_abc", 4, "abc", kNumber + "Tirante aguas arriba, y1"},
                      CalculatorCase{"y1_zero", 4, "0", kCalculatorFailureMessage},
                      CalculatorCase{"y1_negative", 4, "-1", kZeroOrMore + "Tirante aguas arriba, y1"},
                      // At or above the critical depth (0.467 m here) no jump forms.
                      CalculatorCase{"y1_above_critical", 4, "0.5", kNoJumpMessage}),
    CaseName());

// --- The parameter windows -------------------------------------------------------------------

struct ParameterCase {
    std::string name;
    // The string field of BasinDesignParameters that the case overwrites.
    std::string BasinDesignParameters::*box;
    std::string text;
    // nullopt when the value must be accepted.
    std::optional<std::string> message;
};

class Form2Values : public ::testing::TestWithParam<ParameterCase> {};

// The defaults are checked first, so any message after the change can only come from the one box
// that was set.
TEST_P(Form2Values, WrongValueIsNamed)
{
    BasinDesignParameters basinDesignParameters;
    EXPECT_EQ(checkBasinDesignParameters(basinDesignParameters), std::nullopt); // the defaults are fine
    basinDesignParameters.*GetParam().box = GetParam().text;
    EXPECT_EQ(checkBasinDesignParameters(basinDesignParameters), GetParam().message);
}

// The same text is expected from both parameter windows, whose angle boxes share this label.
const std::string kAngle = "Ingrese un ángulo mayor que 0 y menor que 90 en Ángulo de la transición (Ø)";

// Angle boxes take values strictly between 0 and 90. Freeboards and the least block height take
// zero or more, and the five length factors must be above zero; an empty or wordy box gives
// kNumber.
INSTANTIATE_TEST_SUITE_P(
    EachBox, Form2Values,
    ::testing::Values(ParameterCase{"angle_zero", &BasinDesignParameters::transitionAngle, "0", kAngle},
                      ParameterCase{"angle_90", &BasinDesignParameters::transitionAngle, "90", kAngle},
                      ParameterCase{"angle_empty", &BasinDesignParameters::transitionAngle, "",
                                    kNumber + "Ángulo de la transición (Ø)"},
                      ParameterCase{"angle_45", &BasinDesignParameters::transitionAngle, "45", std::nullopt},
                      ParameterCase{"freeboard_upstream_negative", &BasinDesignParameters::freeboardUpstream, "-0.1",
                                    kZeroOrMore + "Bordo libre en canal aguas arriba"},
                      ParameterCase{"freeboard_chute_negative", &BasinDesignParameters::freeboardSlopingChannel, "-1",
                                    kZeroOrMore + "Bordo libre en canal rápida"},
                      ParameterCase{"freeboard_basin_negative", &BasinDesignParameters::freeboardBasin, "-1",
                                    kZeroOrMore + "Bordo libre en poza de disipación"},
                      ParameterCase{"freeboard_downstream_abc", &BasinDesignParameters::freeboardDownstream, "abc",
                                    kNumber + "Bordo libre en canal aguas abajo"},
                      ParameterCase{"freeboard_zero", &BasinDesignParameters::freeboardDownstream, "0", std::nullopt},
                      ParameterCase{"factor_rectangular_zero", &BasinDesignParameters::lengthFactorRectangular, "0",
                                    kAboveZero + "K del Tanque Rectangular Sin Obstáculos"},
                      ParameterCase{"factor_usbr1_negative", &BasinDesignParameters::lengthFactorUsbrI, "-6.1",
                                    kAboveZero + "K del Tanque USBR - 1"},
                      ParameterCase{"factor_usbr2_empty", &BasinDesignParameters::lengthFactorUsbrII, "",
                                    kNumber + "K del Tanque USBR - 2"},
                      ParameterCase{"factor_usbr3_zero", &BasinDesignParameters::lengthFactorUsbrIII, "0",
                                    kAboveZero + "K del Tanque USBR - 3"},
                      ParameterCase{"factor_trapezoidal_zero", &BasinDesignParameters::lengthFactorTrapezoidal, "0",
                                    kAboveZero + "K del Tanque Trapezoidal Sin Obstáculos"},
                      ParameterCase{"block_height_negative", &BasinDesignParameters::minBlockHeight, "-0.2",
                                    kZeroOrMore + "Limitar altura mínima de Bloques"}),
    CaseName());

// Each step puts the previous box back to a valid value before breaking the next, so each message
// names only the box just changed: 95 fails the angle, then 0 fails the rectangular factor, then
// -0.2 fails the downstream freeboard.
TEST(Form25Values, WrongValueIsNamed)
{
    VerticalDropParameters verticalDropParameters;
    EXPECT_EQ(checkVerticalDropParameters(verticalDropParameters), std::nullopt);
    verticalDropParameters.transitionAngle = "95";
    EXPECT_EQ(checkVerticalDropParameters(verticalDropParameters), kAngle);
    verticalDropParameters.transitionAngle = "12.5";
    verticalDropParameters.lengthFactorRectangular = "0";
    EXPECT_EQ(checkVerticalDropParameters(verticalDropParameters), kAboveZero + "K del Tanque Rectangular Sin Obstáculos");
    verticalDropParameters.lengthFactorRectangular = "5";
    verticalDropParameters.freeboardDownstream = "-0.2";
    EXPECT_EQ(checkVerticalDropParameters(verticalDropParameters), kZeroOrMore + "Bordo libre en canal aguas abajo");
}

// The pipe count divides by the chosen pipe's area: with pipes chosen a diameter that
// reads 0 or less is named; with the contraction chosen the greyed list is read as typed.
struct DiameterCase {
    std::string name;
    // True selects the pipe aeration before the diameter is typed; false leaves the contraction
    // chosen, under which the diameter is not checked.
    bool pipes;
    std::string text;
    std::optional<std::string> message;
};

class Form25PipeDiameter : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(Form25PipeDiameter, ReadsAboveZeroWithPipes)
{
    VerticalDropParameters verticalDropParameters;
    if (GetParam().pipes)
        verticalDropParameters.selectPipes();
    verticalDropParameters.ventPipeDiameter = GetParam().text;
    EXPECT_EQ(checkVerticalDropParameters(verticalDropParameters), GetParam().message);
}

// With pipes chosen the diameter must read between 1 and 100 inclusive. Only the leading number
// counts, so "4 pulg" passes as 4. With the contraction chosen, "x", -2 and 0.001 all go through
// unchecked.
INSTANTIATE_TEST_SUITE_P(
    BothAerations, Form25PipeDiameter,
    ::testing::Values(DiameterCase{"pipes_wordy", true, "x", kNumber + "Diámetro de Tubería"},
                      DiameterCase{"pipes_empty", true, "", kNumber + "Diámetro de Tubería"},
                      DiameterCase{"pipes_zero", true, "0", kAboveZero + "Diámetro de Tubería"},
                      DiameterCase{"pipes_negative", true, "-2", kAboveZero + "Diámetro de Tubería"},
                      DiameterCase{"pipes_listed", true, "2", std::nullopt},
                      DiameterCase{"pipes_listed_fraction", true, "2.5", std::nullopt},
                      DiameterCase{"pipes_number_then_words", true, "4 pulg", std::nullopt},
                      DiameterCase{"contraction_wordy", false, "x", std::nullopt},
                      DiameterCase{"contraction_negative", false, "-2", std::nullopt},
                      // An inch to 100 in with pipes chosen: 0.001 in once counted 6.6 million pipes.
                      DiameterCase{"pipes_least", true, "1", std::nullopt},
                      DiameterCase{"pipes_below_an_inch", true, "0.99",
                                   "Ingrese un valor mayor o igual a 1 en Diámetro de Tubería"},
                      DiameterCase{"pipes_thousandth", true, "0.001",
                                   "Ingrese un valor mayor o igual a 1 en Diámetro de Tubería"},
                      DiameterCase{"pipes_most", true, "100", std::nullopt},
                      DiameterCase{"pipes_above", true, "100.5",
                                   "Ingrese un valor menor o igual a 100 en Diámetro de Tubería"},
                      DiameterCase{"contraction_tiny", false, "0.001", std::nullopt}),
    CaseName());

// --- Ranges of the parameter windows and the calculators ------------------------------

using testing::BoxCheckOf;
using testing::kAtLeast;
using testing::kAtMost;
using testing::RangeCase;

// Builds a check of one box of the basin window: default parameters with that box set to the text,
// then the whole window's check. Since the defaults pass, the result belongs to that box.
BoxCheckOf form2Box(std::string BasinDesignParameters::*box)
{
    return [box](const std::string& text) {
        BasinDesignParameters basinDesignParameters;
        basinDesignParameters.*box = text;
        return checkBasinDesignParameters(basinDesignParameters);
    };
}

// The same as form2Box for the vertical-drop window. pipes chooses the pipe aeration before the
// box is set, so boxes greyed under one aeration can be tried under the other.
BoxCheckOf form25Box(std::string VerticalDropParameters::*box,
                                                                        bool pipes = false)
{
    return [=](const std::string& text) {
        VerticalDropParameters verticalDropParameters;
        if (pipes)
            verticalDropParameters.selectPipes();
        verticalDropParameters.*box = text;
        return checkVerticalDropParameters(verticalDropParameters);
    };
}

// The normal-depth calculator's worked example (Q 1, z 1, b 1, n 0.015, S 0.001) with one
// box changed; its message, none when it calculates.
BoxCheckOf channelBox(int box)
{
    // A failed run gives its message and a calculated one gives nullopt, matching what the
    // parameter checks return, so both kinds share RangeCase.
    return [box](const std::string& text) -> std::optional<std::string> {
        ChannelInputs in{"1", "1", "1", "0.015", "0.001"};
        setBox(in, box, text);
        DesignState state;
        const ChannelOutput out = calculateChannel(ChannelMode::NormalDepth, in, state.Discharge);
        return out.failed ? std::optional<std::string>(out.message) : std::nullopt;
    };
}

BoxCheckOf jumpBox(int box)
{
    return [box](const std::string& text) -> std::optional<std::string> {
        // The jump's valid values are Q 1, z 0, b 1 and y1 0.2; the box given, 1 to 4, is
        // replaced.
        std::string texts[] = {"1", "0", "1", "0.2"};
        texts[box - 1] = text;
        DesignState state;
        const CalculatorOutput out = calculateJump({texts[0], texts[1], texts[2], texts[3]}, state.Discharge, state.jump, state.profile);
        return out.failed ? std::optional<std::string>(out.message) : std::nullopt;
    };
}

// Each range is tried at its limit, which must pass, and just beyond it, which must be refused. A
// refusal reads kAtLeast or kAtMost, then the limit, then " en " and the label. A value far
// outside, such as 1e-308 for an angle or a discharge, must also be refused by range.
std::vector<RangeCase> parameterAndCalculatorRanges()
{
    using F2 = BasinDesignParameters;
    using F25 = VerticalDropParameters;
    const std::string angle = "Ángulo de la transición (Ø)";
    return {
        // A transition flaring at a tenth of a degree or more: 1e-308 once overflowed its length.
        {"form2_angle_least", form2Box(&F2::transitionAngle), "0.1", std::nullopt},
        {"form2_angle_below", form2Box(&F2::transitionAngle), "0.099", kAtLeast + "0.1 en " + angle},
        {"form25_angle_tiny", form25Box(&F25::transitionAngle), "1e-308", kAtLeast + "0.1 en " + angle},
        {"form2_angle_just_below_90", form2Box(&F2::transitionAngle), "89.99", std::nullopt},
        // Freeboards and the least block height up to 100 m, length factors up to 100.
        {"form2_freeboard_most", form2Box(&F2::freeboardBasin), "100", std::nullopt},
        {"form2_freeboard_above", form2Box(&F2::freeboardBasin), "100.01",
         kAtMost + "100 en Bordo libre en poza de disipación"},
        {"form25_freeboard_above", form25Box(&F25::freeboardUpstream), "101",
         kAtMost + "100 en Bordo libre en canal aguas arriba"},
        {"form2_factor_most", form2Box(&F2::lengthFactorUsbrII), "100", std::nullopt},
        {"form2_factor_above", form2Box(&F2::lengthFactorUsbrII), "100.1", kAtMost + "100 en K del Tanque USBR - 2"},
        {"form25_block_height_above", form25Box(&F25::minBlockHeight), "1000",
         kAtMost + "100 en Limitar altura mínima de Bloques"},
        // The contraction chosen widens the pool: -0.1 m once put walls 0.8 m apart under a
        // 1-m crest. Greyed (pipes chosen) it is read as typed.
        {"form25_contraction_zero", form25Box(&F25::lateralContraction), "0", std::nullopt},
        {"form25_contraction_negative", form25Box(&F25::lateralContraction), "-0.1",
         kZeroOrMore + "Contracción Lateral"},
        {"form25_contraction_greyed_negative", form25Box(&F25::lateralContraction, true), "-0.1", std::nullopt},
        {"form25_pipe_length_negative", form25Box(&F25::ventPipeLength, true), "-1", kZeroOrMore + "Long. Tubería"},
        // The calculators: a tenth of a litre a second, n from 0.005, side slopes up to 10, a falling
        // slope from a millimetre a kilometre to 45 degrees (a level or rising one keeps the
        // calculator's own message).
        {"channel_Q_least", channelBox(1), "0.0001", std::nullopt},
        {"channel_Q_below", channelBox(1), "0.000099", kAtLeast + "0.0001 en Caudal (m³/s)"},
        {"channel_n_below", channelBox(4), "0.0049", kAtLeast + "0.005 en n de Manning"},
        {"channel_z_most", channelBox(2), "10", std::nullopt},
        {"channel_z_above", channelBox(2), "10.01", kAtMost + "10 en Talud(Z)"},
        {"channel_S_least", channelBox(5), "0.000001", std::nullopt},
        {"channel_S_below", channelBox(5), "1e-9", kAtLeast + "0.000001 en Pendiente (m/m)"},
        {"channel_S_most", channelBox(5), "1", std::nullopt},
        {"channel_S_above", channelBox(5), "1.5", kAtMost + "1 en Pendiente (m/m)"},
        {"jump_Q_below", jumpBox(1), "1e-308", kAtLeast + "0.0001 en Caudal (m³/s)"},
        {"jump_z_above", jumpBox(2), "11", kAtMost + "10 en Talud, Z(H:V)"},
    };
}

class ParameterAndCalculatorRanges : public ::testing::TestWithParam<RangeCase> {};

// Each case carries its own check function, so this one test body serves every window and
// calculator: the check's result must equal the expected message, or nullopt.
TEST_P(ParameterAndCalculatorRanges, LimitTakenAndNextValueRefusedByName)
{
    EXPECT_EQ(GetParam().check(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfBox, ParameterAndCalculatorRanges,
                         ::testing::ValuesIn(parameterAndCalculatorRanges()), CaseName());

} // namespace
} // namespace torlena
