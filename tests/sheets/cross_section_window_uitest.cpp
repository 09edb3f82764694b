/*
 * Qt UI tests for the cross-section window of each of the three structures: chute, inclined drop
 * and vertical drop. Each test runs an example design through calculate into a Session, builds a
 * CrossSectionWindow on it, and drives the section list and the two arrow buttons. drawnBed reads
 * the Y of the sheet's current point to tell which section was drawn last. Several tests change
 * the session after the window is built, so a fresh drawing can be told apart from one left over
 * from before. Other checks cover the labels, the toolbar, how much ink each picture holds, the
 * red critical-depth line, and which modal sheet each design window's menu opens.
 */
#include "app/design_state.h"
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "sheets/cross_section_window.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/ink_share.h"
#include "tests/support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace torlena;
using torlena::testing::inkShare;

namespace {

// Runs the structure's calculation on a shared example design, with fake messages so nothing pops
// up. It then fills the view's scale steps, which the drawing tests also do before any drawSection
// call.
void calculate(Session& session, Structure structure)
{
    testing::FakeMessages messages;
    switch (structure) {
    case Structure::Chute:
        calculateChute(testing::oneReachChute(), session.basinDesignParameters, session.state, messages,
                       ChuteShown{ControlSectionView{}, basinGridAtLoad()});
        break;
    case Structure::InclinedDrop:
        inclined::calculateInclinedDrop(testing::subcriticalInclinedDrop(), session.basinDesignParameters, false, session.state,
                                        messages, inclined::InclinedDropDisplay{});
        break;
    case Structure::VerticalDrop:
        vertical::CalculateVerticalDrop(testing::verticalDropExample(), session.verticalDropParameters, session.state, messages);
        break;
    }
    fillScaleSteps(session.state.view);
}

// drawSection leaves the sheet's current point at the foot of the wall-height dimension,
// on the bed.
double drawnBed(const CrossSectionWindow& window)
{
    // Used as a fingerprint: each list entry has its own bed elevation in the session, so
    // comparing this Y against them shows which entry was drawn last.
    return window.currentPoint().Y;
}

} // namespace

class CrossSectionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheUpstreamCanalWithBothRulers_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entries");
        // The last column is the number of list entries: five sections for each sloped structure,
        // four for the vertical drop.
        QTest::newRow("chute") << int(Structure::Chute) << "Form19" << 5;
        QTest::newRow("inclined drop") << int(Structure::InclinedDrop) << "Form20" << 5;
        QTest::newRow("vertical drop") << int(Structure::VerticalDrop) << "Form24" << 4;
    }

    void opensOnTheUpstreamCanalWithBothRulers()
    {
        QFETCH(int, structure);
        QFETCH(QString, name);
        QFETCH(int, entries);
        Session session;
        calculate(session, Structure(structure));
        CrossSectionWindow window(session, Structure(structure));

        QCOMPARE(window.objectName(), name);
        QCOMPARE(window.windowTitle(), QString("Secciones Transversales"));
        QCOMPARE(window.Combo1()->count(), entries);
        QCOMPARE(window.Combo1()->currentIndex(), 0);
        QCOMPARE(window.Combo1()->currentText(), QString("Canal aguas arriba"));
        QVERIFY(window.Combo1()->isEditable());
        QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QString("Sección Transversal:"));
        QCOMPARE(window.findChild<QLabel*>("Label2")->text(), QString("Distancia(m)"));
        QCOMPARE(window.findChild<QLabel*>("Label8")->text(), QString("LEYENDA"));
        QCOMPARE(window.findChild<QLabel*>("Label10")->text(), QString("Ynormal"));
        QCOMPARE(window.findChild<QLabel*>("Label9")->text(), QString("Canal"));
        QCOMPARE(window.findChild<QLabel*>("Label11")->text(), QString("Ycrítico"));
        const QList<QAction*> buttons = window.Toolbar1()->actions();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->objectName(), QString("botonimprimir"));
        QCOMPARE(buttons[0]->toolTip(), QString("Imprimir ventana activa"));
        QCOMPARE(buttons[1]->objectName(), QString("botoncopiar"));
        QCOMPARE(buttons[1]->toolTip(), QString("Copiar Ventana al Portapapeles"));

        // The upstream canal was drawn last: the current point is on its bed.
        const float bed = structure == int(Structure::Chute) ? session.state.chute.StartElevation
                                                                     : session.state.profile.DropStartElevation;
        // The upstream canal's bed comes from the chute's start elevation for a chute, and from
        // the profile's drop start for both drops.
        QCOMPARE(drawnBed(window), double(bed));
        const QColor background = window.palette().color(QPalette::Window);
        // inkShare is compared against the window background. The main picture must hold at least
        // 5% ink, and each ruler at least 1%.
        QVERIFY(inkShare(window.P().image(), background) > 0.05);
        QVERIFY(inkShare(window.Picture1().image(), background) > 0.01);
        QVERIFY(inkShare(window.Picture2().image(), background) > 0.01);
        // The critical-depth line, in red.
        const QImage picture = window.P().image();
        // Counts only pixels that are exactly pure red, the colour of the critical-depth line.
        // More than 20 such pixels shows the line is there, not a stray pixel.
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                red += picture.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY(red > 20);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The screenshot is taken only after the window is exposed, so the grab shows a painted
        // window.
        torlena::testing::saveScreenshot(window.grab(), QString("section_%1").arg(name));
    }

    void arrowsStepAndWrapBothWays()
    {
        Session session;
        calculate(session, Structure::Chute);
        const DesignState& s = session.state;
        CrossSectionWindow window(session, Structure::Chute);
        QComboBox* list = window.Combo1();

        // Command2 steps back and wraps around: from entry 0 it goes to entry 4, the downstream
        // canal on the outlet bed.
        QTest::mouseClick(window.Command2(), Qt::LeftButton);
        QCOMPARE(list->currentIndex(), 4);
        QCOMPARE(list->currentText(), QString("Canal aguas abajo"));
        QCOMPARE(drawnBed(window), double(s.profile.OutletElevation));

        // Command1 steps forward and wraps the other way, from entry 4 back to entry 0.
        QTest::mouseClick(window.Command1(), Qt::LeftButton);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(drawnBed(window), double(s.chute.StartElevation));

        // Two steps forward reach entry 2, the chute channel, which sits on the profile's drop
        // start.
        QTest::mouseClick(window.Command1(), Qt::LeftButton);
        QTest::mouseClick(window.Command1(), Qt::LeftButton);
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(list->currentText(), QString("Canal rápida"));
        QCOMPARE(drawnBed(window), double(s.profile.DropStartElevation));

        // One step back lands on entry 1, the control section, which shares the upstream bed.
        QTest::mouseClick(window.Command2(), Qt::LeftButton);
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(list->currentText(), QString("Sección de control"));
        QCOMPARE(drawnBed(window), double(s.chute.StartElevation));
    }

    void typingDrawsNothingAndLeavesNoSelection()
    {
        Session session;
        calculate(session, Structure::Chute);
        CrossSectionWindow window(session, Structure::Chute);
        QComboBox* list = window.Combo1();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The upstream canal was drawn last; moved now, a drawing of it would move the point.
        const double upstreamBed = drawnBed(window);
        // The upstream bed is raised by 1 m, so any redraw of the upstream canal would move the
        // point. The later comparison then proves that typing drew nothing.
        session.state.chute.StartElevation += 1;
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "Poza");
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(list->currentText(), QString("Poza"));
        // Text typed into the list selects no entry, and pressing Return does not add it, so the
        // count stays at 5.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->count(), 5);
        QCOMPARE(drawnBed(window), upstreamBed);

        // Next with no entry selected: the first entry.
        QTest::mouseClick(window.Command1(), Qt::LeftButton);
        QCOMPARE(list->currentIndex(), 0);
        // This redraw uses the raised elevation, which shows the drawing reads the current session
        // rather than values captured when the window was built.
        QCOMPARE(drawnBed(window), double(session.state.chute.StartElevation));

        // Previous with no entry selected: the last entry.
        list->lineEdit()->selectAll();
        // Typing any text clears the selection again, ready for the previous-arrow case.
        QTest::keyClicks(list->lineEdit(), "x");
        QCOMPARE(list->currentIndex(), -1);
        QTest::mouseClick(window.Command2(), Qt::LeftButton);
        QCOMPARE(list->currentIndex(), 4);
        QCOMPARE(list->currentText(), QString("Canal aguas abajo"));
        QCOMPARE(drawnBed(window), double(session.state.profile.OutletElevation));
    }

    void everySelectionDrawsTheSameEntryToo()
    {
        Session session;
        calculate(session, Structure::VerticalDrop);
        CrossSectionWindow window(session, Structure::VerticalDrop);
        QComboBox* list = window.Combo1();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The user's arrow key in the list selects and draws the pool.
        list->setFocus();
        // In the vertical drop's four-entry list, two Down keys from entry 0 reach the pool at
        // entry 2. The pool's bed is the basin floor.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), QString("Poza"));
        QCOMPARE(drawnBed(window), double(session.state.basin.FloorElevation));

        // Picking the entry already selected draws it again: the pool moved, and its drawing with it.
        session.state.basin.FloorElevation -= 1;
        // The basin floor was lowered first, so a point that follows it proves the same entry was
        // redrawn, not kept from before.
        emit list->activated(list->currentIndex());
        QCOMPARE(drawnBed(window), double(session.state.basin.FloorElevation));

        // A selection set by code draws as well.
        list->setCurrentIndex(3);
        // Entry 3 sits on the outlet elevation.
        QCOMPARE(drawnBed(window), double(session.state.profile.OutletElevation));
    }

    void emptyListDisablesTheArrows()
    {
        Session session;
        calculate(session, Structure::Chute);
        // With no reaches the list is empty. The arrows are disabled, and calling their handlers
        // directly must still leave the index at -1 without throwing.
        session.state.chute.ReachCount = 0;
        CrossSectionWindow window(session, Structure::Chute);
        QCOMPARE(window.Combo1()->count(), 0);
        QVERIFY(!window.Command1()->isEnabled());
        QVERIFY(!window.Command2()->isEnabled());
        window.Command1_Click();
        window.Command2_Click();
        QCOMPARE(window.Combo1()->currentIndex(), -1);
    }

    void sectionThatCannotBeComputedLeavesPCleared()
    {
        Session session;
        calculate(session, Structure::Chute);
        CrossSectionWindow window(session, Structure::Chute);
        const QColor background = window.palette().color(QPalette::Window);
        // A chute without width: its critical depth cannot be found.
        session.state.chute.BottomWidth = 0;
        session.state.chute.SideSlope = 0;
        window.Combo1()->setCurrentIndex(1);
        // No ink at all means the picture was cleared and nothing was left half drawn.
        QCOMPARE(inkShare(window.P().image(), background), 0.0);
        // The window goes on: the next section draws.
        window.Command2_Click();
        QCOMPARE(window.Combo1()->currentIndex(), 0);
        QVERIFY(inkShare(window.P().image(), background) > 0.05);
    }

    void designWindowMenusOpenTheirSheets()
    {
        Session session;
        calculate(session, Structure::Chute);
        QString opened;
        QString text;
        // Queued through a zero-delay timer before the menu click. It can only fire once an event
        // loop runs, so it sees the modal widget the click opened, records its name and list text,
        // and closes it. That lets the click return before the checks run.
        auto inspect = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal) {
                opened = modal->objectName();
                if (auto* list = modal->findChild<QComboBox*>("Combo1"))
                    text = list->currentText();
                modal->close();
            }
        };
        {
            ChuteWindow design(session);
            QTimer::singleShot(0, inspect);
            design.mnst_Click();
            QCOMPARE(opened, QString("Form19"));
            QCOMPARE(text, QString("Canal aguas arriba"));
        }
        {
            InclinedDropWindow design(session);
            QTimer::singleShot(0, inspect);
            design.mnst_Click();
            QCOMPARE(opened, QString("Form20"));
        }
        {
            VerticalDropWindow design(session);
            QTimer::singleShot(0, inspect);
            design.mnseccion_Click();
            QCOMPARE(opened, QString("Form24"));
        }
    }
};

// Creates the application object the widgets need, then runs each private slot as a test. The
// _data slot supplies the rows for the test of the same name.
QTEST_MAIN(CrossSectionWindowTest)
#include "cross_section_window_uitest.moc"
