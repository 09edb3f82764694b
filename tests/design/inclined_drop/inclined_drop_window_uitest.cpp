// Form1, the inclined-drop design window: its opening state, the live preview and its
// triggers, the mode switch, New, the calculation as the window applies it, and a
// design file saved and reopened.
//
// Expected numbers come from the worked examples of the suggested basin width
// (18.78·√Q / (Q + 10.11)) and from a hand calculation in python of the example drops
// of tests/support/example_designs.h (the same designs as the calculation's own tests).
#include "design/inclined_drop/inclined_drop_window.h"

#include "app/checked.h"
#include "basins/basin_grid_widget.h"
#include "design/frame/basin_jump_solver.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/inclined_drop/inclined_drop_sketch_widget.h"
#include "design/vertical_drop/vertical_drop_file.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

using namespace torlena;
using namespace torlena::testing;

namespace {

// A window with scripted messages and file dialogs.
struct Fixture : ScriptedWindow<InclinedDropWindow> {
    QAction* item(const char* name) { return testing::item(&window, name); }
    QLabel* label(const char* name) { return testing::label(&window, name); }
    bool frame1Shown() const { return !window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden(); }
    bool drawn(const char* element) const { return window.sketch()->isElementVisible(QLatin1String(element)); }
    QString status() const { return window.statusText(); }
};

// What the calculation itself says of a design that stops, the rectangular basin chosen: the
// window shows just that.
std::string calculationSays(const InclinedDropBoxes& boxes, bool supercriticalMode)
{
    DesignState state;
    state.basin.Type.grid = GridBasin::Rectangular;
    FakeMessages said;
    inclined::calculateInclinedDrop(boxes, BasinDesignParameters{}, supercriticalMode, state, said,
                                    inclined::InclinedDropDisplay{});
    return said.texts().empty() ? std::string() : said.texts().back();
}

const char* const kSupercriticalParts[] = {"Line49", "Line50", "Line51", "Line44", "Line37", "Line42", "Line45",
                                           "Line46", "Line47", "Label45", "Label46", "Label36", "Label35"};
const char* const kNormalParts[] = {"Line1",  "Line14", "Line15", "Line3",   "Line22", "Line29",
                                    "Line30", "Line9",  "Line31", "Label62", "Label57"};
const char* const kControlParts[] = {"Label7", "Label6", "Label40", "Label18", "Label19", "Line10",
                                     "Line12", "Line34", "Line33", "Line13", "Line32"};
const char* const kResultMenus[] = {"mngrafico", "mnst", "mntabla", "mntanque"};

} // namespace

class InclinedDropWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyInTheNormalMode();
    void loadingChoosesNoBasinType();
    void suggestedBasinWidth_data();
    void suggestedBasinWidth();
    void previewTriggers();
    void rampSlopeHints();
    void modeSwitch();
    void newKeepsTheMode();
    void calculationInTheNormalMode();
    void stoppedCalculationGreysTheResultMenus();
    void calculationInTheSupercriticalMode();
    void designFileRoundTrip();
    void otherFilesAreRefusedWithTheWindowUnchanged();
    void gridClickChoosesTheType();
};

void InclinedDropWindowTest::opensEmptyInTheNormalMode()
{
    Session session;
    session.basinDesignParameters.slopingChannelFreeboardCaption = "En canal rápida:";
    InclinedDropWindow window(session);
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Caída Inclinada"));
    QCOMPARE(session.basinDesignParameters.slopingChannelFreeboardCaption, std::string("En canal de rampa:"));
    QVERIFY(session.state.file.IsUntitled);
    const InclinedDropBoxes b = window.boxes();
    QCOMPARE(b.submergencePercent, std::string("10"));
    QCOMPARE(b.entryRampSlope, std::string("2"));
    QCOMPARE(b.exitRampSlope, std::string("1.5"));
    for (const std::string* text :
         {&b.dropStartElevation, &b.outletElevation, &b.discharge, &b.upstreamBottomWidth, &b.upstreamSideSlope,
          &b.upstreamRoughness, &b.upstreamBedSlope, &b.downstreamBottomWidth, &b.downstreamSideSlope,
          &b.downstreamRoughness, &b.downstreamBedSlope, &b.basinWidth, &b.basinSideSlope, &b.startStation})
        QVERIFY(text->empty());
    for (const char* name : kResultMenus)
        QVERIFY2(!window.findChild<QAction*>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnsuper"))->isChecked());
    for (const char* name : kSupercriticalParts)
        QVERIFY2(!window.sketch()->isElementVisible(QLatin1String(name)), name);
    for (const char* name : kNormalParts)
        QVERIFY2(window.sketch()->isElementVisible(QLatin1String(name)), name);
    for (const char* name : kControlParts)
        QVERIFY2(window.sketch()->isElementVisible(QLatin1String(name)), name);
    QVERIFY(!window.sketch()->isElementVisible(QStringLiteral("Line43")));
    QVERIFY(window.sketch()->isElementVisible(QStringLiteral("Line48")));
    QVERIFY(window.box(4)->isEnabled());
    QVERIFY(window.box(20)->isEnabled());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QApplication::focusWidget(), window.box(5));
}

void InclinedDropWindowTest::loadingChoosesNoBasinType()
{
    // A type left by another window or an earlier design is never applied silently.
    Session session;
    session.state.basin.Type.grid = GridBasin::UsbrIII;
    InclinedDropWindow window(session);
    QCOMPARE(session.state.basin.Type.grid, std::optional<GridBasin>());
}

void InclinedDropWindowTest::suggestedBasinWidth_data()
{
    QTest::addColumn<QString>("discharge");
    QTest::addColumn<QString>("width");
    // 18.78·√Q / (Q + 10.11), to three decimals.
    QTest::newRow("Q = 2") << "2" << "2.193";
    QTest::newRow("Q = 1") << "1" << "1.69";
    QTest::newRow("Q = 5") << "5" << "2.779";
    // A discharge "OK" refuses suggests nothing: no hint, the width box as it was (empty).
    QTest::newRow("Q = 0") << "0" << "";
    QTest::newRow("Q = 1,000.5") << "1,000.5" << "";
}

void InclinedDropWindowTest::suggestedBasinWidth()
{
    QFETCH(QString, discharge);
    QFETCH(QString, width);
    Fixture f;
    InclinedDropBoxes canal = subcriticalInclinedDrop();
    canal.discharge.clear();
    canal.basinWidth.clear();
    f.window.setBoxes(canal);
    f.window.box(5)->setText(discharge);
    QCOMPARE(f.status(), width.isEmpty() ? QString() : QStringLiteral("Ancho de poza calculado (B): ") + width);
    f.window.findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QCOMPARE(f.window.box(23)->text(), width);
}

void InclinedDropWindowTest::previewTriggers()
{
    Fixture f;
    InclinedDropBoxes b = subcriticalInclinedDrop();
    b.basinWidth.clear();
    f.window.setBoxes(b);
    // Typing the basin width runs the preview: the rise of the control floor appears.
    f.window.box(23)->setText(QStringLiteral("2.2"));
    QCOMPARE(f.label("Label27")->text(), QStringLiteral("0.332"));
    // Emptying a canal box clears the hint and the rise; the sketch stays.
    f.window.box(8)->setText(QString());
    QCOMPARE(f.status(), QString());
    QCOMPARE(f.label("Label27")->text(), QString());
    // Focus on a basin box runs the preview at once, without typing.
    f.window.box(8)->setText(QStringLiteral("0.025"));
    f.window.setStatusText(QStringLiteral("otro"));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.box(24)->setFocus();
    QTRY_COMPARE(f.status(), QStringLiteral("Ancho de poza calculado (B): 2.193"));
    // A supercritical canal switches the sketch to the level bed without a sill.
    f.window.box(9)->setText(QStringLiteral("0.05"));
    f.window.box(8)->setText(QStringLiteral("0.014"));
    f.window.box(6)->setText(QStringLiteral("1"));
    QVERIFY(!f.frame1Shown());
    QCOMPARE(f.label("Label41")->text(), QStringLiteral("FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA"));
    QVERIFY(f.drawn("Line43"));
    for (const char* name : kControlParts)
        QVERIFY2(!f.drawn(name), name);
}

void InclinedDropWindowTest::rampSlopeHints()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mouseMove(f.window.box(21));
    QTRY_COMPARE(f.status(), QStringLiteral("1.5 <= Z1 <= 2"));
    QCOMPARE(f.window.box(21)->toolTip(), QStringLiteral("1.5 < Z1 < 2"));
    QTest::mouseMove(f.window.box(22));
    QTRY_COMPARE(f.status(), QStringLiteral("0 < Z2 < 2"));
    QCOMPARE(f.window.box(22)->toolTip(), QStringLiteral("0 < Z2 < 2"));
}

void InclinedDropWindowTest::modeSwitch()
{
    Fixture f;
    f.window.setBoxes(supercriticalInclinedDrop()); // the preview finds F > 1
    QAction* super = f.item("mnsuper");
    super->trigger();
    QVERIFY(super->isChecked());
    for (const char* name : kSupercriticalParts)
        QVERIFY2(f.drawn(name), name);
    for (const char* name : kNormalParts)
        QVERIFY2(!f.drawn(name), name);
    for (const char* name : kControlParts)
        QVERIFY2(!f.drawn(name), name);
    QVERIFY(!f.drawn("Line43"));
    QVERIFY(f.drawn("Line48"));
    QVERIFY(!f.window.box(4)->isEnabled());
    QVERIFY(!f.window.box(20)->isEnabled());
    QVERIFY(!f.frame1Shown());
    QCOMPARE(f.label("Label41")->text(), QStringLiteral("FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA")); // kept
    // While the mode is on, typing refreshes only the hint and the upstream flow.
    f.window.box(5)->setText(QStringLiteral("1"));
    QCOMPARE(f.status(), QStringLiteral("Ancho de poza calculado (B): 1.69"));
    QVERIFY(!f.drawn("Line43"));

    // Back to the normal mode with the last Froude number above 1: the supercritical approach.
    super->trigger();
    QVERIFY(!super->isChecked());
    for (const char* name : kSupercriticalParts)
        QVERIFY2(!f.drawn(name), name);
    for (const char* name : kNormalParts)
        QVERIFY2(f.drawn(name), name);
    QVERIFY(f.drawn("Line43"));
    QVERIFY(!f.drawn("Label7"));
    QVERIFY(!f.frame1Shown());
    QVERIFY(f.window.box(4)->isEnabled());
    QVERIFY(f.window.box(20)->isEnabled());

    // With a subcritical canal the control section comes back.
    f.window.box(9)->setText(QStringLiteral("0.001"));
    super->trigger();
    super->trigger();
    QVERIFY(f.drawn("Label7"));
    QVERIFY(!f.drawn("Line43"));
    QVERIFY(f.frame1Shown());
    QCOMPARE(f.label("Label41")->text(), QString());
}

void InclinedDropWindowTest::newKeepsTheMode()
{
    Fixture f;
    f.session.state.basin.Type.grid = GridBasin::UsbrII;
    f.window.setBoxes(subcriticalInclinedDrop());
    f.window.Command3_Click();
    f.item("mnsuper")->trigger();
    f.window.setWindowTitle(QStringLiteral("Caída Inclinada - x.tdi"));
    f.session.state.file.IsUntitled = false;

    discarding(f.window, f.messages, [&] { f.window.findChild<QAction*>(QStringLiteral("mnnuevo"))->trigger(); });
    const InclinedDropBoxes b = f.window.boxes();
    // The ramp slopes and the submergence become empty, not their defaults.
    for (const std::string* text :
         {&b.dropStartElevation, &b.submergencePercent, &b.outletElevation, &b.discharge, &b.upstreamBottomWidth,
          &b.upstreamSideSlope, &b.upstreamRoughness, &b.upstreamBedSlope, &b.downstreamBottomWidth,
          &b.downstreamSideSlope, &b.downstreamRoughness, &b.downstreamBedSlope, &b.entryRampSlope, &b.exitRampSlope,
          &b.basinWidth, &b.basinSideSlope, &b.startStation})
        QVERIFY(text->empty());
    QCOMPARE(f.session.state.upstream.Froude, 0.0f);
    // The basin type belongs to the design: New leaves none chosen.
    QCOMPARE(f.session.state.basin.Type.grid, std::optional<GridBasin>());
    QVERIFY(f.item("mnsuper")->isChecked());
    QVERIFY(!f.frame1Shown());
    QVERIFY(f.drawn("Line44"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Caída Inclinada"));
    QVERIFY(f.session.state.file.IsUntitled);
    QCOMPARE(f.label("Label41")->text(), QString());
    // Cleared by the switch of mode, which the calculation reads; New leaves it so.
    QCOMPARE(f.label("Label29")->text(), QString());
    for (const char* name : kResultMenus)
        QVERIFY2(!f.item(name)->isEnabled(), name);
    const BasinGridContents& grid = f.window.grid()->contents();
    for (int row = 1; row <= 6; ++row) {
        QCOMPARE(grid.text(row, 2), std::string());
        QCOMPARE(grid.text(row, 3), std::string());
        QCOMPARE(grid.background(row, 0), kLightYellow);
    }
    for (int column = 0; column < 4; ++column)
        QCOMPARE(grid.background(0, column), kButtonFace);

    // New in the normal mode shows Frame1.
    f.item("mnsuper")->trigger();
    f.window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->hide();
    f.window.nuevo();
    QVERIFY(f.frame1Shown());
}

void InclinedDropWindowTest::calculationInTheNormalMode()
{
    Fixture f;
    f.session.state.basin.Type.grid = GridBasin::UsbrII;
    f.window.setBoxes(subcriticalInclinedDrop());
    f.window.command3()->click();
    QVERIFY(f.messages.log.empty());
    for (const char* name : kResultMenus)
        QVERIFY2(f.item(name)->isEnabled(), name); // mntabla too: USBR II has a sheet
    QCOMPARE(f.label("Label27")->text(), QStringLiteral("0.332"));
    QCOMPARE(f.label("Label29")->text(), QStringLiteral("k=  0.73%  ;Y2=h+Yw"));
    QCOMPARE(f.window.grid()->contents().text(1, 3), std::string("Fr= 8.632; Y1= 0.104 m"));
    QCOMPARE(f.session.state.profile.DropStartElevation, 100.332f);
    QVERIFY(qAbs(f.window.levelMatchSubmergence() - 0.0072877f) < 1e-6f);
    // The basin length of the chosen USBR II: 2.8 · y2 (hand: 2.8 · 1.220738).
    QVERIFY(qAbs(f.session.state.basin.Length - 3.418067f) < 1e-4f);
    QCOMPARE(f.window.box(4)->text(), QStringLiteral("97"));
}

void InclinedDropWindowTest::stoppedCalculationGreysTheResultMenus()
{
    Fixture f;
    f.session.state.basin.Type.grid = GridBasin::Rectangular;
    f.window.setBoxes(subcriticalInclinedDrop());
    f.window.Command3_Click();
    QVERIFY(f.item("mngrafico")->isEnabled());
    QVERIFY(!f.item("mntabla")->isEnabled()); // no sheet for the rectangular basin

    // A 5.5-m drop, answered No: nothing computed, the results of the earlier design unreachable.
    f.window.box(2)->setText(QStringLiteral("102.5"));
    f.messages.answers = {false};
    f.window.Command3_Click();
    QCOMPARE(f.messages.texts(),
             std::vector<std::string>{"DESNIVEL > 4.50M; DESEA CONTINUAR EL CALCULO?\n\nDesnivel calculado: 5.5 m."});
    for (const char* name : kResultMenus)
        QVERIFY2(!f.item(name)->isEnabled(), name);
    // Nor does any result of it stay on screen: submergence, verdicts and highlight are gone.
    const auto nothingShown = [&f] {
        QCOMPARE(f.label("Label29")->text(), QString());
        for (int row = 1; row <= 6; ++row) {
            QCOMPARE(f.window.grid()->contents().text(row, 2), std::string());
            QCOMPARE(f.window.grid()->contents().text(row, 3), std::string());
            QCOMPARE(f.window.grid()->contents().background(row, 0), kLightYellow);
        }
    };
    nothingShown();

    // The same after a good design, for a box that cannot be used.
    f.window.box(2)->setText(QStringLiteral("100"));
    f.window.Command3_Click();
    QVERIFY(f.item("mngrafico")->isEnabled());
    QCOMPARE(f.window.grid()->contents().background(1, 0), kCyan); // the chosen type again
    f.messages.log.clear();
    f.window.box(24)->setText(QStringLiteral("-1"));
    f.window.Command3_Click();
    QCOMPARE(f.messages.texts(),
             std::vector<std::string>{"Ingrese un valor mayor o igual a cero en Talud(Z) de la poza"});
    nothingShown();
    for (const char* name : kResultMenus)
        QVERIFY2(!f.item(name)->isEnabled(), name);

    // And for a design in which no jump can form.
    f.window.box(24)->setText(QStringLiteral("0"));
    f.window.Command3_Click();
    QVERIFY(f.item("mngrafico")->isEnabled());
    f.messages.log.clear();
    f.window.setBoxes(drownedInclinedDrop());
    f.window.Command3_Click();
    QCOMPARE(f.messages.texts(), std::vector<std::string>{calculationSays(drownedInclinedDrop(), false)});
    nothingShown();
    for (const char* name : kResultMenus)
        QVERIFY2(!f.item(name)->isEnabled(), name);
}

void InclinedDropWindowTest::calculationInTheSupercriticalMode()
{
    Fixture f;
    f.session.state.basin.Type.grid = GridBasin::Rectangular;
    f.window.setBoxes(supercriticalInclinedDrop());
    f.item("mnsuper")->trigger();
    f.window.Command3_Click();
    // hand: the outlet on the 5 % grade after five passes, the submergence that levels the water.
    QCOMPARE(f.window.box(20)->text(), QStringLiteral("0.05"));
    QCOMPARE(f.window.box(4)->text(), QStringLiteral("99.564"));
    QCOMPARE(f.window.box(3)->text(), QStringLiteral("8.85"));
    QCOMPARE(f.label("Label29")->text(), QStringLiteral("k=  8.85%  ;Y2=h+Yw"));
    QCOMPARE(f.messages.texts(), std::vector<std::string>{"Ancho de poza debe ser menor de: 1.482"});
    QVERIFY(f.item("mngrafico")->isEnabled());

    // Without a basin type: asked once, the result menus stay grey.
    f.session.state.basin.Type.grid = std::nullopt;
    f.messages.log.clear();
    f.window.Command3_Click();
    QCOMPARE(f.messages.texts(), std::vector<std::string>{"Seleccione el Tipo de Tanque Amortiguador a utilizar"});
    QVERIFY(!f.item("mngrafico")->isEnabled());

    // No jump once the outlet is placed: the verdicts of the first pass do not stay, and
    // neither outlet nor submergence is written.
    f.session.state.basin.Type.grid = GridBasin::Rectangular;
    f.messages.log.clear();
    f.window.setBoxes(drownedSupercriticalDrop());
    f.window.Command3_Click();
    QCOMPARE(f.messages.texts(), std::vector<std::string>{calculationSays(drownedSupercriticalDrop(), true)});
    QVERIFY(!hasBasinVerdicts(f.window.grid()->contents()));
    QCOMPARE(f.window.box(4)->text(), QStringLiteral("98"));
    QCOMPARE(f.window.box(3)->text(), QStringLiteral("10"));
    QCOMPARE(f.label("Label29")->text(), QString());
    QVERIFY(!f.item("mngrafico")->isEnabled());
}

// A drawing exported beside the design, and a vertical drop's design file, opened in the
// window: each is named for what it is, and the window keeps its design, its file and its
// caption; Guardar then writes the window's own file, not the one refused.
void InclinedDropWindowTest::otherFilesAreRefusedWithTheWindowUnchanged()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto path = [&](const char* name) { return (folder.path() + QLatin1Char('/') + QLatin1String(name)).toStdString(); };
    // The head of a DXF file: group codes and values, line by line, 40 lines.
    std::string drawing;
    for (int i = 0; i < 5; ++i)
        drawing += "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n";
    std::string vertical;
    {
        Session session;
        FakeMessages messages;
        ScriptedChooser chooser;
        DesignFileSlot slot;
        chooser.answers = {path("caida.tdv")};
        QVERIFY(saveVerticalDropDesignFileAs(chooser, messages, slot, session.state.file, VerticalDropBoxes{},
                                             session.verticalDropParameters));
    }
    {
        std::ofstream(path("caida1.dxf"), std::ios::binary) << drawing;
    }

    Fixture f;
    f.window.setBoxes(supercriticalInclinedDrop());
    f.chooser.answers = {path("caida.tdi")};
    f.window.Guardar_Archivo();
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Caída Inclinada - caida.tdi"));
    const InclinedDropBoxes shown = f.window.boxes();

    const std::pair<const char*, std::string> refused[] = {
        {"caida1.dxf", "caida1.dxf no es un archivo de diseño de Caída Inclinada: tiene 40 líneas, no 28."},
        {"caida.tdv", "caida.tdv es un archivo de diseño de Caída Vertical: ábralo en esa ventana."}};
    for (const auto& [name, message] : refused) {
        f.messages.log.clear();
        f.chooser.answers = {path(name)};
        f.window.OpenDesignFile();
        QCOMPARE(f.messages.texts(), std::vector<std::string>{message});
        QCOMPARE(f.messages.log[0].kind, FakeMessages::Kind::Warn);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Caída Inclinada - caida.tdi"));
        QCOMPARE(f.session.state.file.Name, std::string("caida.tdi"));
        QCOMPARE(f.window.boxes().discharge, shown.discharge);
        QCOMPARE(f.window.boxes().outletElevation, shown.outletElevation);
    }

    InclinedDropBoxes changed = f.window.boxes();
    changed.discharge = "9.5";
    f.window.setBoxes(changed);
    f.window.Guardar_Archivo();
    QVERIFY(f.chooser.answers.empty()); // no dialog: the window's own file
    std::ifstream dxf(path("caida1.dxf"), std::ios::binary);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(dxf), std::istreambuf_iterator<char>()), drawing);
    std::ifstream tdi(path("caida.tdi"), std::ios::binary);
    std::string first;
    std::getline(tdi, first);
    QCOMPARE(first, std::string("9.5\r"));
}

void InclinedDropWindowTest::designFileRoundTrip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string file = (folder.path() + QStringLiteral("/caida.tdi")).toStdString();

    InclinedDropBoxes saved = supercriticalInclinedDrop();
    {
        Fixture first;
        InclinedDropWindow& window = first.window;
        Session& session = first.session;
        session.state.basin.Type.grid = GridBasin::Rectangular;
        window.setBoxes(saved);
        window.findChild<QAction*>(QStringLiteral("mnsuper"))->trigger();
        window.Command3_Click();
        saved = window.boxes(); // with the computed outlet, slope and submergence
        session.basinDesignParameters.transitionAngle = "15";
        session.basinDesignParameters.lengthFactorUsbrII = "3";
        session.state.basin.Type.grid = GridBasin::UsbrII;
        // Save on an untitled design asks for a name, as save as does.
        first.chooser.answers.push_back(file);
        window.Guardar_Archivo();
        QCOMPARE(window.windowTitle(), QStringLiteral("Caída Inclinada - caida.tdi"));
        QVERIFY(!session.state.file.IsUntitled);
    }

    QFile written(QString::fromStdString(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.size(), 29); // 28 lines, each ending in CR LF
    QCOMPARE(lines[5], QByteArray("99.564\r"));
    QCOMPARE(lines[6], QByteArray("8.85\r"));
    QCOMPARE(lines[26], QByteArray("15\r"));
    QCOMPARE(lines[27], QByteArray("3\r"));

    // Another run opens it: the boxes, Form2's boxes and angle, and the type come back.
    Fixture second;
    Session& other = second.session;
    other.basinDesignParameters.transitionAngle = "12.5";
    FakeMessages& otherMessages = second.messages;
    InclinedDropWindow& window = second.window;
    second.chooser.answers.push_back(file);
    window.findChild<QAction*>(QStringLiteral("mnsuper"))->trigger(); // opening ends in the normal mode
    window.OpenDesignFile();

    QCOMPARE(window.windowTitle(), QStringLiteral("Caída Inclinada - caida.tdi"));
    QCOMPARE(other.state.file.Name, std::string("caida.tdi"));
    QVERIFY(!other.state.file.IsUntitled);
    const InclinedDropBoxes opened = window.boxes();
    QCOMPARE(opened.outletElevation, saved.outletElevation);
    QCOMPARE(opened.submergencePercent, std::string("8.85"));
    QCOMPARE(opened.downstreamBedSlope, std::string("0.05"));
    QCOMPARE(opened.discharge, saved.discharge);
    QCOMPARE(opened.downstreamRoughness, saved.downstreamRoughness);
    QCOMPARE(other.basinDesignParameters.transitionAngle, std::string("15"));
    QCOMPARE(other.basinDesignParameters.lengthFactorUsbrII, std::string("3"));
    QCOMPARE(other.state.transitions.Angle, 15.0f); // the calculation took the reopened angle
    QCOMPARE(other.state.basin.Type.grid, std::optional(GridBasin::UsbrII));
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnsuper"))->isChecked());
    QVERIFY(window.box(4)->isEnabled());
    QVERIFY(window.sketch()->isElementVisible(QStringLiteral("Line9")));
    QVERIFY(!window.sketch()->isElementVisible(QStringLiteral("Line44")));
    // The stored type's row is highlighted, its length set and its sheet reachable.
    QCOMPARE(window.grid()->contents().background(3, 0), kCyan);
    QCOMPARE(window.grid()->contents().background(1, 0), kLightYellow);
    // USBR II with the reopened factor 3.
    QCOMPARE(other.state.basin.LengthFactor, 3.0f);
    QVERIFY(qAbs(other.state.basin.Length - 3 * other.state.jump.Depth2) < 1e-5f);
    // Reopened in the normal mode with the computed outlet and submergence, the design
    // is the one saved (hand: the same jump as the last pass, hence the same width check).
    QCOMPARE(otherMessages.texts(), std::vector<std::string>{"Ancho de poza debe ser menor de: 1.482"});
    QVERIFY(window.findChild<QAction*>(QStringLiteral("mntabla"))->isEnabled());
    QCOMPARE(other.state.profile.OutletElevation, 99.564f); // the normal mode takes the stored outlet as given
}

void InclinedDropWindowTest::gridClickChoosesTheType()
{
    Fixture f;
    f.session.state.basin.Type.grid = GridBasin::Rectangular;
    f.window.setBoxes(subcriticalInclinedDrop());
    f.window.Command3_Click();
    QVERIFY(!f.item("mntabla")->isEnabled());
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    BasinGridWidget* grid = f.window.grid();
    const QRect cell = grid->visualRect(grid->model()->index(5, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(f.session.state.basin.Type.grid, std::optional(GridBasin::Saf));
    QVERIFY(f.item("mntabla")->isEnabled());
    QCOMPARE(grid->contents().background(5, 2), kCyan);
}

QTEST_MAIN(InclinedDropWindowTest)
#include "inclined_drop_window_uitest.moc"
