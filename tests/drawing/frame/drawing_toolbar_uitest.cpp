/*
 * Tests the drawing window's first tool bar: which buttons and separators each structure gets,
 * their keys and tips, and what a click does. A fake of the tool windows is installed with
 * setToolWindows before load, so clicks that open, print, copy or export only append a string to
 * its calls log. The tests compare that log and check whether the session's view extents and the
 * canvas image stayed put or moved. Each test builds its own Session filled by fillDrawingDesign,
 * so no state passes from one test to the next.
 */
#include "app/session.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/drawing_design.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QAction>
#include <QToolBar>
#include <QtTest>

using namespace torlena;

namespace {

// Records what the tool bar asked to open, print or copy.
class FakeToolWindows : public DrawingToolWindows {
public:
    // The structure is logged as its enum's int value, which is why the chute's click reads
    // "seccion 0" and the vertical drop's "seccion 2".
    void crossSections(Session&, Structure structure) override { calls << QString("seccion %1").arg(int(structure)); }
    void profileTable(Session&) override { calls << "perfil"; }
    void trajectory(Session&) override { calls << "trayectoria"; }
    void exportWindow(Session&, Structure structure) override { calls << QString("exportar %1").arg(int(structure)); }
    void print(QWidget* window, const DesignFileState& design) override
    {
        // The entry joins the window's object name and the design's name, e.g. "imprimir Form3
        // canal.tch".
        calls << "imprimir " + window->objectName() + " " + QString::fromStdString(design.Name);
    }
    void copy(QWidget* window) override { calls << "copiar " + window->objectName(); }
    QStringList calls;
};

// The four view extents copied out of the state and compared exactly, so a click that moves any
// edge by any amount is caught.
struct View {
    float xMin, xMax, yMin, yMax;
    bool operator==(const View& o) const { return xMin == o.xMin && xMax == o.xMax && yMin == o.yMin && yMax == o.yMax; }
};

View viewOf(const DesignState& s)
{
    return {s.view.XMin, s.view.XMax, s.view.YMin, s.view.YMax};
}

} // namespace

class DrawingToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsCarryTheirKeysAndTips()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        testing::FakeMessages messages;
        DrawingWindow chute(session, Structure::Chute, &messages);
        const QList<QAction*> actions = chute.Toolbar1()->actions();
        // The chute's 18 actions are 12 buttons and 6 separators, as the key string below spells
        // out.
        QCOMPARE(actions.size(), 18);
        QStringList keys;
        // A separator is recorded as "|" and a button by its object name, giving one space-joined
        // string to compare.
        for (QAction* a : actions)
            keys << (a->isSeparator() ? QString("|") : a->objectName());
        QCOMPARE(keys.join(' '), QString("| todo max min | tanque planta scontrol seccion | Trayectoria Reporte | "
                                         "Imprimir Copiar | Exportar |"));
        QCOMPARE(chute.Toolbar1()->findChild<QAction*>("scontrol")->toolTip(), QString("Ver sección de control"));
        // The export saves a DXF file, as its window's label says; no CAD program is driven.
        QCOMPARE(chute.Toolbar1()->findChild<QAction*>("Exportar")->toolTip(),
                 QString("El dibujo se guarda como archivo DXF"));

        DrawingWindow inclined(session, Structure::InclinedDrop, &messages);
        DrawingWindow vertical(session, Structure::VerticalDrop, &messages);
        // The drops have 12 actions against the chute's 18.
        QCOMPARE(inclined.Toolbar1()->actions().size(), 12);
        // Buttons without a tip show none (not their key).
        QCOMPARE(inclined.Toolbar1()->findChild<QAction*>("todo")->toolTip(), QString());
        QCOMPARE(inclined.Toolbar1()->findChild<QAction*>("Imprimir")->toolTip(), QString());
        QCOMPARE(vertical.Toolbar1()->findChild<QAction*>("Imprimir")->toolTip(), QString("Imprimir Ventana"));
        QCOMPARE(vertical.Toolbar1()->findChild<QAction*>("tanque")->toolTip(),
                 QString("Ver perfil y planta de caída vertical"));
        // The vertical drop has no "planta" button, so findChild returns null.
        QVERIFY(!vertical.Toolbar1()->findChild<QAction*>("planta"));
    }

    void clicksOpenPrintAndCopyWithoutRedraw()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        session.state.file.Name = "canal.tch"; // the print is the design's, named as its file
        testing::FakeMessages messages;
        FakeToolWindows fakes;
        DrawingWindow window(session, Structure::Chute, &messages);
        // The fakes go in before load, so every click below reaches them and no real window opens.
        window.setToolWindows(fakes);
        window.load();
        const View basin = viewOf(session.state);
        const QImage before = window.grafCanvas().image();
        // Triggered in this order, the log must match it entry for entry: "Reporte" opens the
        // profile table and "Trayectoria" the trajectory.
        for (const char* key : {"Reporte", "Trayectoria", "seccion", "Imprimir", "Copiar", "Exportar"})
            window.Toolbar1()->findChild<QAction*>(key)->trigger();
        QCOMPARE(fakes.calls, QStringList({"perfil", "trayectoria", "seccion 0", "imprimir Form3 canal.tch", "copiar Form3",
                                           "exportar 0"}));
        // Opening, printing, copying and exporting leave the view where load put it and the
        // picture unredrawn.
        QVERIFY(viewOf(session.state) == basin);
        QVERIFY(window.grafCanvas().image() == before);
    }

    void viewKeysRedrawAndOtherKeysDoNothing()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        testing::FakeMessages messages;
        FakeToolWindows fakes;
        DrawingWindow window(session, Structure::VerticalDrop, &messages);
        window.setToolWindows(fakes);
        window.load();
        const View basin = viewOf(session.state);
        // A separator's empty key, wrong letter case and the chute's own keys run nothing.
        for (const char* key : {"", "Todo", "MAX", "planta", "Reporte", "Trayectoria"})
            window.Toolbar1_ButtonClick(key);
        // None of these keys reached a fake or moved the view.
        QVERIFY(fakes.calls.isEmpty());
        QVERIFY(viewOf(session.state) == basin);

        // "max" halves the view's width, e.g. 100 m wide becomes 50, checked to a relative 1e-4.
        window.Toolbar1()->findChild<QAction*>("max")->trigger();
        const float halved = (basin.xMax - basin.xMin) / 2;
        QVERIFY(qAbs(session.state.view.XMax - session.state.view.XMin - halved) < 1e-4f * halved);
        window.Toolbar1()->findChild<QAction*>("todo")->trigger();
        QVERIFY(session.state.view.XMax - session.state.view.XMin > basin.xMax - basin.xMin);
        // "tanque" brings back exactly the view load opened on.
        window.Toolbar1()->findChild<QAction*>("tanque")->trigger();
        QVERIFY(viewOf(session.state) == basin);
        window.Toolbar1()->findChild<QAction*>("seccion")->trigger();
        window.Toolbar1()->findChild<QAction*>("Exportar")->trigger();
        // The vertical drop passes structure 2 to the section and export windows.
        QCOMPARE(fakes.calls, QStringList({"seccion 2", "exportar 2"}));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        torlena::testing::saveScreenshot(window.grab(), "drawing_toolbar_Form17");
    }
};

QTEST_MAIN(DrawingToolbarTest)
#include "drawing_toolbar_uitest.moc"
