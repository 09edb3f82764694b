// Form17 on calculated vertical drops with each basin option and each aeration mode:
// every layer draws at every preset; the pictures go under TORLENA_SCREENSHOTS, when set.
#include "app/session.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/drawing_presets.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QLabel>
#include <QRadioButton>

#include <QtTest>

using namespace torlena;

namespace {

// Fills the scale steps and picks the aeration option on the session parameters before
// calculating, then sets the basin option on the boxes. It returns true only when the calculation
// ends Completed; messages go to a local fake and are dropped.
bool calculated(Session& session, bool floorBlocks, bool pipes)
{
    fillScaleSteps(session.state.view);
    if (pipes)
        session.verticalDropParameters.selectPipes();
    else
        session.verticalDropParameters.selectContraction();
    testing::FakeMessages messages;
    VerticalDropBoxes boxes = testing::verticalDropExample();
    boxes.pool = floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
    return vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, messages).end ==
           vertical::CalculationEnd::Completed;
}

} // namespace

// QtTest class: each private slot is a test, and a slot named with _data supplies the rows for the
// slot of the same name.
class VerticalDropDrawingTest : public QObject {
    Q_OBJECT
private slots:
    // The four rows cover every combination of basin option and aeration mode.
    void everyLayerAtEveryPreset_data()
    {
        QTest::addColumn<bool>("floorBlocks");
        QTest::addColumn<bool>("pipes");
        QTest::newRow("blocks_contraction") << true << false;
        QTest::newRow("blocks_pipes") << true << true;
        QTest::newRow("plain_contraction") << false << false;
        QTest::newRow("plain_pipes") << false << true;
    }

    void everyLayerAtEveryPreset()
    {
        QFETCH(bool, floorBlocks);
        QFETCH(bool, pipes);
        Session session;
        QVERIFY(calculated(session, floorBlocks, pipes));
        session.state.file.Name = "caida_vertical.tdv";
        testing::FakeMessages messages;
        DrawingWindow window(session, Structure::VerticalDrop, &messages);
        window.load();
        // Loading must log no message for any of the four combinations.
        QVERIFY(messages.log.empty());
        window.show();
        // Waits until the window is exposed so the grab captures a drawn window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString name = QTest::currentDataTag();
        // The file name takes the row's data tag, giving one picture per combination.
        torlena::testing::saveScreenshot(window.grab(), QString("form17_%1_basin").arg(name));

        // An empty result means every preset drew; otherwise the text names the failure and
        // becomes the failure message.
        const QString fault = testing::firstPresetThatDoesNotDraw(window, QString("form17_%1").arg(name));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A floor-block row that cannot be formed is said under the drawing. In a 1000-m
    // basin the control depth is about (1/(9.81·1000²))^(1/3) = 0.005 m, so blocks
    // 0.8 of it high would number about 1000.4 / 0.004 = 250,000, past 50,000.
    void leftOutFloorBlocksAreSaid_data()
    {
        // The width is text because the boxes hold text; an empty width keeps the example's own
        // value.
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("floorBlocks");
        QTest::addColumn<QString>("status");
        const QString leftOut = QStringLiteral("No se dibujan los bloques del piso: en la poza de 1000.4 m de ancho "
                                               "irían más de 50000 bloques del piso de ");
        // Only the start of the status is fixed, because the block height it ends with varies; the
        // end is checked separately against " m de altura.".
        QTest::newRow("1000-m basin with blocks") << "1000" << true << leftOut;
        QTest::newRow("1000-m basin without blocks") << "1000" << false << QString();
        QTest::newRow("example with blocks") << QString() << true << QString();
    }

    void leftOutFloorBlocksAreSaid()
    {
        QFETCH(QString, width);
        QFETCH(bool, floorBlocks);
        QFETCH(QString, status);
        Session session;
        fillScaleSteps(session.state.view);
        session.verticalDropParameters.selectContraction();
        testing::FakeMessages messages;
        VerticalDropBoxes boxes = testing::verticalDropExample();
        boxes.pool = floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
        if (!width.isEmpty())
            boxes.basinWidth = width.toStdString();
        // The calculation must still complete; the note about the blocks comes from the drawing
        // window.
        QCOMPARE(vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, messages).end,
                 vertical::CalculationEnd::Completed);
        DrawingWindow window(session, Structure::VerticalDrop, &messages);
        window.load();
        // The status label is found by its object name StatusText.
        const QString shown = window.findChild<QLabel*>(QStringLiteral("StatusText"))->text();
        if (status.isEmpty())
            QCOMPARE(shown, QString());
        else
            QVERIFY2(shown.startsWith(status) && shown.endsWith(QStringLiteral(" m de altura.")), qPrintable(shown));
        // Another view redraws, and says it again.
        window.Toolbar1_ButtonClick(QStringLiteral("todo"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("StatusText"))->text(), shown);
    }

    // The basin and aeration options clicked after a calculation take effect with the
    // next one: until then the drawing shows what was calculated.
    void optionClicksAfterTheCalculationLeaveTheDrawing()
    {
        // The scripted window provides both a session and the design window bound to it.
        testing::ScriptedWindow<VerticalDropWindow> scripted;
        Session& session = scripted.session;
        fillScaleSteps(session.state.view);
        scripted.window.setBoxes(testing::verticalDropExample());
        // Option2 together with selectPipes before Command3 yields floor blocks and ventilation
        // pipes in the state, as the two checks below confirm.
        scripted.window.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        session.verticalDropParameters.selectPipes();
        scripted.window.Command3_Click();
        QCOMPARE(session.state.basin.Type.pool, PoolBasin::FloorBlocks);
        QCOMPARE(session.state.verticalDrop.AerationMode, Aeration::VentilationPipes);
        // Each call builds a new drawing window and returns a deep copy of its canvas image, so
        // the image outlives the window.
        const auto drawn = [&session]() {
            testing::FakeMessages messages;
            DrawingWindow window(session, Structure::VerticalDrop, &messages);
            window.load();
            return window.grafCanvas().image().copy();
        };
        const QImage before = drawn();
        scripted.window.findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
        session.verticalDropParameters.selectContraction();
        // The images must match pixel for pixel even though Option1 and contraction were chosen
        // after the calculation.
        QVERIFY(drawn() == before);
    }
};

// QTEST_MAIN supplies main with the application object. The moc include is needed because this
// class, declared in a .cpp, uses Q_OBJECT.
QTEST_MAIN(VerticalDropDrawingTest)
#include "vertical_drop_drawing_uitest.moc"
