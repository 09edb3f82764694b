#include "cadexport/export_driver.h"

#include "app/checked.h"
#include "cadexport/dxf_writer.h"
#include "drawing/chute/chute_drawing.h"
#include "drawing/drops/inclined_drop_drawing.h"
#include "drawing/drops/vertical_drop_drawing.h"
#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/calculated_vertical_drop.h"
#include "tests/support/example_designs.h"
#include "tests/support/export_bench.h"
#include "tests/support/fake_messages.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_chooser.h"
#include "tests/support/non_regular_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>

using namespace torlena;
using torlena::testing::entitiesOf;
using torlena::testing::FakeMessages;
using torlena::testing::readBytes;
using torlena::testing::RecordingProgress;
using torlena::testing::ScriptedChooser;
using torlena::testing::TestFolder;
using torlena::testing::writeBytes;
namespace fs = std::filesystem;

namespace {

// A chute whose grid runs from station 95 to 163 and from elevation 99 to 111.
Session gridChute()
{
    Session s;
    s.state.profile.StartStation = 100;
    s.state.transitions.InletLength = 0;
    s.state.profile.EndStation = 150;
    s.state.transitions.OutletLength = 8;
    s.state.basin.FloorElevation = 100.4f;
    s.state.chute.StartElevation = 109.6f;
    return s;
}

// A structure's grid, builder sequence, progress points and command without its drawing
// (no annotations, no builder procedures): the designs here hold only what the grid reads.
StructureExport withoutDrawing(StructureExport e)
{
    e.annotations = nullptr;
    for (BuilderStep& step : e.steps)
        step.build = nullptr;
    return e;
}
StructureExport chuteFrame() { return withoutDrawing(chuteExport()); }

ExportOptions options(const char* vertical, const char* horizontal, const char* height = "0.15")
{
    ExportOptions o;
    o.elevationInterval = vertical;
    o.stationInterval = horizontal;
    o.labelHeight = height;
    return o;
}

int linesAt(const CadDrawing& d, double xa, double ya, double xb, double yb)
{
    int n = 0;
    for (const CadLine& l : entitiesOf<CadLine>(d))
        n += l.start.x == xa && l.start.y == ya && l.end.x == xb && l.end.y == yb;
    return n;
}

struct GridRun {
    CadDrawing drawing;
    RecordingProgress progress;
};

GridRun runGrid(const ExportOptions& o)
{
    Session s = gridChute();
    GridRun run;
    run.drawing = buildExportDrawing(chuteFrame(), s, o, 0, run.progress);
    return run;
}

} // namespace

// The grid example: 95 to 163 with the default intervals 1 and 5.
TEST(ExportGrid, DefaultOptionsOnTheExampleChute)
{
    GridRun run = runGrid(ExportOptions{});
    const std::vector<CadText> labels = entitiesOf<CadText>(run.drawing);
    // 13 elevation labels (99 to 111), 14 station labels (95 to 160).
    ASSERT_EQ(labels.size(), 27u);
    EXPECT_EQ(labels[0].text, "99.00");
    EXPECT_DOUBLE_EQ(labels[0].insertion.x, 94);
    EXPECT_DOUBLE_EQ(labels[0].insertion.y, 99);
    EXPECT_DOUBLE_EQ(labels[0].height, 0.15f);
    EXPECT_DOUBLE_EQ(labels[0].rotation, 0);
    EXPECT_EQ(labels[12].text, "111.00");
    EXPECT_EQ(labels[13].text, "0+095");
    EXPECT_DOUBLE_EQ(labels[13].insertion.x, 95);
    EXPECT_DOUBLE_EQ(labels[13].insertion.y, 98);
    EXPECT_DOUBLE_EQ(labels[13].rotation, 1.57075);
    EXPECT_EQ(labels[26].text, "0+160");
    for (const CadText& t : labels)
        EXPECT_EQ(t.layer, "TEXT");
    for (const CadLine& l : entitiesOf<CadLine>(run.drawing))
        EXPECT_EQ(l.layer, "GRID");

    EXPECT_EQ(linesAt(run.drawing, 95, 99, 163, 99), 1);   // bottom edge: first elevation line
    EXPECT_EQ(linesAt(run.drawing, 95, 111, 163, 111), 2); // a whole multiple: last line and top edge
    EXPECT_EQ(linesAt(run.drawing, 160, 99, 160, 111), 1);
    EXPECT_EQ(linesAt(run.drawing, 163, 99, 163, 111), 1); // right edge
    EXPECT_EQ(entitiesOf<CadLine>(run.drawing).size(), 13u + 1 + 14 + 1);

    // Elevations: 30·k/12 rounded to a tenth; then 30; stations up to 30 + 38.2.
    const std::vector<double>& p = run.progress.values;
    ASSERT_GE(p.size(), 13u + 1 + 14);
    EXPECT_DOUBLE_EQ(p[0], 0);
    EXPECT_DOUBLE_EQ(p[1], 2.5);
    EXPECT_DOUBLE_EQ(p[12], 30);
    EXPECT_DOUBLE_EQ(p[13], 30);
    EXPECT_DOUBLE_EQ(p[14], 30);
    EXPECT_DOUBLE_EQ(p[15], 30 + 2.9); // 40·5/68 = 2.94
    EXPECT_DOUBLE_EQ(p[27], 68.2);
}

struct IntervalCase {
    const char* name;
    const char* vertical;
    const char* horizontal;
    size_t elevationLabels;
    size_t stationLabels;
    int topLines; // the last elevation line on the top edge draws it twice
};

class ExportGridIntervals : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(ExportGridIntervals, LinesAndLabelsOfEachKind)
{
    const IntervalCase& c = GetParam();
    GridRun run = runGrid(options(c.vertical, c.horizontal));
    size_t elevationLabels = 0, stationLabels = 0;
    for (const CadText& t : entitiesOf<CadText>(run.drawing))
        (t.rotation == 0 ? elevationLabels : stationLabels)++;
    EXPECT_EQ(elevationLabels, c.elevationLabels);
    EXPECT_EQ(stationLabels, c.stationLabels);
    // The edges are always drawn, each line beside its label.
    EXPECT_EQ(entitiesOf<CadLine>(run.drawing).size(), c.elevationLabels + c.stationLabels + 2);
    EXPECT_EQ(linesAt(run.drawing, 95, 111, 163, 111), c.topLines);
    EXPECT_EQ(linesAt(run.drawing, 163, 99, 163, 111), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, ExportGridIntervals,
    ::testing::Values(IntervalCase{"IntervalOverTheRange", "20", "100", 1, 1, 1},
                      IntervalCase{"Negative", "-1", "-5", 0, 0, 1}, IntervalCase{"Zero", "0", "", 0, 0, 1},
                      IntervalCase{"Fractional", "0.5", "2.5", 25, 28, 2},
                      IntervalCase{"NotAWholeMultiple", "5", "30", 3, 3, 1}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

TEST(ExportGrid, BothIntervalsNegativeLeaveTheBarAt30)
{
    GridRun run = runGrid(options("-1", "-5"));
    // No line of either kind: only the value after the elevations, then the builders' 95, 97, 100.
    EXPECT_EQ(run.progress.values, (std::vector<double>{30, 95, 97, 100}));
}

TEST(ExportGrid, FractionalStationsShowWholeMetres)
{
    GridRun run = runGrid(options("1", "2.5"));
    std::vector<std::string> stations;
    for (const CadText& t : entitiesOf<CadText>(run.drawing))
        if (t.rotation != 0)
            stations.push_back(t.text);
    // 97.5 and 102.5 round half to even.
    EXPECT_EQ(stations[1], "0+098");
    EXPECT_EQ(stations[3], "0+102");
    EXPECT_EQ(linesAt(run.drawing, 97.5, 99, 97.5, 111), 1);
}

TEST(ExportGrid, TooManyLinesFailTheExport)
{
    Session s = gridChute();
    RecordingProgress progress;
    // 68 m every millimetre: 68 001 station lines.
    EXPECT_THROW(buildExportDrawing(chuteFrame(), s, options("1", "0.001"), 0, progress), CalcError);
    // Exactly 10 000 lines are drawn: 68 m in 9 999 steps.
    CadDrawing d = buildExportDrawing(chuteFrame(), s, options("1", "0.0068006800680068"), 0, progress);
    EXPECT_EQ(entitiesOf<CadText>(d).size(), 13u + 10000);
}

TEST(ExportGrid, LabelHeightZeroFailsTheExport)
{
    Session s = gridChute();
    RecordingProgress progress;
    EXPECT_THROW(buildExportDrawing(chuteFrame(), s, options("1", "5", "0"), 0, progress), CalcError);
    // The options read stay in the design state after the failure.
    EXPECT_FLOAT_EQ(s.state.view.GridVerticalInterval, 1);
    EXPECT_FLOAT_EQ(s.state.view.GridHorizontalInterval, 5);
    EXPECT_FLOAT_EQ(s.state.view.TextHeight, 0);
}

TEST(ExportGrid, DropExtentFromItsOwnValues)
{
    DesignState s;
    s.profile.StartStation = 1250;
    s.transitions.InletLength = 2.5f;
    s.control.Length = 1.2f;
    s.profile.EndStation = 1282.4f;
    s.basin.FloorElevation = 96.5f;
    s.profile.DropStartElevation = 100.332f;
    s.upstream.WallHeight = 1.2f;
    const GridExtent g = dropGridExtent(s);
    EXPECT_EQ(g.x0, 1240);  // 1250 − 6 − 2.5 − 1.2 = 1240.3
    EXPECT_EQ(g.x1, 1288);  // 1288.4
    EXPECT_EQ(g.y0, 95);    // Round(96.5) = 96, halves to even
    EXPECT_EQ(g.y1, 103);   // Round(101.532) + 1
}

// Grid labels take the label height; what follows the grid takes 0.075.
TEST(ExportDriver, HeightsOfGridLabelsAndAnnotations)
{
    Session s = gridChute();
    StructureExport e = chuteFrame();
    e.annotations = [](ExportContext& c) { c.placeText("Q= 3m³/s", 100, 105); };
    RecordingProgress progress;
    CadDrawing d = buildExportDrawing(e, s, options("1", "5", "0.3"), 0, progress);
    const std::vector<CadText> t = entitiesOf<CadText>(d);
    EXPECT_DOUBLE_EQ(t.front().height, 0.3f);
    EXPECT_EQ(t.back().text, "Q= 3m³/s");
    EXPECT_DOUBLE_EQ(t.back().height, 0.075);
}

TEST(ExportDriver, LayersEvenWhenEmptyAndTheEnergyLineOnlyWhenAsked)
{
    Session s = gridChute();
    StructureExport e = chuteFrame();
    for (BuilderStep& step : e.steps) {
        step.build = [](ExportContext&) {
            return std::vector<VertexList>{{0, 0, 0, 1, 1, 0}, {1, 1, 0, 2, 2, 0}};
        };
    }
    RecordingProgress progress;
    auto polylinesOn = [](const CadDrawing& d, const std::string& layer) {
        int n = 0;
        for (const CadPolyline& p : entitiesOf<CadPolyline>(d))
            n += p.layer == layer;
        return n;
    };
    ExportOptions o;
    CadDrawing off = buildExportDrawing(e, s, o, 0, progress);
    ASSERT_EQ(off.layers().size(), 7u);
    const std::pair<const char*, int> layers[] = {{"RAS", 1},     {"CANAL", 7},   {"GRID", 8},
                                                  {"TEXT", 1},    {"TIRANTE", 4}, {"LGRADIENTE", 3}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(off.layers()[i + 1].name, layers[i].first);
        EXPECT_EQ(off.layers()[i + 1].colour, layers[i].second);
    }
    EXPECT_EQ(polylinesOn(off, "LGRADIENTE"), 0);
    // Each step's lists go on its layers, one list each; the extra list is dropped.
    EXPECT_EQ(polylinesOn(off, "RAS"), 1 + 1 + 1 + 2);
    EXPECT_EQ(polylinesOn(off, "CANAL"), 1);
    o.energyLine = true;
    CadDrawing on = buildExportDrawing(e, s, o, 0, progress);
    EXPECT_EQ(polylinesOn(on, "LGRADIENTE"), 1);
}

TEST(ExportDriver, VerticalDropDimensionsComeBeforeTheWaterSurface)
{
    const StructureExport e = verticalDropExport();
    std::vector<std::string> names;
    for (const BuilderStep& step : e.steps)
        names.push_back(step.name);
    EXPECT_EQ(names, (std::vector<std::string>{"structureOutline", "wallTop", "dimensions", "waterSurface",
                                               "upstreamLining", "downstreamLining", "plan", "energyLine"}));
    EXPECT_EQ(e.steps[3].layers.size(), 2u);
    EXPECT_EQ(inclinedDropExport().steps[1].layers.size(), 2u);
}

struct ProgressCase {
    const char* name;
    StructureExport (*structure)();
    std::vector<double> builderValues;
};

class ExportDriverProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ExportDriverProgress, PointsOfTheBuilderSequence)
{
    Session s = gridChute();
    s.state.profile.DropStartElevation = 109.6f;
    s.state.basin.Type = {GridBasin::Rectangular, PoolBasin::Plain}; // no blocks in any of the three
    RecordingProgress progress;
    ExportOptions o = options("-1", "-5");
    o.energyLine = true;
    buildExportDrawing(withoutDrawing(GetParam().structure()), s, o, 0, progress);
    std::vector<double> expected{30};
    expected.insert(expected.end(), GetParam().builderValues.begin(), GetParam().builderValues.end());
    EXPECT_EQ(progress.values, expected);
}

INSTANTIATE_TEST_SUITE_P(Structures, ExportDriverProgress,
                         ::testing::Values(ProgressCase{"Chute", chuteExport, {95, 97, 100}},
                                           ProgressCase{"InclinedDrop", inclinedDropExport, {90, 95, 100}},
                                           ProgressCase{"VerticalDrop", verticalDropExport, {90, 95, 100}}),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) {
                             return std::string(info.param.name);
                         });

// Plan axes by hand from the window formulas.
TEST(ExportPlanAxis, EachWindowsFormula)
{
    DesignState s;
    s.upstream.Velocity = 1.2f;
    s.transitions.InletLength = 2.5f;
    s.upstream.BedSlope = 0.001f;
    s.chute.StartElevation = 100;
    s.upstream.NormalDepth = 0.8f;
    s.control.Rise = 0.1f;
    s.upstream.BottomWidth = 1.5f;
    s.upstream.TopWidth = 3.9f;
    EXPECT_FLOAT_EQ(kChuteDrawing.exportPlanAxisY(s), 104.680894f);

    DesignState d;
    d.control.DropStartVelocity = 2;
    d.upstream.BedSlope = 0.001f;
    d.profile.DropStartElevation = 100.332f;
    d.control.DropStartDepth = 0.6f;
    d.control.Rise = 0.332f;
    d.basin.Width = 2.2f;
    d.basin.TopWidth = 4.6f;
    EXPECT_FLOAT_EQ(kInclinedDropDrawing.exportPlanAxisY(d), 105.872874f);

    DesignState v;
    v.upstream.Velocity = 0.8563f;
    v.transitions.InletLength = 3;
    v.control.Length = 1.2f;
    v.upstream.BedSlope = 0.001f;
    v.profile.DropStartElevation = 100;
    v.upstream.NormalDepth = 0.9524f;
    v.upstream.TopWidth = 2.5f;
    v.downstream.TopWidth = 2.4f;
    v.control.TopWidth = 2.2f;
    v.verticalDrop.LateralContraction = 0.2f;
    v.basin.TopWidth = 2.6f; // 0.2 + 2.6 is the widest
    EXPECT_FLOAT_EQ(kVerticalDropDrawing.exportPlanAxisY(v), 102.998973f);
}

// --- The whole command ----------------------------------------------------------------

class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = (dir / "rapida.dxf").string();
        session = gridChute();
        session.state.file.Name = "rapida.tch";
        session.state.file.Folder = "/proyectos/canal";
    }

    bool run(const StructureExport& e, const ExportOptions& o = ExportOptions{})
    {
        return runExport(e, session, o, 0, progress, chooser, messages);
    }

    TestFolder folder{"torlena_export_"};
    const fs::path& dir = folder.path();
    std::string path;
    Session session;
    RecordingProgress progress;
    ScriptedChooser chooser;
    FakeMessages messages;
};

TEST_F(ExportCommand, WritesTheChosenFile)
{
    chooser.answers = {path};
    EXPECT_TRUE(run(chuteFrame()));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Exportar dibujo DXF");
    EXPECT_EQ(chooser.requests[0].filterLabel, "Dibujo DXF(*.dxf)");
    EXPECT_EQ(chooser.requests[0].extension, "dxf");
    EXPECT_EQ(chooser.requests[0].fileName, "rapida.dxf");
    EXPECT_EQ(chooser.requests[0].folder, "/proyectos/canal"); // the design file's
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"El dibujo se ha guardado en el archivo " + path + "."});
    EXPECT_FALSE(progress.visible);
    const std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.rfind("  0\r\nEOF\r\n"), bytes.size() - 10);
    EXPECT_NE(bytes.find("0+095"), std::string::npos);
    EXPECT_EQ(chooser.used, std::vector<std::string>{path}); // its folder is offered again
}

// An export killed before it renamed its temporary file left it behind; the next export
// of the same drawing removes it.
TEST_F(ExportCommand, RemovesWhatAnInterruptedExportLeft)
{
    const fs::path left = dir / ".rapida.dxf.5f3a0c9e1b2d4e6f.torlena-tmp";
    writeBytes(left, std::string(4096, '0'));
    chooser.answers = {path};
    EXPECT_TRUE(run(chuteFrame()));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ExportCommand, UntitledDesignOffersNoName)
{
    session.state.file.IsUntitled = true;
    chooser.answers = {""};
    EXPECT_FALSE(run(chuteFrame()));
    EXPECT_EQ(chooser.requests[0].fileName, "");
    EXPECT_EQ(chooser.requests[0].folder, ""); // where a file was chosen last
}

TEST_F(ExportCommand, CancelWritesAndShowsNothingAndHidesTheBar)
{
    chooser.answers = {""};
    EXPECT_FALSE(run(chuteFrame()));
    EXPECT_TRUE(messages.log.empty());
    EXPECT_FALSE(progress.visible);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ExportCommand, AsksBeforeReplacingAFile)
{
    writeBytes(path, "old");
    chooser.answers = {path, path};
    messages.answers = {false, true};
    EXPECT_FALSE(run(chuteFrame()));
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_TRUE(run(chuteFrame()));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"El archivo rapida.dxf ya existe. ¿Desea reemplazarlo?",
                                                          "El archivo rapida.dxf ya existe. ¿Desea reemplazarlo?",
                                                          "El dibujo se ha guardado en el archivo " + path + "."}));
    EXPECT_NE(readBytes(path), "old");
}

// A named pipe, a device or a link to one is refused by name, as a folder is: no question
// whether to replace it, and it stays as it was.
TEST_F(ExportCommand, ANameThatIsNoRegularFileIsRefused)
{
    for (const auto& special : torlena::testing::kSpecialFiles) {
        SCOPED_TRACE(special.name);
        const fs::path target = dir / (std::string(special.name) + ".dxf");
        if (!torlena::testing::makeSpecialFile(special.kind, target))
            continue; // a device node needs root
        const std::string kind = torlena::testing::specialFileKind(target);
        messages.log.clear();
        chooser.answers = {target.string()};
        messages.answers = {true}; // a question would be answered Sí
        EXPECT_FALSE(run(chuteFrame()));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"No se puede guardar en " + target.filename().string() +
                                                             ": no es un archivo regular."});
        EXPECT_EQ(torlena::testing::specialFileKind(target), kind);
        EXPECT_FALSE(progress.visible);
    }
    EXPECT_TRUE(chooser.used.empty());
}

TEST_F(ExportCommand, FailingBuilderWritesNothing)
{
    writeBytes(path, "old drawing");
    StructureExport e = chuteFrame();
    e.steps[3].build = [](ExportContext& c) -> std::vector<VertexList> {
        c.placeLine(kLayerGrid, 0, 0, 1, 1);
        cdiv(1, 0);
        return {};
    };
    EXPECT_FALSE(run(e));
    // What failed, in the failure's own words: nothing is connected to.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"No se ha podido construir el dibujo: División por cero."}));
    EXPECT_TRUE(chooser.requests.empty()); // nothing asked, nothing written
    EXPECT_EQ(readBytes(path), "old drawing");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_TRUE(progress.visible);
    // It got past the third step, then the bar was emptied.
    ASSERT_GE(progress.values.size(), 2u);
    EXPECT_DOUBLE_EQ(progress.values[progress.values.size() - 2], 97);
    EXPECT_DOUBLE_EQ(progress.values.back(), 0);
}

// A drawing past the entity limit is refused before the file dialog, with a message that
// says why, and nothing is written.
TEST_F(ExportCommand, DrawingPastTheEntityLimitIsRefusedWithItsReason)
{
    struct Case {
        const char* name;
        std::function<StructureExport(Session&)> prepare;
    };
    const Case cases[] = {
        {"a builder adding 50,000 lines beside the grid",
         [](Session&) {
             StructureExport e = chuteFrame();
             e.steps[0].build = [](ExportContext& c) -> std::vector<VertexList> {
                 for (int i = 0; i < kMaxDrawingElements; ++i)
                     c.placeLine(kLayerGrid, 0, i, 1, i);
                 return {};
             };
             return e;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.log.clear();
        chooser.requests.clear();
        chooser.answers = {path};
        const StructureExport e = c.prepare(session);
        EXPECT_FALSE(run(e));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{kExportTooLarge});
        EXPECT_TRUE(chooser.requests.empty());
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

// Wider basins export, or say why not. The canals are as wide as the pool and carry
// 0.05 m³/s per metre, so that the pool still holds a jump (a metre-wide canal's discharge
// spread over kilometres forms none): yc = (0.05²/9.81)^(1/3) = 0.063 m, and blocks 0.8 of
// it high number 20000 / 0.051 = 394,000 across a 20-km pool, past the 50,000 of a row
// the drawing draws. The export leaves that row out as the drawing does, is written and
// says so in the drawing's words.
// Station lines a millimetre apart pass 10,000 over the structure's length, and the grid
// says so.
TEST_F(ExportCommand, VeryWideBasinExportsWithoutItsRowOfBlocksOrSaysWhy)
{
    struct Case {
        const char* width;
        const char* stationInterval;
        std::string refusal; // empty: the file is written
    };
    const std::string grid = "La cuadrícula tendría más de 10000 líneas: ingrese un intervalo mayor en Intervalo "
                             "Vertical o Intervalo Horizontal";
    const Case cases[] = {
        {"20000", "0.001", grid},
        {"20000", "5", ""},
        {"20000", "1000", ""},
        {"1000000", "0.001", grid},
        {"1000000", "100000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " m every " + c.stationInterval + " m");
        VerticalDropBoxes boxes = torlena::testing::verticalDropExample();
        boxes.basinWidth = c.width;
        boxes.upstreamBottomWidth = c.width;
        boxes.downstreamBottomWidth = c.width;
        boxes.discharge = std::to_string(0.05 * std::stod(c.width));
        boxes.pool = PoolBasin::FloorBlocks;
        ASSERT_NO_THROW(session = torlena::testing::calculatedVerticalDrop(boxes, false));
        messages.log.clear();
        chooser.requests.clear();
        chooser.answers = {path};
        ExportOptions o;
        o.stationInterval = c.stationInterval;
        if (c.refusal.empty()) {
            EXPECT_TRUE(run(verticalDropExport(), o));
            // Saying what it left out, as the drawing window says it under the drawing.
            EXPECT_EQ(messages.texts(),
                      std::vector<std::string>{exportSavedMessage(path) + " No se dibujan los bloques del piso: en la poza de " +
                                               c.width +
                                               ".4 m de ancho irían más de 50000 bloques del piso de 0.051 m de altura."});
            fs::remove(path);
            continue;
        }
        EXPECT_FALSE(run(verticalDropExport(), o));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.refusal});
        EXPECT_TRUE(chooser.requests.empty());
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

// Pools whose rows the drawing draws whole, with more entities among them all than the
// 50,000 of a drawing: they export whole, row by row as drawn, and say nothing left out.
// The vertical drop aerated by pipes spans its 4999.2-m basin wall to wall with blocks of
// the least height typed, 0.1 m (0.8·yc = 0.051 m is lower): Round(4999.2 / 0.1) = 49,992
// floor blocks. The SAF pool of the small inclined drop, 4143.6 m wide, with y1 = 0.1:
// Round(4143.6 / (1.5·0.1)) = 27,624 chute blocks and as many baffle blocks.
TEST_F(ExportCommand, PoolsWhoseRowsAreDrawnExportWhole)
{
    struct Case {
        const char* name;
        std::function<Session()> session;
        std::function<StructureExport()> structure;
        size_t blocks; // in the rows
    };
    const Case cases[] = {
        {"floor blocks",
         [] {
             VerticalDropBoxes boxes = torlena::testing::verticalDropExample();
             for (std::string* width : {&boxes.basinWidth, &boxes.upstreamBottomWidth, &boxes.downstreamBottomWidth})
                 *width = "4999.2";
             boxes.discharge = "249.96";
             boxes.pool = PoolBasin::FloorBlocks;
             Session s = torlena::testing::calculatedVerticalDrop(boxes, true);
             s.verticalDropParameters.minBlockHeightLimited = true;
             s.verticalDropParameters.minBlockHeight = "0.1";
             return s;
         },
         verticalDropExport, 49992},
        {"SAF",
         [] {
             Session s = torlena::testing::inclinedDropExportSession(torlena::testing::handInclinedDrop());
             s.state.basin.Type.grid = GridBasin::Saf;
             s.state.basin.Width = 4143.6f;
             return s;
         },
         inclinedDropExport, 2 * 27624},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session = c.session();
        messages.log.clear();
        chooser.answers = {path};
        // What the export writes, built as it builds it: the rows' blocks among the rest.
        RecordingProgress quiet;
        const CadDrawing drawing = buildExportDrawing(c.structure(), session, ExportOptions{}, 0, quiet);
        EXPECT_GT(drawing.entities().size(), c.blocks);
        EXPECT_GT(drawing.entities().size(), size_t(kMaxDrawingElements));
        EXPECT_TRUE(run(c.structure()));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{exportSavedMessage(path)});
        fs::remove(path);
    }
}

TEST_F(ExportCommand, UnwritableFileGetsTheSaveMessage)
{
    const std::string missing = (dir / "no" / "x.dxf").string();
    chooser.answers = {missing};
    EXPECT_FALSE(run(chuteFrame()));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"No se puede guardar el archivo x.dxf: la carpeta no existe."}));
    EXPECT_TRUE(chooser.used.empty()); // its folder is not remembered
    EXPECT_TRUE(progress.visible);
    EXPECT_DOUBLE_EQ(progress.values.back(), 0); // emptied after reaching 100
}
