#include "cadexport/dxf_writer.h"

#include "app/checked.h"
#include "app/file_replace.h"
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::readBytes;
using torlena::testing::TestFolder;
using torlena::testing::writeBytes;
namespace fs = std::filesystem;

namespace {

// One entity of each kind, a text with "m³/s", one with "ó" and rotated.
CadDrawing tinyDrawing()
{
    CadDrawing d;
    d.addLayer("TEXT", 1);
    d.addLayer("RAS", 4);
    d.addText("m³/s", 0, 0, 0.5, "TEXT");
    d.addText("Sección", 2, 0, 0.25, "TEXT", 1.57075);
    d.addLine(0, 0, 4, 0, "RAS");
    d.addPolyline({0, 0, 0, 4, 0, 0, 4, 2, 0}, "RAS");
    d.addDimension(CadPoint{0, 0, 0}, CadPoint{4, 0, 0}, CadPoint{2, -1, 0},
                   CadDimensionStyle{0.25, 0.125, 0.25, 0.375, 0.125, std::nullopt});
    d.addCircle(CadPoint{1, 1, 0}, 0.5, "RAS");
    d.zoomExtents();
    return d;
}

} // namespace

// The expected file was written by hand from the file format: header, tables (the
// text above the line, DIMTAD 1), the dimension's block (its line 1 m below,
// extension lines from 0.25 to 0.125 beyond, arrows 0.375 long and 0.0625 wide each
// side, "4" 0.125 above the middle, 0.8 · 0.25 wide so starting at x 1.9), the
// entities (the dimension's text "4" given explicitly, its middle half its height
// above the block text's base line, at (2, -0.75)), and the extents (0, -1.125) to
// (4, 2).
TEST(DxfWriter, TinyDrawingMatchesTheHandWrittenFileByteForByte)
{
    const std::string expected = readBytes(fs::path(TORLENA_SOURCE_DIR) / "tests/cadexport/tiny_drawing.dxf");
    ASSERT_FALSE(expected.empty());
    const std::string actual = dxfText(tinyDrawing());
    if (actual != expected) {
        // Point at the first differing line, which says more than two long texts.
        std::istringstream a(actual), e(expected);
        std::string la, le;
        int line = 0;
        while (std::getline(e, le)) {
            ++line;
            if (!std::getline(a, la) || la != le) {
                ADD_FAILURE() << "line " << line << ": expected [" << le << "] got [" << la << "]";
                break;
            }
        }
    }
    EXPECT_EQ(actual, expected);
}

struct NumberCase {
    double value;
    const char* text;
};

class DxfNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DxfNumbers, ShortestFixedTextThatReadsBack)
{
    EXPECT_EQ(dxfNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DxfNumbers,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{-0.0, "0"}, NumberCase{1, "1"}, NumberCase{-1.125, "-1.125"},
                      NumberCase{0.1, "0.1"}, NumberCase{1000.0f + 0.1f, "1000.0999755859375"},
                      NumberCase{1e-7, "0.0000001"}, NumberCase{12345678, "12345678"},
                      NumberCase{0.075, "0.075"}));

// Numbers that recur (a grid line's two ends share their station, every line its two
// elevations) among thousands that do not, with some too long to keep: each number the
// file writes reads back as the value drawn, wherever the writer took its text from.
TEST(DxfWriter, EveryNumberReadsBackAsTheValueDrawn)
{
    CadDrawing d;
    std::vector<double> drawn; // x and y of each line's start, then of its end
    for (int i = 0; i < 6000; ++i) {
        const double x = i % 11 == 0 ? (i + 1) / 3e7 : -900 + i * 0.37;
        const double y0 = (i % 3) * 0.1, y1 = i % 2 == 0 ? 117.25 : -1.0 / 3;
        d.addLine(x, y0, x, y1, "0");
        drawn.insert(drawn.end(), {x, y0, x, y1});
    }
    const std::string text = dxfText(d);
    std::vector<double> written;
    for (size_t at = text.find("\r\nENTITIES\r\n"); (at = text.find("\r\nLINE\r\n", at)) != std::string::npos;) {
        at += 8;
        for (const char* code : {" 10\r\n", " 20\r\n", " 11\r\n", " 21\r\n"}) {
            at = text.find(code, at) + 5;
            written.push_back(std::strtod(text.c_str() + at, nullptr));
        }
    }
    ASSERT_EQ(written.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(written[i], drawn[i]) << "number " << i;
}

// A text longer than the pieces the file is made in is written whole, in its place.
TEST(DxfWriter, TextLongerThanAPieceIsWrittenWhole)
{
    const std::string longText(100000, 'a');
    CadDrawing d;
    d.addText(longText, 0, 0, 1, "0");
    d.addText("b", 0, 0, 1, "0");
    EXPECT_NE(dxfText(d).find("  1\r\n" + longText + "\r\n  0\r\nTEXT\r\n  8\r\n0\r\n"), std::string::npos);
}

TEST(DxfWriter, CharacterWithoutAByteIsEscaped)
{
    CadDrawing d;
    d.addText("π≈3", 0, 0, 1, "0");
    const std::string text = dxfText(d);
    EXPECT_NE(text.find("\r\n  1\r\n\\U+03C0\\U+22483\r\n"), std::string::npos);
}

TEST(DxfWriter, TextWithoutRotationHasNoAngle)
{
    CadDrawing d;
    d.addText("a", 0, 0, 1, "0");
    const std::string text = dxfText(d);
    EXPECT_EQ(text.find(" 50\r\n", text.find("ENTITIES")), std::string::npos);
}

// A value the drawing cannot take is a failure of the export at once.
TEST(CadDrawing, RefusesWhatCannotBeDrawn)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CadDrawing d;
    d.addLayer("RAS", 1);
    EXPECT_THROW(d.addText("a", inf, 0, 1, "RAS"), CalcError);
    EXPECT_THROW(d.addText("a", 0, 0, 0, "RAS"), CalcError);
    EXPECT_THROW(d.addText("a", 0, 0, -0.15, "RAS"), CalcError);
    EXPECT_THROW(d.addText("a", 0, 0, nan, "RAS"), CalcError);
    EXPECT_THROW(d.addText("a", 0, 0, 1, "RAS", nan), CalcError);
    EXPECT_THROW(d.addText("a", 0, 0, 1, "NOLAYER"), CalcError);
    EXPECT_THROW(d.addLine(0, nan, 1, 1, "RAS"), CalcError);
    EXPECT_THROW(d.addPolyline({0, 0, 0}, "RAS"), CalcError);          // one vertex
    EXPECT_THROW(d.addPolyline({0, 0, 0, 1, 1}, "RAS"), CalcError);    // not whole triples
    EXPECT_THROW(d.addPolyline({0, 0, 0, 1, inf, 0}, "RAS"), CalcError);
    EXPECT_THROW(d.addCircle(CadPoint{0, 0, 0}, 0, "RAS"), CalcError);
    EXPECT_THROW(d.addDimension(CadPoint{0, 0, 0}, CadPoint{nan, 0, 0}, CadPoint{}, kLengthDimensionStyle),
                 CalcError);
    EXPECT_TRUE(d.entities().empty());
    // Nothing refused, not even a polyline's vertices before its bad one, widens the box.
    EXPECT_TRUE(d.extents().empty);
    d.addPolyline({0, 0, 0, 1, 1, 0}, "RAS");
    EXPECT_EQ(d.entities().size(), 1u);
}

// A drawing holds at most kMaxDrawingElements entities, of whatever kind, and those
// allowed beyond them (entities bounded by a limit of their own: the blocks of the rows
// drawn); the next fails.
TEST(CadDrawing, HoldsAtMostFiftyThousandEntities)
{
    for (const size_t allowed : {size_t(0), size_t(3)}) {
        SCOPED_TRACE(allowed);
        CadDrawing d;
        for (int i = 0; i < kMaxDrawingElements; ++i)
            d.addLine(0, i, 1, i, "0");
        d.allowBeyondLimit(allowed);
        for (size_t i = 0; i < allowed; ++i)
            d.addPolyline({0, 0, 0, 1, double(i), 0}, "0");
        EXPECT_EQ(d.entities().size(), 50000u + allowed);
        try {
            d.addCircle(CadPoint{0, 0, 0}, 1, "0");
            ADD_FAILURE() << "the entity past the limit was taken";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.fault(), Fault::TooManyElements);
        }
        EXPECT_EQ(d.entities().size(), 50000u + allowed);
        // The refused circle reached to x -1: the drawing's box stays at the lines' 0.
        EXPECT_EQ(d.extents().minX, 0);
    }
}

TEST(CadDrawing, AddingALayerAgainSetsItsColour)
{
    CadDrawing d;
    d.addLayer("RAS", 1);
    d.addLayer("RAS", 3);
    ASSERT_EQ(d.layers().size(), 2u); // "0" and "RAS"
    EXPECT_EQ(d.layers()[0].name, "0");
    EXPECT_EQ(d.layers()[1].colour, 3);
}

// The lengths of a reported drawing: 0.4966 and 3.5 as the window writes them; the
// file writes a rounded length bare where the window prints it between blanks.
TEST(CadDimension, TextRulesOfTheDrawingWindows)
{
    struct Case {
        double length;
        DimensionText rule;
        const char* exported;
        const char* window;
    } cases[] = {
        {0.4966, DimensionText::Rounded, "0.497", " 0.497 "},
        {3.5, DimensionText::Rounded, "3.5", " 3.5 "},
        {12, DimensionText::Rounded, "12", " 12 "},
        {0.0005, DimensionText::Rounded, "0", " 0 "}, // half to even
        {-0.25, DimensionText::Rounded, "-0.25", "-0.25 "},
        {0.4966, DimensionText::TwoDecimals, "0.50", "0.50"},
        {3.5, DimensionText::TwoDecimals, "3.50", "3.50"},
        {0.4966, DimensionText::ThreeDecimals, "0.497", "0.497"},
        {3.5, DimensionText::ThreeDecimals, "3.500", "3.500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dimensionValueText(c.length, c.rule, LabelOutput::Export), c.exported) << c.length;
        EXPECT_EQ(dimensionValueText(c.length, c.rule, LabelOutput::Window), c.window) << c.length;
    }
    // The entity writes its measured length by its rule.
    const CadDimensionStyle style{0.25, 0.125, 0.25, 0.375, 0, std::nullopt};
    EXPECT_EQ(dimensionGeometry(CadDimension{{0, 0, 0}, {3.5, 0, 0}, {0, 1, 0}, style}).text, "3.5");
    const CadDimension upright{{0, 0, 0}, {0, 3.5, 0}, {0, 1, 0}, style, DimensionText::ThreeDecimals};
    EXPECT_EQ(dimensionGeometry(upright).text, "3.500");
}

// A dimension too short for its text puts it beyond the second extension line.
TEST(CadDimension, TextThatDoesNotFitGoesBeyondTheSecondExtensionLine)
{
    const CadDimensionStyle style{0.25, 0.125, 0.25, 0.375, 0, std::nullopt};
    // Text "0.5": 3 characters of 0.8·0.25 = 0.6 wide, plus two arrows 0.75 > 0.5.
    const CadDimensionGeometry g = dimensionGeometry(CadDimension{{0, 0, 0}, {0.5, 0, 0}, {0, 1, 0}, style});
    EXPECT_EQ(g.text, "0.5");
    EXPECT_DOUBLE_EQ(g.dimensionStart.y, 1);
    EXPECT_DOUBLE_EQ(g.textMiddle.x, 0.5 + 0.375 + 0.3);
    CadDimensionStyle inside = style;
    inside.textInside = true;
    EXPECT_DOUBLE_EQ(dimensionGeometry(CadDimension{{0, 0, 0}, {0.5, 0, 0}, {0, 1, 0}, inside}).textMiddle.x, 0.25);
}

// A width measured downwards reads upwards, on the side its top faces; only the
// text point's offset across the line counts.
TEST(CadDimension, DownwardWidthReadsUpwards)
{
    const CadDimensionGeometry g =
        dimensionGeometry(CadDimension{{10, 5, 0}, {10, 2, 0}, {11, 1.5, 0}, kLengthDimensionStyle});
    EXPECT_EQ(g.text, "3");
    EXPECT_DOUBLE_EQ(g.textRotation, std::atan2(1.0, 0.0));
    EXPECT_DOUBLE_EQ(g.dimensionStart.x, 11);
    EXPECT_DOUBLE_EQ(g.dimensionEnd.x, 11);
    EXPECT_DOUBLE_EQ(g.extension1Start.x, 10.2);
    EXPECT_DOUBLE_EQ(g.extension1End.x, 11.075);
    EXPECT_DOUBLE_EQ(g.textMiddle.y, 3.5);
    // Its top faces -x: the base line a gap (0.075 / 4) left of the line.
    EXPECT_DOUBLE_EQ(g.textMiddle.x, 11 - 0.075 / 4);
}

// A dimension's text middle point leaves text of its own height and of the drawing's
// (0.075) clear of the line: a gap, then half the taller of the two.
TEST(DxfWriter, DimensionTextMiddleLeavesTheTextClearOfTheLine)
{
    struct Case {
        double height, gap, across; // across: from the line to the text middle point
    } cases[] = {
        {0.05, 0.0125, 0.0125 + 0.075 / 2},  // a basin depth: the drawing's height is taller
        {0.075, 0.01875, 0.01875 + 0.075 / 2},
        {0.25, 0.125, 0.125 + 0.25 / 2},
    };
    for (const Case& c : cases) {
        CadDrawing d;
        // A width measured downwards at x 10, its line at x 11, its text reading upwards.
        d.addDimension({10, 5, 0}, {10, 2, 0}, {11, 1.5, 0}, CadDimensionStyle{c.height, 0.05, 0.1, 0.05, c.gap, {}});
        const std::string text = dxfText(d);
        const size_t x = text.find(" 11\r\n", text.find("DIMENSION"));
        const size_t y = text.find(" 21\r\n", x);
        ASSERT_NE(y, std::string::npos);
        EXPECT_NEAR(std::stod(text.substr(x + 5)), 11 - c.across, 1e-12) << c.height;
        EXPECT_NEAR(std::stod(text.substr(y + 5)), 3.5, 1e-12) << c.height;
    }
}

TEST(DxfWriter, FileIsWrittenWholeAndReplacesTheOldOne)
{
    const TestFolder folder("torlena_dxf_writer_test_");
    const fs::path& dir = folder.path();
    const std::string path = (dir / "plano.dxf").string();
    writeBytes(path, "old");
    writeDxfFile(path, tinyDrawing());
    EXPECT_EQ(readBytes(path), dxfText(tinyDrawing()));
    // Only the file: its temporary file took its place.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_THROW(writeDxfFile((dir / "missing" / "x.dxf").string(), tinyDrawing()), FileIoError);

    // A file of many pieces, written as it is made: the same bytes, the pieces' seams
    // falling among the tags of lines, texts and dimensions alike.
    CadDrawing large = tinyDrawing();
    for (int i = 0; i < 3000; ++i) {
        large.addLine(i, 0, i, 1.5, "RAS");
        large.addText("0+" + std::to_string(i), i, -1, 0.15, "TEXT", 1.57075);
        if (i % 10 == 0)
            large.addDimension(CadPoint{double(i), 0, 0}, CadPoint{i + 0.7, 0, 0}, CadPoint{i + 0.35, -2, 0},
                               kLengthDimensionStyle);
    }
    const std::string expected = dxfText(large);
    ASSERT_GT(expected.size(), size_t(500000));
    writeDxfFile(path, large);
    EXPECT_EQ(readBytes(path), expected);
}
