#include "app/conjugate_depths.h"
#include "app/input_check.h"
#include "app/normal_critical.h"
#include "app/numtext.h"
#include "app/parameters.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace torlena {
namespace {

using testing::CaseName;

const std::string kNumber = "Ingrese un valor numérico en ";
const std::string kAboveZero = "Ingrese un valor mayor que cero en ";
const std::string kZeroOrMore = "Ingrese un valor mayor o igual a cero en ";

TEST(LeadingNumber, ReadsAsNumberReadingWould)
{
    for (const char* text : {"1", "-1", "+2.5", ".5", " 3", "1 2", "4abc", "1E3", "- 1", "0", ",5", "-0,5"})
        EXPECT_TRUE(hasLeadingNumber(text)) << text;
    for (const char* text : {"", " ", "abc", "-", ".", "-.", "E3", ",", ",,5", "x1"})
        EXPECT_FALSE(hasLeadingNumber(text)) << text;
}

TEST(CheckBoxes, FirstWrongBoxInListOrderIsNamed)
{
    const auto message = checkBoxes({{"1", "Uno", BoxRule::AboveZero},
                                     {"", "Dos", BoxRule::Number},
                                     {"-1", "Tres", BoxRule::ZeroOrMore}});
    EXPECT_EQ(message, kNumber + "Dos");
}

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
    std::string text;
    std::string message; // what the calculate button shows
};

void setBox(ChannelInputs& in, int box, const std::string& text)
{
    std::string* boxes[] = {&in.dischargeOrDepth, &in.sideSlope, &in.bottomWidth, &in.roughness, &in.bedSlope};
    *boxes[box - 1] = text;
}

class NormalDepthInputs : public ::testing::TestWithParam<CalculatorCase> {};

TEST_P(NormalDepthInputs, WrongBoxIsNamedAndNothingIsWritten)
{
    const CalculatorCase& c = GetParam();
    // The worked example: Q 1, z 1, b 1, n 0.015, S 0.001.
    ChannelInputs in{"1", "1", "1", "0.015", "0.001"};
    setBox(in, c.box, c.text);
    DesignState state;
    state.Discharge = 7.5f;
    const ChannelOutput out = calculateChannel(ChannelMode::NormalDepth, in, state);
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

TEST(NormalDepthInputs, ZeroWidthAndSideSlopeOfOtherModesFollowTheirOwnRules)
{
    DesignState state;
    // The section of a depth of 0 with no width: the calculator's own message.
    const ChannelOutput parameters = calculateChannel(ChannelMode::Parameters, {"0", "1", "0", "", ""}, state);
    EXPECT_EQ(parameters.message, kCalculatorFailureMessage);
    // n and S are not read in the critical mode: empty boxes there do not matter.
    const ChannelOutput critical = calculateChannel(ChannelMode::CriticalDepth, {"1", "1", "1", "", ""}, state);
    EXPECT_FALSE(critical.failed);
    EXPECT_EQ(*writtenText(critical, "Text6"), "0.405");
    const ChannelOutput depth = calculateChannel(ChannelMode::Parameters, {"-0.5", "1", "1", "", ""}, state);
    EXPECT_EQ(depth.message, kZeroOrMore + "Tirante (m)");
}

class ConjugateDepthInputs : public ::testing::TestWithParam<CalculatorCase> {};

TEST_P(ConjugateDepthInputs, WrongBoxIsNamedAndNothingIsWritten)
{
    const CalculatorCase& c = GetParam();
    // A jump from y1 = 0.2 in a 1-m rectangular channel carrying 1 m³/s.
    std::string texts[] = {"1", "0", "1", "0.2"};
    texts[c.box - 1] = c.text;
    DesignState state;
    state.JumpDepth2 = 7.5f;
    const CalculatorOutput out = calculateJump({texts[0], texts[1], texts[2], texts[3]}, state);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.message, c.message);
    EXPECT_TRUE(out.boxes.empty());
    EXPECT_EQ(state.JumpDepth2, 7.5f);
}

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
    std::string Form2Parameters::*box;
    std::string text;
    std::optional<std::string> message;
};

class Form2Values : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(Form2Values, WrongValueIsNamed)
{
    Form2Parameters form2;
    EXPECT_EQ(checkForm2(form2), std::nullopt); // the defaults are fine
    form2.*GetParam().box = GetParam().text;
    EXPECT_EQ(checkForm2(form2), GetParam().message);
}

const std::string kAngle = "Ingrese un ángulo mayor que 0 y menor que 90 en Ángulo de la transición (Ø)";

INSTANTIATE_TEST_SUITE_P(
    EachBox, Form2Values,
    ::testing::Values(ParameterCase{"angle_zero", &Form2Parameters::transitionAngle, "0", kAngle},
                      ParameterCase{"angle_90", &Form2Parameters::transitionAngle, "90", kAngle},
                      ParameterCase{"angle_empty", &Form2Parameters::transitionAngle, "",
                                    kNumber + "Ángulo de la transición (Ø)"},
                      ParameterCase{"angle_45", &Form2Parameters::transitionAngle, "45", std::nullopt},
                      ParameterCase{"freeboard_upstream_negative", &Form2Parameters::freeboardUpstream, "-0.1",
                                    kZeroOrMore + "Bordo libre en canal aguas arriba"},
                      ParameterCase{"freeboard_chute_negative", &Form2Parameters::freeboardSlopingChannel, "-1",
                                    kZeroOrMore + "Bordo libre en canal rápida"},
                      ParameterCase{"freeboard_basin_negative", &Form2Parameters::freeboardBasin, "-1",
                                    kZeroOrMore + "Bordo libre en poza de disipación"},
                      ParameterCase{"freeboard_downstream_abc", &Form2Parameters::freeboardDownstream, "abc",
                                    kNumber + "Bordo libre en canal aguas abajo"},
                      ParameterCase{"freeboard_zero", &Form2Parameters::freeboardDownstream, "0", std::nullopt},
                      ParameterCase{"factor_rectangular_zero", &Form2Parameters::lengthFactorRectangular, "0",
                                    kAboveZero + "K del Tanque Rectangular Sin Obstáculos"},
                      ParameterCase{"factor_usbr1_negative", &Form2Parameters::lengthFactorUsbrI, "-6.1",
                                    kAboveZero + "K del Tanque USBR - 1"},
                      ParameterCase{"factor_usbr2_empty", &Form2Parameters::lengthFactorUsbrII, "",
                                    kNumber + "K del Tanque USBR - 2"},
                      ParameterCase{"factor_usbr3_zero", &Form2Parameters::lengthFactorUsbrIII, "0",
                                    kAboveZero + "K del Tanque USBR - 3"},
                      ParameterCase{"factor_trapezoidal_zero", &Form2Parameters::lengthFactorTrapezoidal, "0",
                                    kAboveZero + "K del Tanque Trapezoidal Sin Obstáculos"},
                      ParameterCase{"block_height_negative", &Form2Parameters::minBlockHeight, "-0.2",
                                    kZeroOrMore + "Limitar altura mínima de Bloques"}),
    CaseName());

TEST(Form25Values, WrongValueIsNamed)
{
    Form25Parameters form25;
    EXPECT_EQ(checkForm25(form25), std::nullopt);
    form25.transitionAngle = "95";
    EXPECT_EQ(checkForm25(form25), kAngle);
    form25.transitionAngle = "12.5";
    form25.lengthFactorRectangular = "0";
    EXPECT_EQ(checkForm25(form25), kAboveZero + "K del Tanque Rectangular Sin Obstáculos");
    form25.lengthFactorRectangular = "5";
    form25.freeboardDownstream = "-0.2";
    EXPECT_EQ(checkForm25(form25), kZeroOrMore + "Bordo libre en canal aguas abajo");
}

// The pipe count divides by the chosen pipe's area: with pipes chosen a diameter that
// reads 0 or less is named; with the contraction chosen the greyed list is read as typed.
struct DiameterCase {
    std::string name;
    bool pipes;
    std::string text;
    std::optional<std::string> message;
};

class Form25PipeDiameter : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(Form25PipeDiameter, ReadsAboveZeroWithPipes)
{
    Form25Parameters form25;
    if (GetParam().pipes)
        form25.selectPipes();
    form25.ventPipeDiameter = GetParam().text;
    EXPECT_EQ(checkForm25(form25), GetParam().message);
}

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
                      DiameterCase{"contraction_negative", false, "-2", std::nullopt}),
    CaseName());

} // namespace
} // namespace torlena
