// Form10 wired to its calculation and its design files: "OK" designs the chute and
// shows the results, a grid click chooses the basin type, and the *.tch commands save,
// reopen (with the recalculation and the basin row) and refuse to lose data.
//
// Expected numbers come from the hand calculations (python3 as a calculator, from the
// design formulas) written down in chute_calculation_test.cpp for the same chutes, the
// example chutes of tests/support/example_designs.h.
#include "basins/basin_grid.h"
#include "basins/basin_grid_widget.h"
#include "basins/basin_length.h"
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_window.h"
#include "design/frame/basin_jump_solver.h"
#include "design/frame/design_file.h"
#include "tests/support/chute_window_checks.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"
#include "tests/support/file_size_limit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace torlena;
using namespace torlena::testing;

namespace {

const std::string kWidthMessage = "Ancho de poza debe ser menor de: 2.052"; // Bmax 2.0524 < 2.4
const QString kLabel35 = QStringLiteral("k=  3.25%  ;Y2=h+Yw");            // 3.25 % matches the levels

QStringList boxTexts(const ChuteWindow& w)
{
    QStringList texts;
    for (int n = 1; n <= 27; ++n)
        texts << w.box(n)->text();
    return texts;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A chute window whose messages and file dialogs the test scripts.
struct Fixture : ScriptedChute {
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void saveAs(const QString& path)
    {
        chooser.answers.push_back(path.toStdString());
        item(&window, "mnguardarcomo")->trigger();
    }
    void open(const QString& path)
    {
        chooser.answers.push_back(path.toStdString());
        discarding(window, messages, [&] { item(&window, "mnabrir")->trigger(); });
    }
    // Save on a titled design: no dialog (none is scripted), no message, the file
    // written anew; returns what it holds.
    QByteArray resave(const QString& path)
    {
        messages.log.clear();
        QFile::remove(path);
        item(&window, "mnguardar")->trigger();
        return messages.log.empty() ? fileBytes(path) : QByteArray("<message>");
    }
};

} // namespace

class ChuteWindowCalcTest : public QObject {
    Q_OBJECT
private slots:
    void okDesignsTheChute();
    void reachCountIsTheCalculatedDesigns();
    void entryRampCorrectionShowsInItsBox();
    void recalculation_data();
    void recalculation();
    void roundTrip();
    void openFailuresChangeNothing_data();
    void openFailuresChangeNothing();
    void basinTypeOutsideTheGrid();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void basinTableMenuCopiesTheBasinWidth();
    void failedCalculationLeavesNoEarlierResult_data();
    void failedCalculationLeavesNoEarlierResult();
    void gridBeforeACalculationChoosesNothing();
    void openReadsOnlyRegularFilesOfADesignFilesSize_data();
    void openReadsOnlyRegularFilesOfADesignFilesSize();
};

// The arrows change the count shown and the reach groups; chute.ReachCount and the
// profile stay the calculated design's until the next calculation, New or Open, while
// the result menus are greyed. A save writes the count shown.
void ChuteWindowCalcTest::reachCountIsTheCalculatedDesigns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tramos.tch"));
    Fixture f;
    f.show();
    clickArrow(f.window, true);
    clickArrow(f.window, true);
    f.calculate(threeReachChute());
    const DesignState& s = f.session.state;
    QCOMPARE(s.chute.ReachCount, int16_t(3));
    QCOMPARE(s.chute.Profile.rows(), 300);

    clickArrow(f.window, false);
    clickArrow(f.window, false);
    QCOMPARE(f.window.box(17)->text(), QStringLiteral("1"));
    QVERIFY(!f.window.box(15)->isEnabled());
    QVERIFY(!f.window.box(14)->isEnabled());
    QCOMPARE(s.chute.ReachCount, int16_t(3));
    QCOMPARE(s.chute.Profile.rows(), 300);
    QVERIFY(menusAre(&f.window, false, false));

    f.saveAs(path);
    QCOMPARE(fileBytes(path).split('\n')[36], QByteArray("1\r"));
    QCOMPARE(s.chute.ReachCount, int16_t(3));

    clickArrow(f.window, true);
    clickArrow(f.window, true);
    QCOMPARE(f.window.box(17)->text(), QStringLiteral("3"));
    QVERIFY(f.window.box(14)->isEnabled());
    QCOMPARE(s.chute.ReachCount, int16_t(3));
    QCOMPARE(s.chute.Profile.rows(), 300);

    // The next calculation takes the count shown.
    clickArrow(f.window, false);
    pressOk(f.window);
    QCOMPARE(s.chute.ReachCount, int16_t(2));
    QCOMPARE(s.chute.Profile.rows(), 200);

    discarding(f.window, f.messages, [&] { item(&f.window, "mnnuevo")->trigger(); });
    QCOMPARE(s.chute.ReachCount, int16_t(1));

    f.open(path); // the one-reach count saved above
    QCOMPARE(f.window.box(17)->text(), QStringLiteral("1"));
    QCOMPARE(s.chute.ReachCount, int16_t(1));
    QCOMPARE(s.chute.Profile.rows(), 100);
}

void ChuteWindowCalcTest::okDesignsTheChute()
{
    Fixture f;
    f.show();
    f.window.setBoxes(oneReachChute());
    pressOk(f.window);

    // The design's notice comes last, in a box of its own.
    QCOMPARE(f.messages.texts(),
             (std::vector<std::string>{kWidthMessage, kChooseBasinTypeMessage, kExampleChuteInletMessage}));
    QVERIFY(f.messages.log[0].kind == FakeMessages::Kind::Inform);
    QVERIFY(f.messages.log[1].kind == FakeMessages::Kind::Inform);
    QVERIFY(f.messages.log[2].kind == FakeMessages::Kind::Notices);
    // The control section: E1 − Ec = −0.365 is shown, the floor gets no rise.
    QCOMPARE(label(&f.window, "Label27")->text(), QStringLiteral("-0.365"));
    QVERIFY(!f.window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(label(&f.window, "Label41")->text(), QString());
    QCOMPARE(f.window.statusText(), QStringLiteral("Ancho canal rápida calculado(b): 1.975"));
    QCOMPARE(f.session.state.control.Rise, 0.0f);
    QCOMPARE(label(&f.window, "Label35")->text(), kLabel35);
    QVERIFY(label(&f.window, "Label35")->width() >= label(&f.window, "Label35")->sizeHint().width());
    QCOMPARE(f.window.box(21)->text(), QStringLiteral("2"));

    // Fr 8.502 and V1 9.606 m/s of the toe depth y1 0.130 m shown, Q exactly 3.
    const char* const verdicts[6][2] = {
        {"Factible", "Fr= 8.502; Y1= 0.13 m"},
        {"No Factible", "Fr > 4.5"},
        {"Factible", "F= 8.502;  V= 9.606 m/s"},
        {"No Factible", "V < 15.24 m/s"},
        {"No Factible", ""},
        {"No Factible", "Tanque Rectangular"},
    };
    for (int row = 1; row <= 6; ++row) {
        QCOMPARE(f.window.grid()->item(row, 2)->text(), QString::fromUtf8(verdicts[row - 1][0]));
        QCOMPARE(f.window.grid()->item(row, 3)->text(), QString::fromUtf8(verdicts[row - 1][1]));
    }
    QCOMPARE(highlightedRow(f.window), -1);
    QVERIFY(menusAre(&f.window, true, false));

    // Choosing USBR II: 2.8 · y2 = 4.20241 m, shown rounded to 4.2; the dimension sheet exists.
    clickRow(f.window, 3);
    QCOMPARE(f.session.state.basin.Type.grid, std::optional(GridBasin::UsbrII));
    QCOMPARE(f.session.state.basin.Length, 4.2f);
    QCOMPARE(highlightedRow(f.window), 3);
    QVERIFY(menusAre(&f.window, true, true));
    // The rectangular basin without obstacles: 5 · (y2 − y1) = 6.85365 → 6.85; no sheet.
    clickRow(f.window, 1);
    QCOMPARE(f.session.state.basin.Type.grid, std::optional(GridBasin::Rectangular));
    QCOMPARE(f.session.state.basin.Length, 6.85f);
    QCOMPARE(highlightedRow(f.window), 1);
    QVERIFY(menusAre(&f.window, true, false));

    // Calculating again keeps the choice and gives its length unrounded, without the request;
    // its notice is told again, as at every calculation that has one.
    clickRow(f.window, 3);
    f.messages.log.clear();
    pressOk(f.window);
    QCOMPARE(f.messages.texts(), (std::vector<std::string>{kWidthMessage, kExampleChuteInletMessage}));
    QVERIFY(qAbs(f.session.state.basin.Length - 4.202414f) < 2e-4f);
    QCOMPARE(highlightedRow(f.window), 3);
    QVERIFY(menusAre(&f.window, true, true));
}

void ChuteWindowCalcTest::entryRampCorrectionShowsInItsBox()
{
    // With Z1 = 1.5 the least slope the jet allows is 1.6176: corrected to 1.65.
    Fixture f;
    ChuteBoxes boxes = oneReachChute();
    boxes.entryRampSlope = "1.5";
    f.window.setBoxes(boxes);
    pressOk(f.window);
    QCOMPARE(f.messages.texts(), (std::vector<std::string>{"Ancho de poza debe ser menor de: 1.887",
                                                          "El Talud(Z) de la rampa de ingreso a la poza debe ser >=1.65",
                                                          kChooseBasinTypeMessage, kExampleChuteInletMessage}));
    QCOMPARE(f.window.box(21)->text(), QStringLiteral("1.65"));
    QCOMPARE(f.session.state.profile.EntryRampSlope, 1.65f);
    QVERIFY(menusAre(&f.window, true, false));
}

using BoxesEdit = std::function<void(ChuteBoxes&, BasinDesignParameters&)>;

void ChuteWindowCalcTest::recalculation_data()
{
    QTest::addColumn<BoxesEdit>("edit");
    QTest::addColumn<bool>("answerYes");     // the answer to a question, if one comes
    QTest::addColumn<QString>("lastMessage"); // its end, for a failure
    QTest::addColumn<bool>("menusOn");
    QTest::addColumn<QString>("label35");

    // No earlier submergence stays beside a stop or a failure.
    // A level reach 1 (which once failed in the chute's normal depth) is refused by name.
    QTest::newRow("refused") << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) { b.slopeReach1 = "0"; }) << false
                             << QStringLiteral("Ingrese un valor mayor que cero en Pendiente tramo 1(S1)") << false
                             << QString();
    // A flare angle of 0, which once failed in the inlet transition after the grid was
    // filled, is refused by name before the calculation, as a design file may bring it.
    QTest::newRow("parameter refused")
        << BoxesEdit([](ChuteBoxes&, BasinDesignParameters& p) { p.transitionAngle = "0"; }) << false
        << QStringLiteral("Ingrese un ángulo mayor que 0 y menor que 90 en Ángulo de la transición (Ø)") << false
        << QString();
    // The upstream canal at S = 0.02 runs supercritical; No stops the design.
    QTest::newRow("supercritical approach declined")
        << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) { b.upstreamBedSlope = "0.02"; }) << false
        << QString::fromUtf8(kSupercriticalApproachQuestion) << false << QString();
    // A slow downstream canal (Vd 0.5828 < V2 0.8430) gives a negative submergence:
    // the label no longer shows the earlier design's. The design completes with the
    // example's notice, told at every calculation.
    QTest::newRow("negative submergence") << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) {
        b.downstreamBottomWidth = "3";
        b.downstreamBedSlope = "0.0001";
    }) << false << QString::fromStdString(kExampleChuteInletMessage)
                                          << true << QString();
}

// A completed design, then a calculation on changed inputs: a stopped or failed one
// leaves the result menus greyed.
void ChuteWindowCalcTest::recalculation()
{
    QFETCH(BoxesEdit, edit);
    QFETCH(bool, answerYes);
    QFETCH(QString, lastMessage);
    QFETCH(bool, menusOn);
    QFETCH(QString, label35);

    Fixture f;
    f.calculate(oneReachChute());
    QVERIFY(menusAre(&f.window, true, false));

    ChuteBoxes boxes = f.window.boxes();
    edit(boxes, f.session.basinDesignParameters);
    f.window.setBoxes(boxes);
    f.messages.answers = {answerYes};
    pressOk(f.window);
    QVERIFY(!f.messages.log.empty());
    QVERIFY2(QString::fromStdString(f.messages.log.back().text).endsWith(lastMessage),
             f.messages.log.back().text.c_str());
    QVERIFY(menusAre(&f.window, menusOn, false));
    QCOMPARE(label(&f.window, "Label35")->text(), label35);
}

// Saved, then opened in a fresh window of a fresh run: the same boxes and parameters,
// the design calculated again, the chosen basin row highlighted with its length.
void ChuteWindowCalcTest::roundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("canal.tch"));

    Fixture first;
    first.show();
    clickArrow(first.window, true);
    QCOMPARE(first.window.box(17)->text(), QStringLiteral("2"));
    first.calculate(twoReachChute());
    clickRow(first.window, 3);
    first.session.basinDesignParameters.lengthFactorUsbrII = "3"; // the USBR II factor
    first.session.basinDesignParameters.freeboardBasin = "0.4";   // the basin freeboard
    first.saveAs(path);
    QVERIFY(first.messages.log.empty());
    QCOMPARE(first.window.windowTitle(), QStringLiteral("Rápida - canal.tch"));
    QVERIFY(!first.session.state.file.IsUntitled);
    const QByteArray saved = fileBytes(path);
    const QList<QByteArray> lines = saved.split('\n');
    QCOMPARE(lines.size(), 38); // 37 lines, each ending in CR LF
    QCOMPARE(lines[35], QByteArray("3\r"));
    QCOMPARE(lines[36], QByteArray("2\r"));

    Fixture second;
    second.show();
    second.open(path);

    // No request to choose a basin type: it came with the file.
    QCOMPARE(second.messages.texts(),
             (std::vector<std::string>{"Ancho de poza debe ser menor de: 1.842",
                                       Messages::paragraphText({kExampleChuteInletMessage, kTwoReachChuteWallMessage})}));
    QCOMPARE(boxTexts(second.window), boxTexts(first.window));
    QCOMPARE(second.window.box(17)->text(), QStringLiteral("2"));
    QCOMPARE(second.session.state.chute.ReachCount, int16_t(2));
    QVERIFY(second.window.box(15)->isEnabled());
    QVERIFY(!second.window.box(14)->isEnabled());
    QCOMPARE(second.session.basinDesignParameters.lengthFactorUsbrII, std::string("3"));
    QCOMPARE(second.session.basinDesignParameters.freeboardBasin, std::string("0.4"));
    QCOMPARE(second.window.windowTitle(), QStringLiteral("Rápida - canal.tch"));
    QCOMPARE(second.session.state.file.Name, std::string("canal.tch"));
    QVERIFY(!second.session.state.file.IsUntitled);

    // The two-reach design, hand-calculated: depth 0.27468 m at the end, floor 109.61285 m.
    const DesignState& s = second.session.state;
    QVERIFY(qAbs(s.control.DropStartDepth - 0.2746847f) < 1e-5f);
    QVERIFY(qAbs(s.basin.FloorElevation - 109.61285f) < 1e-4f);
    QCOMPARE(label(&second.window, "Label35")->text(), QStringLiteral("k=  3.33%  ;Y2=h+Yw"));
    for (int row = 0; row < kBasinGridRows; ++row)
        for (int column = 0; column < kBasinGridColumns; ++column)
            QCOMPARE(second.window.grid()->item(row, column)->text(), first.window.grid()->item(row, column)->text());
    QCOMPARE(s.basin.Type.grid, std::optional(GridBasin::UsbrII));
    QCOMPARE(highlightedRow(second.window), 3);
    // USBR II with the file's factor, unrounded: 3 · y2.
    QCOMPARE(s.basin.LengthFactor, 3.0f);
    QVERIFY(qAbs(s.basin.Length - 3 * s.jump.Depth2) < 1e-5f);
    QVERIFY(menusAre(&second.window, true, true));

    // Save on the reopened design writes its file again, without a dialog, byte for byte.
    QCOMPARE(second.resave(path), saved);
}

void ChuteWindowCalcTest::openFailuresChangeNothing_data()
{
    QTest::addColumn<QString>("fileName"); // empty: the dialog is cancelled
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at that name
    QTest::addColumn<QString>("message");  // the start of the warning, empty for none

    // Another design's 37 lines, with its discharge on line 1.
    QByteArray other;
    for (int line = 1; line <= 37; ++line)
        other += (line == 1 ? QByteArray("9") : line == 36 ? QByteArray("2") : QByteArray("1")) + "\r\n";
    const QByteArray short36 = other.left(other.lastIndexOf("1\r\n"));
    QByteArray wordOn36 = other;
    wordOn36.replace(wordOn36.lastIndexOf("2\r\n"), 1, "dos");

    QTest::newRow("cancelled") << QString() << QByteArray() << QString();
    QTest::newRow("missing") << QStringLiteral("no.tch") << QByteArray()
                             << QString::fromUtf8(kDesignFileNotFound) + QStringLiteral(" no.tch.");
    QTest::newRow("short") << QStringLiteral("corto.tch") << short36 << QString();
    QTest::newRow("basin type not a number") << QStringLiteral("texto.tch") << wordOn36 << QString();
}

// A file that cannot be taken whole changes no box, parameter, variable, caption or
// file name; the next save writes the window's own design to its own file.
void ChuteWindowCalcTest::openFailuresChangeNothing()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString own = dir.filePath(QStringLiteral("propio.tch"));
    Fixture f;
    f.calculate(oneReachChute());
    f.saveAs(own);
    const QByteArray ownBytes = fileBytes(own);
    const QStringList before = boxTexts(f.window);
    const BasinDesignParameters basinDesignParameters = f.session.basinDesignParameters;
    const float discharge = f.session.state.Discharge;
    f.messages.log.clear();

    const QString path = fileName.isEmpty() ? QString() : dir.filePath(fileName);
    if (!bytes.isEmpty())
        writeBytes(path, bytes);
    f.open(path);

    if (fileName.isEmpty()) {
        QVERIFY(f.messages.log.empty());
    } else {
        QCOMPARE(int(f.messages.log.size()), 1);
        QVERIFY(f.messages.log[0].kind == FakeMessages::Kind::Warn);
        QVERIFY2(QString::fromStdString(f.messages.log[0].text).startsWith(message), f.messages.log[0].text.c_str());
    }
    QCOMPARE(boxTexts(f.window), before);
    QCOMPARE(f.session.basinDesignParameters.lengthFactorRectangular, basinDesignParameters.lengthFactorRectangular);
    QCOMPARE(f.session.basinDesignParameters.lengthFactorTrapezoidal, basinDesignParameters.lengthFactorTrapezoidal);
    QCOMPARE(f.session.state.basin.Type.grid, std::optional<GridBasin>());
    QCOMPARE(f.session.state.Discharge, discharge);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Rápida - propio.tch"));
    QCOMPARE(f.session.state.file.Name, std::string("propio.tch"));
    QVERIFY(menusAre(&f.window, true, false));

    QCOMPARE(f.resave(own), ownBytes);
}

// A basin type the grid has no row for makes the file invalid: it is refused before
// anything changes.
void ChuteWindowCalcTest::basinTypeOutsideTheGrid()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("siete.tch"));
    {
        Fixture writer;
        writer.window.setBoxes(oneReachChute());
        writer.saveAs(path);
    }
    QByteArray bytes = fileBytes(path);
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines[35], QByteArray("0\r"));
    lines[35] = "7\r";
    writeBytes(path, lines.join('\n'));

    Fixture f;
    f.session.state.basin.Length = 99;
    f.open(path);
    QCOMPARE(f.messages.texts(),
             std::vector<std::string>{"El archivo siete.tch no es válido: el valor de la línea 36 no es una opción."});
    QVERIFY(f.messages.log.back().kind == FakeMessages::Kind::Warn);
    QCOMPARE(f.session.state.basin.Type.grid, std::optional<GridBasin>());
    QCOMPARE(f.session.state.basin.Length, 99.0f);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Rápida"));
    QVERIFY(f.session.state.file.IsUntitled);
    QCOMPARE(f.window.box(5)->text(), QString());
    QCOMPARE(highlightedRow(f.window), -1);
    QVERIFY(menusAre(&f.window, false, false));
}

void ChuteWindowCalcTest::overwriteQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the old file") << false;
    QTest::newRow("Yes replaces it") << true;
}

void ChuteWindowCalcTest::overwriteQuestion()
{
    QFETCH(bool, yes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("viejo.tch"));
    const QByteArray old("otro diseño\r\n");
    writeBytes(path, old);

    Fixture f;
    f.window.setBoxes(oneReachChute());
    f.messages.answers = {yes};
    f.saveAs(path);

    QCOMPARE(f.messages.texts(), std::vector<std::string>{"El archivo viejo.tch ya existe. ¿Desea reemplazarlo?"});
    QVERIFY(f.messages.log[0].kind == FakeMessages::Kind::Ask);
    if (yes) {
        QVERIFY(fileBytes(path).startsWith("3\r\n1.5\r\n"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Rápida - viejo.tch"));
        QVERIFY(!f.session.state.file.IsUntitled);
    } else {
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Rápida"));
        QVERIFY(f.session.state.file.IsUntitled);
    }
}

void ChuteWindowCalcTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("titled");        // save on a titled design, else save as
    QTest::addColumn<bool>("missingFolder"); // else the file-size limit stops the temporary file
    QTest::newRow("save as, file-size limit") << false << false;
    QTest::newRow("save, file-size limit") << true << false;
    QTest::newRow("save as, missing folder") << false << true;
}

// The save fails for root too: a file-size limit that the temporary file passes, or a
// folder that does not exist. The old file stays byte for byte, no temporary file is
// left and nothing is taken over.
void ChuteWindowCalcTest::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, titled);
    QFETCH(bool, missingFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path =
        missingFolder ? dir.filePath(QStringLiteral("falta/canal.tch")) : dir.filePath(QStringLiteral("canal.tch"));
    const QByteArray old("diseño anterior\r\n");

    Fixture f;
    f.window.setBoxes(oneReachChute());
    if (titled) {
        f.saveAs(path);
        writeBytes(path, old);
    } else if (!missingFolder) {
        writeBytes(path, old);
    }
    const QString title = f.window.windowTitle();
    const bool untitled = f.session.state.file.IsUntitled;
    f.messages.log.clear();

    {
        std::optional<torlena::testing::FileSizeLimit> limit;
        if (!missingFolder) {
            limit.emplace(old.size()); // the old file fits, the design's file does not
            QVERIFY(limit->applied());
        }
        if (titled) {
            item(&f.window, "mnguardar")->trigger();
        } else {
            f.messages.answers = {true}; // replace the old file
            f.saveAs(path);
        }
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             missingFolder ? QStringList() : QStringList{QStringLiteral("canal.tch")});

    QVERIFY(!f.messages.log.empty());
    QVERIFY(f.messages.log.back().kind == FakeMessages::Kind::Inform);
    QCOMPARE(fileBytes(path), missingFolder ? QByteArray("<missing>") : old);
    QCOMPARE(f.window.windowTitle(), title);
    QCOMPARE(f.session.state.file.IsUntitled, untitled);
}

void ChuteWindowCalcTest::basinTableMenuCopiesTheBasinWidth()
{
    Fixture f;
    f.calculate(oneReachChute());
    f.session.state.basin.Width = 7;
    f.session.state.basin.Type.grid = GridBasin::UsbrII;
    item(&f.window, "mntabla")->setEnabled(true);
    QString sheet;
    QTimer::singleShot(0, [&sheet] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            sheet = modal->objectName();
            modal->close();
        }
    });
    item(&f.window, "mntabla")->trigger();
    QCOMPARE(sheet, QStringLiteral("Form5"));
    QCOMPARE(f.session.state.basin.Width, 2.4f);
}

void ChuteWindowCalcTest::failedCalculationLeavesNoEarlierResult_data()
{
    QTest::addColumn<BoxesEdit>("edit");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero discharge") << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) { b.discharge = "0"; })
                                    << QStringLiteral("Ingrese un valor mayor que cero en Caudal (Q)");
    QTest::newRow("empty outlet") << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) { b.outletElevation.clear(); })
                                  << QStringLiteral("Ingrese un valor numérico en Elev. Salida(m)");
    // Reach 1 at 0.001 runs subcritical at normal depth: the window shows what the
    // calculation says, the box and the slope that gets past.
    {
        FakeMessages mild;
        DesignState scratch;
        ChuteBoxes gentle = oneReachChute();
        gentle.slopeReach1 = "0.001";
        calculateChute(gentle, BasinDesignParameters{}, scratch, mild, ChuteShown{ControlSectionView{}, basinGridAtLoad()});
        QVERIFY(mild.texts().size() == 1 && mild.texts()[0].rfind(kSubcriticalChuteMessage, 0) == 0 &&
                mild.texts()[0].find("Pendiente tramo 1(S1)") != std::string::npos);
        QTest::newRow("subcritical chute")
            << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) { b.slopeReach1 = "0.001"; })
            << QString::fromStdString(mild.texts()[0]);
    }
    // Reach 2 from 110 m rises to the trajectory at 112 m.
    QTest::newRow("reach that rises") << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) {
        b = twoReachChute();
        b.reach2StartElevation = "110";
    }) << QStringLiteral("Ingrese un valor mayor que Elev. inicio de trayectoria(m) en Elev. inicio 2do tramo(m)");
    // The window shows what the calculation says: the outlet that lets the jump form.
    FakeMessages said;
    DesignState state;
    calculateChute(drownedTwoReachChute(100), BasinDesignParameters{}, state, said,
                   ChuteShown{ControlSectionView{}, basinGridAtLoad()});
    QVERIFY(said.texts().size() == 1 && said.texts()[0].rfind(kNoJumpPrefix, 0) == 0);
    QTest::newRow("no jump in the basin")
        << BoxesEdit([](ChuteBoxes& b, BasinDesignParameters&) { b = drownedTwoReachChute(100); })
        << QString::fromStdString(said.texts()[0]);
}

// After a good design with a chosen type, a calculation that stops shows its message
// beside an empty grid: no verdict, no cyan row, no submergence, menus greyed.
void ChuteWindowCalcTest::failedCalculationLeavesNoEarlierResult()
{
    QFETCH(BoxesEdit, edit);
    QFETCH(QString, message);
    Fixture f;
    f.show();
    f.calculate(oneReachChute());
    clickRow(f.window, 3);
    QCOMPARE(highlightedRow(f.window), 3);
    QVERIFY(!label(&f.window, "Label35")->text().isEmpty());

    ChuteBoxes boxes = f.window.boxes();
    edit(boxes, f.session.basinDesignParameters);
    f.window.setBoxes(boxes);
    pressOk(f.window);
    QCOMPARE(f.messages.texts(), std::vector<std::string>{message.toStdString()});
    QVERIFY(verdictsEmpty(f.window));
    QCOMPARE(highlightedRow(f.window), -1);
    QCOMPARE(label(&f.window, "Label35")->text(), QString());
    QVERIFY(menusAre(&f.window, false, false));
    // The grid without verdicts chooses nothing until a calculation completes again.
    clickRow(f.window, 2);
    QCOMPARE(f.session.state.basin.Type.grid, std::optional(GridBasin::UsbrII));
    QVERIFY(!item(&f.window, "mntabla")->isEnabled());
}

void ChuteWindowCalcTest::gridBeforeACalculationChoosesNothing()
{
    Fixture f;
    f.show();
    discarding(f.window, f.messages, [&] { item(&f.window, "mnnuevo")->trigger(); });
    clickRow(f.window, 3);
    QCOMPARE(f.session.state.basin.Type.grid, std::optional<GridBasin>());
    QCOMPARE(highlightedRow(f.window), -1);
    QVERIFY(menusAre(&f.window, false, false));
    QTest::mouseDClick(f.window.grid()->viewport(), Qt::LeftButton, {},
                       f.window.grid()->visualItemRect(f.window.grid()->item(4, 0)).center());
    QCOMPARE(f.session.state.basin.Type.grid, std::optional<GridBasin>());
}

void ChuteWindowCalcTest::openReadsOnlyRegularFilesOfADesignFilesSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("named pipe") << QStringLiteral("fifo") << QStringLiteral("x.tch no es un archivo de diseño.");
    QTest::newRow("link to an endless device")
        << QStringLiteral("device") << QStringLiteral("x.tch no es un archivo de diseño.");
    QTest::newRow("link to a file of the kernel")
        << QStringLiteral("kernel") << QStringLiteral("x.tch no es un archivo de diseño.");
    QTest::newRow("1 MiB") << QStringLiteral("large")
                           << QStringLiteral("x.tch no es un archivo de diseño: es demasiado grande.");
}

// Opening neither waits on a pipe nor reads without end, nor reads a file of the kernel:
// it refuses, and nothing changes.
void ChuteWindowCalcTest::openReadsOnlyRegularFilesOfADesignFilesSize()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("x.tch"));
    if (kind == QLatin1String("fifo")) {
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("kernel")) {
        // Read at once, unlike /proc/kmsg: a read would show as another message, not hang.
        QVERIFY(QFile::link(QStringLiteral("/proc/version"), path));
    } else {
        // A valid design's 37 lines, then padding up to 1 MiB.
        QByteArray bytes;
        for (int line = 1; line <= 37; ++line)
            bytes += (line == 36 ? QByteArray("0") : QByteArray("1")) + "\r\n";
        bytes += QByteArray(1024 * 1024 - bytes.size(), ' ');
        writeBytes(path, bytes);
    }
    Fixture f;
    f.calculate(oneReachChute());
    const QStringList before = boxTexts(f.window);
    f.open(path);
    QCOMPARE(f.messages.texts(), std::vector<std::string>{message.toStdString()});
    QVERIFY(f.messages.log[0].kind == FakeMessages::Kind::Warn);
    QCOMPARE(boxTexts(f.window), before);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Rápida"));
    QVERIFY(f.session.state.file.IsUntitled);
}

QTEST_MAIN(ChuteWindowCalcTest)
#include "chute_window_calc_uitest.moc"
