// Form4 on calculated inclined drops, in both modes with a basin type chosen: every
// layer draws at every preset; the pictures go under TORLENA_SCREENSHOTS, when set.
#include "app/session.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/drawing_presets.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QtTest>

using namespace torlena;

namespace {

bool calculated(Session& session, bool supercritical)
{
    // A basin type is chosen before calculating, and the scale steps are filled so the presets
    // have scales to draw at.
    session.state.basin.Type.grid = GridBasin::Rectangular;
    fillScaleSteps(session.state.view);
    testing::FakeMessages messages;
    const InclinedDropBoxes boxes =
        supercritical ? testing::supercriticalInclinedDrop() : testing::subcriticalInclinedDrop();
    // Only completed is returned, so a design that stops early fails the test before any window
    // opens.
    return inclined::calculateInclinedDrop(boxes, session.basinDesignParameters, supercritical, session.state, messages,
                                           inclined::InclinedDropDisplay{})
        .completed;
}

} // namespace

class InclinedDropDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void everyLayerAtEveryPreset_data()
    {
        // One row per mode, so each mode is drawn and photographed separately.
        QTest::addColumn<bool>("supercritical");
        QTest::newRow("normal mode") << false;
        QTest::newRow("supercritical mode") << true;
    }

    void everyLayerAtEveryPreset()
    {
        QFETCH(bool, supercritical);
        Session session;
        QVERIFY(calculated(session, supercritical));
        session.state.file.Name = "caida.tdi";
        testing::FakeMessages messages;
        DrawingWindow window(session, Structure::InclinedDrop, &messages);
        window.load();
        // Loading must report nothing, since any message means a layer did not draw.
        QVERIFY(messages.log.empty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString mode = supercritical ? "supercritical" : "normal";
        // The grab follows the exposure wait, so the picture shows the drawn window.
        torlena::testing::saveScreenshot(window.grab(), QString("form4_%1_basin").arg(mode));

        // firstPresetThatDoesNotDraw returns an empty string when every preset draws, and
        // otherwise a description used as the failure text.
        const QString fault = testing::firstPresetThatDoesNotDraw(window, QString("form4_%1").arg(mode));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(InclinedDropDrawingTest)
#include "inclined_drop_drawing_uitest.moc"
