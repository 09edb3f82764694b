// After a completed calculation, a change of anything the calculation reads greys the
// result menus and clears the basin grid's verdicts, its highlight and the submergence
// label until "OK" completes again. Meanwhile the live preview goes on, but the state
// that the sheets, drawings and export read stays the completed design's, whole.
#include "basins/basin_grid_widget.h"
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "tests/support/chute_window_checks.h"
#include "tests/support/design_state_compare.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace torlena;
using namespace torlena::testing;

namespace {

// The chute a new user tried: Q 2; both canals b 1, Z 1, n 0.015, S 0.001; chute b 1,
// Z 0, n 0.015, one reach at 0.1 from 100 m to 95 m; outlet 94 m; basin 2 m wide,
// rectangular; Z1 2, Z2 1.5; k 10 %.
ChuteBoxes triedChute()
{
    ChuteBoxes b;
    b.discharge = "2";
    for (std::string* canal : {&b.upstreamBottomWidth, &b.downstreamBottomWidth})
        *canal = "1";
    for (std::string* slope : {&b.upstreamSideSlope, &b.downstreamSideSlope})
        *slope = "1";
    for (std::string* n : {&b.upstreamRoughness, &b.downstreamRoughness, &b.chuteRoughness})
        *n = "0.015";
    b.upstreamBedSlope = "0.001";
    b.downstreamBedSlope = "0.001";
    b.chuteBottomWidth = "1";
    b.chuteSideSlope = "0";
    b.slopeReach1 = "0.1";
    b.chuteStartElevation = "100";
    b.trajectoryStartElevation = "95";
    b.outletElevation = "94";
    b.basinWidth = "2";
    b.basinSideSlope = "0";
    b.entryRampSlope = "2";
    b.exitRampSlope = "1.5";
    b.startStation = "0";
    b.submergencePercent = "10";
    b.reachCount = "1";
    return b;
}

bool anyResultMenuOn(QWidget* w)
{
    for (const char* name : {"mngrafico", "mnst", "mnseccion", "mntanque"})
        if (QAction* a = item(w, name); a && a->isEnabled())
            return true;
    return false;
}

struct Chute : ScriptedChute {
    Chute() { showActive(window); }
};

// The basin grid's row of USBR II, the type chosen after each "OK" here.
constexpr int kUsbrII = 3;

// Shows the parameter window of `w` from its menu; `whileShown` works on it and hides it.
void withParameterWindow(DesignWindowFrame& w, const std::function<void(QWidget*)>& whileShown)
{
    QTimer::singleShot(0, [whileShown] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        whileShown(modal);
    });
    item(&w, "mnparam")->trigger();
}

void press(QWidget* window, const char* button)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

class ResultsFollowInputsTest : public QObject {
    Q_OBJECT
private slots:
    void anEditGreysTheResultsUntilOk();
    void chuteInputs_data();
    void chuteInputs();
    void parameterWindow_data();
    void parameterWindow();
    void modeAndOptionOfTheDrops();
    void newLeavesTheSubmergenceLabel();
};

// Caudal typed as 3 without "OK": no menu may open a sheet that would join the upstream
// canal of Q 3 to the chute profile of Q 2, so the results go; "OK" brings them back.
void ResultsFollowInputsTest::anEditGreysTheResultsUntilOk()
{
    Chute f;
    f.calculate(triedChute(), kUsbrII);
    QVERIFY(menusAre(&f.window, true, true));
    QCOMPARE(highlightedRow(f.window), kUsbrII);
    const QString label35 = label(&f.window, "Label35")->text();
    QVERIFY(!label35.isEmpty());
    const DesignState completed = f.session.state;
    QCOMPARE(completed.Discharge, 2.0f);

    f.window.box(5)->setText(QStringLiteral("3"));
    QVERIFY(menusAre(&f.window, false, false));
    QVERIFY(verdictsEmpty(f.window));
    QCOMPARE(highlightedRow(f.window), -1);
    QCOMPARE(label(&f.window, "Label35")->text(), QString());
    // The preview goes on: the suggested width for Q 3, the least the canal feeds (1.432 m,
    // wider than Dadenkov's 1.187).
    QCOMPARE(f.window.statusText(), QStringLiteral("Ancho canal rápida calculado(b): 1.432"));
    // What the profile table, the drawing and the export read is the Q-2 design, whole.
    QCOMPARE(firstDifference(f.session.state, completed), std::string());
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal != nullptr;
            modal->close();
        }
    });
    item(&f.window, "mntperfil")->trigger();
    QVERIFY(!opened);

    pressOk(f.window);
    QVERIFY(menusAre(&f.window, true, true)); // USBR II stays chosen
    QCOMPARE(highlightedRow(f.window), kUsbrII);
    QVERIFY(!label(&f.window, "Label35")->text().isEmpty());
    QCOMPARE(f.session.state.Discharge, 3.0f);
}

using ChuteEdit = std::function<void(ChuteWindow&)>;

void ResultsFollowInputsTest::chuteInputs_data()
{
    QTest::addColumn<ChuteEdit>("edit");
    QTest::addColumn<bool>("greys");
    QTest::newRow("a box the calculation reads") << ChuteEdit([](ChuteWindow& w) {
        w.box(26)->setText(QStringLiteral("12"));
    }) << true;
    QTest::newRow("the reach arrows") << ChuteEdit([](ChuteWindow& w) { clickArrow(w, true); }) << true;
    // 18.78·√2 / (10.11 + 2) = 2.193 replaces the basin width 2.
    QTest::newRow("the suggested basin width") << ChuteEdit([](ChuteWindow& w) {
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    }) << true;
    // Only a hint in the status bar: no input changes.
    QTest::newRow("the basin width's hint") << ChuteEdit([](ChuteWindow& w) {
        w.box(23)->setFocus();
        QTRY_COMPARE(w.statusText(), QStringLiteral("Ancho de poza calculado (B): 2.193"));
    }) << false;
    QTest::newRow("a box given its own text again") << ChuteEdit([](ChuteWindow& w) {
        w.box(5)->setText(w.box(5)->text());
    }) << false;
}

void ResultsFollowInputsTest::chuteInputs()
{
    QFETCH(ChuteEdit, edit);
    QFETCH(bool, greys);
    Chute f;
    f.calculate(triedChute(), kUsbrII);
    const DesignState completed = f.session.state;

    edit(f.window);
    QVERIFY(menusAre(&f.window, !greys, !greys));
    QCOMPARE(verdictsEmpty(f.window), greys);
    QCOMPARE(highlightedRow(f.window), greys ? -1 : kUsbrII);
    QCOMPARE(label(&f.window, "Label35")->text().isEmpty(), greys);
    QCOMPARE(firstDifference(f.session.state, completed), std::string());
}

using ParameterEdit = std::function<void(QWidget*)>;

void ResultsFollowInputsTest::parameterWindow_data()
{
    QTest::addColumn<ParameterEdit>("edit");
    QTest::addColumn<bool>("greys");
    QTest::newRow("Aceptar with a changed freeboard") << ParameterEdit([](QWidget* basinDesignParameters) {
        basinDesignParameters->findChild<QLineEdit*>(QStringLiteral("Text7"))->setText(QStringLiteral("0.4"));
        press(basinDesignParameters, "Command1");
    }) << true;
    QTest::newRow("Aceptar with nothing changed") << ParameterEdit([](QWidget* basinDesignParameters) {
        press(basinDesignParameters, "Command1");
    }) << false;
    QTest::newRow("Aceptar on a value typed and typed back") << ParameterEdit([](QWidget* basinDesignParameters) {
        QLineEdit* angle = basinDesignParameters->findChild<QLineEdit*>(QStringLiteral("Text9"));
        angle->setText(QStringLiteral("20"));
        angle->setText(QStringLiteral("12.5"));
        press(basinDesignParameters, "Command1");
    }) << false;
    // Cancel keeps what was typed, so the calculation would read it all the same.
    QTest::newRow("Cancelar with a changed length factor") << ParameterEdit([](QWidget* basinDesignParameters) {
        basinDesignParameters->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("3"));
        press(basinDesignParameters, "Command2");
    }) << true;
}

void ResultsFollowInputsTest::parameterWindow()
{
    QFETCH(ParameterEdit, edit);
    QFETCH(bool, greys);
    Chute f;
    f.calculate(triedChute(), kUsbrII);
    const DesignState completed = f.session.state;

    withParameterWindow(f.window, edit);
    QVERIFY(menusAre(&f.window, !greys, !greys));
    QCOMPARE(label(&f.window, "Label35")->text().isEmpty(), greys);
    QCOMPARE(firstDifference(f.session.state, completed), std::string());
}

// The inclined drop's supercritical mode and the vertical drop's basin option are read by
// their calculations as the boxes are.
void ResultsFollowInputsTest::modeAndOptionOfTheDrops()
{
    {
        ScriptedWindow<InclinedDropWindow> f;
        f.window.setBoxes(subcriticalInclinedDrop());
        f.window.Command3_Click();
        QVERIFY(anyResultMenuOn(&f.window));
        item(&f.window, "mnsuper")->trigger();
        QVERIFY(!anyResultMenuOn(&f.window));
        QCOMPARE(label(&f.window, "Label29")->text(), QString());
    }
    {
        ScriptedWindow<VerticalDropWindow> f;
        showActive(f.window);
        f.window.setBoxes(verticalDropExample());
        QTest::mouseClick(f.window.command3(), Qt::LeftButton);
        QVERIFY(anyResultMenuOn(&f.window));
        // A click on the option already chosen changes nothing.
        QTest::mouseClick(f.window.findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);
        QVERIFY(anyResultMenuOn(&f.window));
        QTest::mouseClick(f.window.findChild<QRadioButton*>(QStringLiteral("Option2")), Qt::LeftButton);
        QVERIFY(!anyResultMenuOn(&f.window));
        QTest::mouseClick(f.window.command3(), Qt::LeftButton);
        QVERIFY(anyResultMenuOn(&f.window));
        f.window.box(22)->setText(QStringLiteral("1"));
        QVERIFY(!anyResultMenuOn(&f.window));
    }
}

// New empties every box but leaves the submergence label, as it always has; the menus
// and the grid go by New itself.
void ResultsFollowInputsTest::newLeavesTheSubmergenceLabel()
{
    Chute f;
    f.calculate(triedChute(), kUsbrII);
    const QString label35 = label(&f.window, "Label35")->text();
    discarding(f.window, f.messages, [&] { item(&f.window, "mnnuevo")->trigger(); });
    QCOMPARE(label(&f.window, "Label35")->text(), label35);
    QVERIFY(menusAre(&f.window, false, false));
    QVERIFY(verdictsEmpty(f.window));
}

QTEST_MAIN(ResultsFollowInputsTest)
#include "results_follow_inputs_uitest.moc"
