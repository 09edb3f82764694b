// Form10, the chute design window: load, reach count, New, hints, the live
// control-section preview through its boxes, and the frame's commands on it.
// Expected numbers: the worked values of the chute window's hints (1.922, 2.193, 1.69)
// and hand calculations in python3 from the formulas (see chute_control_test.cpp).
#include "basins/basin_grid_widget.h"
#include "design/chute/chute_window.h"
#include "tests/support/chute_window_checks.h"
#include "tests/support/design_window_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace torlena;
using namespace torlena::testing;

namespace {

// Labels that reachEnabled expects to grey and ungrey together with reach 2's two boxes; reach 3
// has its own list on the next line.
const char* const kReach2Labels[] = {"Label36", "Label81", "Label82", "Label76", "Label75"};
const char* const kReach3Labels[] = {"Label79", "Label78", "Label80", "Label45", "Label46"};

// A label counts as greyed only when its text colour is exactly (128, 128, 128). Any other colour,
// the default included, reads as not greyed.
bool isGrey(QLabel* l)
{
    return l->palette().color(QPalette::WindowText) == QColor(128, 128, 128);
}

// Whether the boxes and labels of reach 2 or 3 are enabled (true) or greyed (false),
// failing when the group is mixed.
bool reachEnabled(ChuteWindow& w, int reach)
{
    // Reach 2 is Text15 and Text3, and reach 3 is Text14 and Text27. boxesRoundTrip pins these as
    // each reach's slope and start elevation.
    const int boxes[2] = {reach == 2 ? 15 : 14, reach == 2 ? 3 : 27};
    const auto& labels = reach == 2 ? kReach2Labels : kReach3Labels;
    // The first box decides what the group should be. The second box and every listed label must
    // then agree with it.
    const bool enabled = w.box(boxes[0])->isEnabled();
    bool consistent = w.box(boxes[1])->isEnabled() == enabled;
    for (const char* name : labels)
        consistent = consistent && isGrey(label(&w, name)) == !enabled;
    if (!consistent)
        qWarning("reach %d is partly greyed", reach);
    // A mixed group returns false after the warning. So a QCOMPARE against true fails on it, and
    // the log shows why.
    return consistent && enabled;
}

// The wide-chute case: upstream yn = 0.59478, F = 0.5114, rectangular chute 1.5 m: rise 0.117.
ChuteBoxes subcriticalDesign()
{
    ChuteBoxes b;
    b.discharge = "1";
    b.upstreamBottomWidth = "1";
    b.upstreamSideSlope = "1";
    b.upstreamRoughness = "0.015";
    b.upstreamBedSlope = "0.001";
    b.chuteBottomWidth = "1.5";
    b.chuteSideSlope = "0";
    return b;
}

} // namespace

// Each slot builds its own Session and window, so no test sees another's state.
class ChuteWindowTest : public QObject {
    Q_OBJECT
private slots:
    void freshWindow();
    void fixedTexts();
    void reachArrows();
    void nuevo();
    void focusHints_data();
    void focusHints();
    void mouseMoveHints();
    void livePreviewFollowsTheBoxes();
    void suggestedWidthButtons();
    void boxesRoundTrip();
    void cancelAndCerrar();
    void ctrlNInABox();
    void gridClickEnablesTheTableMenu();
};

// Checks what constructing the window does to a session that an earlier design left dirty.
void ChuteWindowTest::freshWindow()
{
    Session session;
    session.basinDesignParameters.slopingChannelFreeboardCaption = "En canal de rampa:";
    session.state.basin.Type.grid = GridBasin::UsbrIII;
    session.state.chute.ReachCount = 3;
    session.state.file.IsUntitled = false;
    ChuteWindow w(session);

    QCOMPARE(w.objectName(), QStringLiteral("Form10"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Rápida"));
    // Only four boxes get defaults: Text17 "1", Text21 "2", Text22 "1.5" and Text26 "10". Each
    // box's object name must be Text plus its index, because box(n) and the label helpers rely on
    // that.
    for (int n = 1; n <= 27; ++n) {
        const QString expected = n == 17 ? "1" : n == 26 ? "10" : n == 21 ? "2" : n == 22 ? "1.5" : "";
        QCOMPARE(w.box(n)->text(), expected);
        QCOMPARE(w.box(n)->objectName(), QStringLiteral("Text%1").arg(n));
    }
    QVERIFY(w.box(17)->isReadOnly());
    // Both groups are greyed while the session holds 3 reaches, which matches Text17's "1" rather
    // than the session count.
    QVERIFY(!reachEnabled(w, 2));
    QVERIFY(!reachEnabled(w, 3));
    QCOMPARE(session.state.chute.ReachCount, int16_t(3)); // the load greys without touching it
    QVERIFY(menusAre(&w, false, false));
    QCOMPARE(session.basinDesignParameters.slopingChannelFreeboardCaption, std::string("En canal rápida:"));
    QVERIFY(session.state.file.IsUntitled);
    QCOMPARE(session.state.basin.Type.grid, std::optional<GridBasin>());
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label27")->text(), QString());
    QCOMPARE(label(&w, "Label35")->text(), QString());
    QCOMPARE(label(&w, "Label41")->text(), QString());
    QVERIFY(!w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(label(&w, "Label41")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(w.findChild<BasinGridWidget*>(QStringLiteral("Grid1")));
    // The arrows start at 1, matching Text17.
    QCOMPARE(w.upDownValue(), 1);
}

void ChuteWindowTest::fixedTexts()
{
    Session session;
    ChuteWindow w(session);
    // Looks a group box up by object name. It dereferences the pointer unchecked, so a renamed
    // frame crashes the test instead of failing a comparison.
    const auto frameTitle = [&w](const char* name) {
        return w.findChild<QGroupBox*>(QLatin1String(name))->title();
    };
    QCOMPARE(frameTitle("Frame2"), QStringLiteral("Ingresar datos:"));
    QCOMPARE(frameTitle("Frame5"), QStringLiteral("Ingresar datos de canal :"));
    QCOMPARE(frameTitle("Frame3"), QStringLiteral("Ingresar datos canal de la rápida:"));
    QCOMPARE(frameTitle("Frame6"), QStringLiteral("Ingresar datos de la poza de disipación:"));
    QCOMPARE(frameTitle("Frame1"), QStringLiteral("Sección de control:"));

    // Captions and tool tips as the window has always shown them, slips included.
    QStringList captions;
    QStringList tips;
    // Gathers every label's caption and tool tip, so the checks below pass whichever label carries
    // a text.
    for (QLabel* l : w.findChildren<QLabel*>()) {
        captions << l->text();
        tips << l->toolTip();
    }
    // QVERIFY2 reports the missing caption itself as the failure message.
    for (const char* caption : {"Ancho de basel(b):", "Número de tramos:", "Elev. inicio de trayectoria(m):",
                                "Sobre elevación(     ):", "Aguas arriba:", "Aguas abajo:", "k=",
                                "% de ahogamiento del resalto", "Ew: Nivel de energía aguas abajo",
                                "E2: Nivel de energía al final de resalto", "Poza/Tanque", "Trans. salida",
                                "Canal de la rápida", "Trayectoria", "Talud", "m³/s"})
        QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    for (const char* tip : {"Talud lateral de la pozal, zH:1V", "Pendiente (1er tramo) el canal de la rápida",
                            "Sobre elevación en la sección de control", "Número de tramos con diferente pendiente"})
        QVERIFY2(tips.contains(QString::fromUtf8(tip)), tip);
    QCOMPARE(label(&w, "Label76")->text(), QStringLiteral("Pendiente tramo 2(S2):"));
    QCOMPARE(label(&w, "Label80")->text(), QStringLiteral("Elev. inicio 3er tramo(m):"));
    QCOMPARE(label(&w, "Label82")->text(), QStringLiteral("S"));
    QCOMPARE(label(&w, "Label45")->text(), QStringLiteral("3"));
    QCOMPARE(w.box(17)->toolTip(), QStringLiteral("Número de tramo(s) del canal de la rápida"));
    QCOMPARE(w.box(25)->toolTip(), QStringLiteral("Progresiva de inicio del canal de la rápida"));
    QCOMPARE(w.box(20)->toolTip(), QStringLiteral("Pendiente del canal aguas abajo"));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Command1"))->toolTip(),
             QStringLiteral("b=0.765*Q^0.4, Ecuación Dadenkov"));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Command6"))->toolTip(),
             QStringLiteral("B=(18.78 * Sqr(Q)) / (10.11 + Q)"));
}

void ChuteWindowTest::reachArrows()
{
    Session session;
    ChuteWindow w(session);
    w.box(15)->setText(QStringLiteral("0.1")); // a greyed box keeps what it holds
    w.box(27)->setText(QStringLiteral("95.5"));

    // The arrows stop at both ends. Starting from 1, the counts go up to 2, then 3, stay at 3, and
    // go down to 2, then 1, staying at 1. At each step reach 2 is enabled from a count of 2 and
    // reach 3 only at 3.
    const struct {
        bool up;
        const char* count;
        bool reach2;
        bool reach3;
    } steps[] = {
        {true, "2", true, false},  {true, "3", true, true},    {true, "3", true, true},
        {false, "2", true, false}, {false, "1", false, false}, {false, "1", false, false},
    };
    for (const auto& s : steps) {
        clickArrow(w, s.up);
        QCOMPARE(w.box(17)->text(), QLatin1String(s.count));
        QCOMPARE(session.state.chute.ReachCount, int16_t(0)); // the calculated design's, not the arrows'.
        QCOMPARE(reachEnabled(w, 2), s.reach2);
        QCOMPARE(reachEnabled(w, 3), s.reach3);
    }
    // These values were typed before the first click. They survive every greying and ungreying on
    // the way.
    QCOMPARE(w.box(15)->text(), QStringLiteral("0.1"));
    QCOMPARE(w.box(27)->text(), QStringLiteral("95.5"));
}

void ChuteWindowTest::nuevo()
{
    Session session;
    ChuteWindow w(session);
    ChuteBoxes b = subcriticalDesign();
    // Each box except Text17 holds its own index as text, so after New any surviving text shows
    // which box kept it.
    for (int n = 1; n <= 27; ++n) // every box with some text
        if (n != 17)
            w.box(n)->setText(QStringLiteral("%1").arg(n));
    // Starts from the current boxes so the numbered texts stay. Only the preview's inputs are
    // overwritten, with the upstream bed slope steep enough to be supercritical.
    w.setBoxes([&] {
        ChuteBoxes all = w.boxes();
        all.discharge = b.discharge, all.upstreamBottomWidth = b.upstreamBottomWidth,
        all.upstreamSideSlope = b.upstreamSideSlope, all.upstreamRoughness = b.upstreamRoughness;
        all.upstreamBedSlope = "0.05", all.chuteBottomWidth = b.chuteBottomWidth,
        all.chuteSideSlope = b.chuteSideSlope; // supercritical: Frame1 hidden
        return all;
    }());
    QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    clickArrow(w, true);
    clickArrow(w, true);
    // Dirties the title, basin type, file flag and result menus so each reset after New can be
    // seen.
    w.setWindowTitle(QStringLiteral("Rápida - canal.tch"));
    session.state.basin.Type.grid = GridBasin::UsbrII;
    session.state.file.IsUntitled = false;
    w.enableResultMenus();
    const float discharge = session.state.Discharge;

    w.nuevo();

    for (int n = 1; n <= 27; ++n) {
        // Unlike a fresh window, New writes no defaults into Text21, Text22 or Text26. The ramp
        // slopes keep "21" and "22", and Text26 is emptied.
        const QString expected = n == 17 ? "1" : n == 21 ? "21" : n == 22 ? "22" : "";
        QCOMPARE(w.box(n)->text(), expected);
    }
    // New writes a reach count of 1 into the session, which the arrows never do (see reachArrows).
    QCOMPARE(session.state.chute.ReachCount, int16_t(1));
    QVERIFY(!reachEnabled(w, 2));
    QVERIFY(!reachEnabled(w, 3));
    QCOMPARE(w.windowTitle(), QStringLiteral("Rápida"));
    QVERIFY(menusAre(&w, false, false));
    QVERIFY(session.state.file.IsUntitled);
    QCOMPARE(label(&w, "Label41")->text(), QString());
    QVERIFY(!w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label27")->text(), QString());
    QCOMPARE(session.state.Discharge, discharge);
    QCOMPARE(session.state.basin.Type.grid, std::optional<GridBasin>()); // a new design has no basin type chosen

    // The arrows kept their position (3): one click down shows 2.
    QCOMPARE(w.upDownValue(), 3);
    clickArrow(w, false);
    QCOMPARE(w.box(17)->text(), QStringLiteral("2"));
}

void ChuteWindowTest::focusHints_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("discharge");
    QTest::addColumn<QString>("status");
    // Q 10 through the tool tip's b = 0.765·Q^0.4 gives 0.765·2.5119 = 1.9216, shown as 1.922.
    QTest::newRow("Text10, Q 10") << 10 << "10" << "Ancho de canal de rápida calculado (b): 1.922";
    QTest::newRow("Text10, no Q") << 10 << "" << "";
    // B = 18.78·√2 / (10.11 + 2) = 26.559 / 12.11 = 2.193. On the next row, Q 1 gives 18.78 /
    // 11.11 = 1.690, shown as 1.69.
    QTest::newRow("Text23, Q 2") << 23 << "2" << "Ancho de poza calculado (B): 2.193";
    QTest::newRow("Text24, Q 1") << 24 << "1" << "Ancho de poza calculado (B): 1.69";
    QTest::newRow("Text24, no Q") << 24 << "" << "";
    // A discharge "OK" refuses shows nothing, as an empty one: "1,000.5" once gave the
    // widths of Q 1.
    QTest::newRow("Text23, Q -1") << 23 << "-1" << "";
    QTest::newRow("Text10, Q 1,000.5") << 10 << "1,000.5" << "";
    QTest::newRow("Text24, Q 1,000.5") << 24 << "1,000.5" << "";
}

void ChuteWindowTest::focusHints()
{
    QFETCH(int, box);
    QFETCH(QString, discharge);
    QFETCH(QString, status);
    Session session;
    ChuteWindow w(session);
    showActive(w);
    w.box(5)->setText(discharge);
    w.box(box)->setText(QStringLiteral("3.25"));
    // A previous status, so an expected empty status proves the hint cleared it rather than left
    // it.
    w.setStatusText(QStringLiteral("anterior"));
    w.box(box)->setFocus();
    QCOMPARE(w.statusText(), status);
    // QTRY waits because the selection may be applied only after queued events run.
    QTRY_COMPARE(w.box(box)->selectedText(), QStringLiteral("3.25"));
    // A hint is no design: the discharge the sheets and drawings read stays.
    QCOMPARE(session.state.Discharge, 0.0f);
}

void ChuteWindowTest::mouseMoveHints()
{
    Session session;
    ChuteWindow w(session);
    showActive(w);
    // The tool tip is empty until the mouse moves over the box.
    QVERIFY(w.box(21)->toolTip().isEmpty());
    // Two moves inside the box make sure a move event reaches it. The status and tool tip texts
    // are pinned exactly, including the status's <= against the tool tip's <.
    QTest::mouseMove(w.box(21), QPoint(5, 5));
    QTest::mouseMove(w.box(21), QPoint(8, 6));
    QTRY_COMPARE(w.statusText(), QStringLiteral("1.5 <= Z1 <= 2"));
    QCOMPARE(w.box(21)->toolTip(), QStringLiteral("1.5 < Z1 < 2"));
    QTest::mouseMove(w.box(22), QPoint(5, 5));
    QTest::mouseMove(w.box(22), QPoint(8, 6));
    QTRY_COMPARE(w.statusText(), QStringLiteral("0 < Z2 < 2"));
    QCOMPARE(w.box(22)->toolTip(), QStringLiteral("0 < Z2 < 2"));
}

void ChuteWindowTest::livePreviewFollowsTheBoxes()
{
    Session session;
    ChuteWindow w(session);
    QGroupBox* frame1 = w.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    // setBoxes runs the preview as the boxes change, so the rise and width appear at once.
    w.setBoxes(subcriticalDesign());
    QCOMPARE(label(&w, "Label27")->text(), QStringLiteral("0.117"));
    // The least width the canal feeds (Dadenkov's 0.765 it cannot), as the preview test
    // of the core works it out.
    QCOMPARE(w.statusText(), QStringLiteral("Ancho canal rápida calculado(b): 1.115"));
    QVERIFY(!frame1->isHidden());

    // Typed key by key, as the user does: a steep canal is supercritical (F = 3.29).
    w.box(9)->selectAll();
    QTest::keyClicks(w.box(9), QStringLiteral("0.05"));
    QVERIFY(frame1->isHidden());
    QCOMPARE(label(&w, "Label41")->text(), QStringLiteral("FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA"));
    // On the way the slope read "0", which "OK" refuses: the rise was blanked then, and the
    // supercritical canal leaves it so (its frame hidden).
    QCOMPARE(label(&w, "Label27")->text(), QString());

    // Boxes without a change handler change nothing.
    w.setStatusText(QStringLiteral("anterior"));
    // Text12, 13, 16, 23, 24 and 26 are typed into with a status already set, so any handler would
    // show as a changed status.
    for (int n : {12, 13, 16, 23, 24, 26})
        w.box(n)->setText(QStringLiteral("7"));
    QCOMPARE(w.statusText(), QStringLiteral("anterior"));

    // An emptied discharge clears only the status; an emptied canal box also the rise.
    w.box(9)->setText(QStringLiteral("0.001"));
    QVERIFY(!frame1->isHidden());
    QCOMPARE(label(&w, "Label41")->text(), QString());
    w.box(5)->clear();
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label27")->text(), QStringLiteral("0.117"));
    w.box(5)->setText(QStringLiteral("1"));
    w.box(11)->clear();
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label27")->text(), QString());
    QVERIFY(!frame1->isHidden());

    // Typed key by key, "1,000.5" passes through texts "OK" takes ("1", "1,0") and ends in
    // one it refuses: the preview shows nothing then, not the figures of Q 1 (a rise of
    // -0.049 and the width 1.115), nor does the focus hint of the chute's width.
    w.setBoxes(subcriticalDesign());
    w.box(10)->setText(QStringLiteral("1"));
    // Clearing first means the typed keys build the discharge from nothing.
    w.box(5)->clear();
    QTest::keyClicks(w.box(5), QStringLiteral("1,000.5"));
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label27")->text(), QString());
    w.box(10)->setFocus();
    QCOMPARE(w.statusText(), QString());
}

void ChuteWindowTest::suggestedWidthButtons()
{
    Session session;
    ChuteWindow w(session);
    QPushButton* command1 = w.findChild<QPushButton*>(QStringLiteral("Command1"));
    QPushButton* command6 = w.findChild<QPushButton*>(QStringLiteral("Command6"));

    // Command1 writes Text10, whose change runs the preview (all seven boxes filled): the
    // least width the canal feeds, wider than Dadenkov's (1.922 for Q 10, 0.58 for Q 0.5;
    // widths from an independent bracketed calculation).
    w.setBoxes(subcriticalDesign());
    // Q 10 with the full canal: Command1's 2.018 replaces the typed 2, and the preview's status
    // follows it.
    w.box(5)->setText(QStringLiteral("10"));
    w.box(10)->setText(QStringLiteral("2"));
    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(w.box(10)->text(), QStringLiteral("2.018"));
    QCOMPARE(w.statusText(), QStringLiteral("Ancho canal rápida calculado(b): 2.018"));
    w.box(5)->setText(QStringLiteral("0.5"));
    QTest::mouseClick(command1, Qt::LeftButton);
    // For Q 0.5, Dadenkov alone gives 0.765·0.5^0.4 = 0.765·0.7579 = 0.58. The canal asks for
    // 0.983, so the wider one is written.
    QCOMPARE(w.box(10)->text(), QStringLiteral("0.983"));
    // With the canal not filled in, Dadenkov's width alone.
    w.box(6)->clear();
    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(w.box(10)->text(), QStringLiteral("0.58"));

    w.box(5)->setText(QStringLiteral("2"));
    QTest::mouseClick(command6, Qt::LeftButton);
    QCOMPARE(w.box(23)->text(), QStringLiteral("2.193"));
    w.box(5)->setText(QStringLiteral("1"));
    QTest::mouseClick(command6, Qt::LeftButton);
    QCOMPARE(w.box(23)->text(), QStringLiteral("1.69"));

    // An empty discharge: Command6 changes nothing, Command1 clears the status.
    w.box(5)->clear();
    w.setStatusText(QStringLiteral("anterior"));
    QTest::mouseClick(command6, Qt::LeftButton);
    QCOMPARE(w.statusText(), QStringLiteral("anterior"));
    QCOMPARE(w.box(23)->text(), QStringLiteral("1.69"));
    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(w.box(10)->text(), QStringLiteral("0.58"));

    // A negative discharge has no width: no box is written.
    w.box(5)->setText(QStringLiteral("-1"));
    QTest::mouseClick(command1, Qt::LeftButton);
    QTest::mouseClick(command6, Qt::LeftButton);
    QCOMPARE(w.box(10)->text(), QStringLiteral("0.58"));
    QCOMPARE(w.box(23)->text(), QStringLiteral("1.69"));
}

void ChuteWindowTest::boxesRoundTrip()
{
    Session session;
    ChuteWindow w(session);
    ChuteBoxes in;
    int n = 0;
    // Fields are listed in box order, Text1 to Text27, so field n must land in box n. Note that
    // Text14 holds reach 3's slope and Text15 reach 2's.
    for (std::string* field : {&in.chuteStartElevation,
                               &in.trajectoryStartElevation,
                               &in.reach2StartElevation,
                               &in.outletElevation,
                               &in.discharge,
                               &in.upstreamBottomWidth,
                               &in.upstreamSideSlope,
                               &in.upstreamRoughness,
                               &in.upstreamBedSlope,
                               &in.chuteBottomWidth,
                               &in.chuteSideSlope,
                               &in.chuteRoughness,
                               &in.slopeReach1,
                               &in.slopeReach3,
                               &in.slopeReach2,
                               &in.downstreamBottomWidth,
                               &in.reachCount,
                               &in.downstreamSideSlope,
                               &in.downstreamRoughness,
                               &in.downstreamBedSlope,
                               &in.entryRampSlope,
                               &in.exitRampSlope,
                               &in.basinWidth,
                               &in.basinSideSlope,
                               &in.startStation,
                               &in.submergencePercent,
                               &in.reach3StartElevation})
        *field = "v" + std::to_string(++n) + " á"; // verbatim, also when not a number
    // Writing and reading back every field checks the mapping in both directions.
    w.setBoxes(in);
    const ChuteBoxes out = w.boxes();
    QCOMPARE(QString::fromStdString(out.chuteStartElevation), QStringLiteral("v1 á"));
    QCOMPARE(QString::fromStdString(out.reachCount), QStringLiteral("v17 á"));
    QCOMPARE(QString::fromStdString(out.reach3StartElevation), QStringLiteral("v27 á"));
    // Checks the boxes themselves, not only boxes(), for the two reach slopes whose order is
    // crossed.
    QCOMPARE(w.box(14)->text(), QStringLiteral("v14 á"));
    QCOMPARE(w.box(15)->text(), QStringLiteral("v15 á"));
    n = 0;
    // Every field must come back with its own index and the non-ASCII letter intact.
    for (const std::string* field : {&out.chuteStartElevation,
                                     &out.trajectoryStartElevation,
                                     &out.reach2StartElevation,
                                     &out.outletElevation,
                                     &out.discharge,
                                     &out.upstreamBottomWidth,
                                     &out.upstreamSideSlope,
                                     &out.upstreamRoughness,
                                     &out.upstreamBedSlope,
                                     &out.chuteBottomWidth,
                                     &out.chuteSideSlope,
                                     &out.chuteRoughness,
                                     &out.slopeReach1,
                                     &out.slopeReach3,
                                     &out.slopeReach2,
                                     &out.downstreamBottomWidth,
                                     &out.reachCount,
                                     &out.downstreamSideSlope,
                                     &out.downstreamRoughness,
                                     &out.downstreamBedSlope,
                                     &out.entryRampSlope,
                                     &out.exitRampSlope,
                                     &out.basinWidth,
                                     &out.basinSideSlope,
                                     &out.startStation,
                                     &out.submergencePercent,
                                     &out.reach3StartElevation})
        QCOMPARE(QString::fromStdString(*field), QStringLiteral("v%1 á").arg(++n));
}

// The menu's close only hides the window and keeps the basin type. Command2 hides it and clears
// the type. Each block's window is destroyed at its closing brace.
void ChuteWindowTest::cancelAndCerrar()
{
    Session session;
    {
        ChuteWindow w(session);
        showActive(w);
        // Set after showing, because constructing the window clears the basin type (see
        // freshWindow).
        session.state.basin.Type.grid = GridBasin::UsbrII;
        item(&w, "mncerrar")->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(session.state.basin.Type.grid, std::optional(GridBasin::UsbrII));
    }
    {
        ChuteWindow w(session);
        showActive(w);
        session.state.basin.Type.grid = GridBasin::UsbrII;
        QTest::mouseClick(w.command2(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(session.state.basin.Type.grid, std::optional<GridBasin>());
    }
}

void ChuteWindowTest::ctrlNInABox()
{
    // ScriptedWindow pairs the window with scripted message answers for the New that Ctrl+N
    // triggers.
    ScriptedWindow<ChuteWindow> scripted;
    ChuteWindow& w = scripted.window;
    showActive(w);
    w.box(6)->setText(QStringLiteral("1.25"));
    w.box(6)->setFocus();
    // Ctrl+N is pressed while a box has focus. It must still reach New instead of being taken by
    // the line edit.
    discarding(w, scripted.messages, [&] { QTest::keyClick(w.box(6), Qt::Key_N, Qt::ControlModifier); });
    QCOMPARE(w.box(6)->text(), QString());
    // New empties the box and leaves the window open.
    QVERIFY(w.isVisible());
}

void ChuteWindowTest::gridClickEnablesTheTableMenu()
{
    Session session;
    ChuteWindow w(session);
    // The grid's signal only takes effect while the result menus are enabled.
    w.enableResultMenus(); // as a completed calculation leaves them
    // Emits the grid's own signal directly, so no cell needs clicking.
    emit w.grid()->tableMenuEnabled(true);
    QVERIFY(item(&w, "mntabla")->isEnabled());
    emit w.grid()->tableMenuEnabled(false);
    QVERIFY(!item(&w, "mntabla")->isEnabled());
    // While the other results are greyed the sheet of the same design stays greyed too.
    w.greyResultMenus();
    emit w.grid()->tableMenuEnabled(true);
    QVERIFY(!item(&w, "mntabla")->isEnabled());
}

// Builds the QApplication the widgets need. The .moc include is required because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(ChuteWindowTest)
#include "chute_window_uitest.moc"
