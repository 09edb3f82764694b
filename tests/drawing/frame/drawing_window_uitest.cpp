/*
 * Tests the drawing window as opened for each structure and driven by the mouse. One data-driven
 * test checks the object name, title, labels, tool bar size, canvas size and inked rulers. Another
 * drags a right-button zoom and checks the readout and band. A third makes load fail so it reports
 * one message and leaves the canvas blank, and the last opens the window from the chute design's
 * menu. Each test fills a fresh Session with fillDrawingDesign and collects reports through
 * FakeMessages.
 */
#include "app/session.h"
#include "design/chute/chute_window.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/drawing_design.h"
#include "tests/support/fake_messages.h"
#include "tests/support/ink_share.h"
#include "tests/support/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace torlena;
using torlena::testing::inkShare;

class DrawingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheBasinViewWithRulers_data()
    {
        // Each row gives the structure as an int and the object name its window must take.
        QTest::addColumn<int>("structure");
        QTest::addColumn<QString>("name");
        QTest::newRow("chute") << int(Structure::Chute) << "Form3";
        QTest::newRow("inclined drop") << int(Structure::InclinedDrop) << "Form4";
        QTest::newRow("vertical drop") << int(Structure::VerticalDrop) << "Form17";
    }

    void opensOnTheBasinViewWithRulers()
    {
        QFETCH(int, structure);
        QFETCH(QString, name);
        Session session;
        testing::fillDrawingDesign(session.state);
        session.state.file.Name = "ejemplo.tch";
        testing::FakeMessages messages;
        // The int column is cast back to the Structure enum.
        DrawingWindow window(session, Structure(structure), &messages);
        window.load();
        QCOMPARE(window.objectName(), name);
        QCOMPARE(window.windowTitle(), QString("ejemplo.tch"));
        QVERIFY(messages.log.empty());
        // The chute's tool bar has 18 actions, either drop's 12.
        QCOMPARE(window.Toolbar1()->actions().size(), structure == int(Structure::Chute) ? 18 : 12);
        QCOMPARE(window.findChild<QLabel*>("Label4")->text(), QString("Distancia (km+m)"));
        QCOMPARE(window.findChild<QLabel*>("Label8")->text(), QString("LEYENDA"));
        QCOMPARE(window.findChild<QPushButton*>("Command1")->text(), QString("&Cerrar"));
        QVERIFY(window.Label5()->text().isEmpty());
        // The graph canvas is 863 by 431 pixels whatever the structure.
        QCOMPARE(window.grafCanvas().image().size(), QSize(863, 431));
        // Both rulers carry ticks and labels for the view.
        for (const char* ruler : {"Picture1", "Picture2"}) {
            QWidget* w = window.findChild<QWidget*>(ruler);
            QVERIFY(w);
            // More than 1% of each ruler's pixels must differ from the window's background colour.
            QVERIFY2(inkShare(w->grab().toImage(), window.palette().color(QPalette::Window)) > 0.01, ruler);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        torlena::testing::saveScreenshot(window.grab(), QString("drawing_%1").arg(name));
    }

    void dragZoomsAndTheReadoutFollows()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        // A sill face and a crest circle that reaches the end of the crest curve, so that
        // every inclined-drop layer draws and the dragged zoom is not stopped by one.
        session.state.profile.SillFaceSlope = 2;
        session.state.profile.CurveRadius = 9;
        session.state.basin.Type.grid = GridBasin::Rectangular; // the hand-filled jump data form no block row
        // A discharge through sections of some width: the water over the crest and the
        // ramp is the flow's.
        session.state.Discharge = 1;
        session.state.control.Width = 2;
        session.state.basin.Width = 2;
        testing::FakeMessages messages;
        DrawingWindow window(session, Structure::InclinedDrop, &messages);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* graf = window.graph();
        const float widthBefore = session.state.view.XMax - session.state.view.XMin;
        // The right button is pressed at (200, 100) and held while moving to (400, 300).
        QTest::mousePress(graf, Qt::RightButton, {}, QPoint(200, 100));
        // The move is sent as a raw event with the right button in its held buttons, so the window
        // sees it as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(400, 300), graf->mapToGlobal(QPointF(400, 300)), Qt::NoButton,
                         Qt::RightButton, {});
        QApplication::sendEvent(graf, &move);
        // During the drag the readout shows a coordinate pair and the rubber band is visible; the
        // release hides it.
        QVERIFY(window.Label5()->text().startsWith("("));
        QVERIFY(window.frame().band().visible);
        QTest::mouseRelease(graf, Qt::RightButton, {}, QPoint(400, 300));
        QVERIFY(!window.frame().band().visible);
        const float widthAfter = session.state.view.XMax - session.state.view.XMin;
        // Zooming into the dragged box leaves less than half the former view width.
        QVERIFY(widthAfter < widthBefore / 2);
        QVERIFY(graf->isEnabled());
    }

    void loadFailureReportsAndOpensBlank()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        // Lengths near float's maximum make load fail.
        session.state.profile.StructureLength = 3e38f;
        session.state.basin.Length = 3e38f;
        testing::FakeMessages messages;
        DrawingWindow window(session, Structure::Chute, &messages);
        window.load();
        // A failing load reports exactly one message.
        QCOMPARE(int(messages.log.size()), 1);
        QCOMPARE(messages.log[0].text, std::string("No es posible procesar, verificar datos"));
        // The canvas holds no ink on white.
        QCOMPARE(inkShare(window.grafCanvas().image(), Qt::white), 0.0);
    }

    void mngraficoOpensTheDrawingWindow()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        ChuteWindow design(session);
        QString opened;
        // The zero-delay timer fires inside the modal loop mngrafico_Click starts, records the
        // modal window's name and closes it so the click returns.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal) {
                opened = modal->objectName();
                modal->close();
            }
        });
        design.mngrafico_Click();
        // The chute design opens the chute's drawing window, Form3.
        QCOMPARE(opened, QString("Form3"));
    }
};

QTEST_MAIN(DrawingWindowTest)
#include "drawing_window_uitest.moc"
