// Form4 on calculated inclined drops, in both modes with a basin type chosen: every
// layer draws at every preset; the pictures go under TORLENA_SCREENSHOTS, when set.
#include "app/session.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QtTest>

using namespace torlena;

namespace {

bool calculated(Session& session, bool supercritical)
{
    session.state.basin.Type = 1;
    fillScaleSteps(session.state);
    testing::FakeMessages messages;
    const InclinedDropBoxes boxes =
        supercritical ? testing::supercriticalInclinedDrop() : testing::subcriticalInclinedDrop();
    return inclined::calculateInclinedDrop(boxes, session.basinDesignParameters, supercritical, session.state, messages,
                                           inclined::InclinedDropDisplay{})
        .completed;
}

// Share of the graph's pixels that are not white.
double inkShare(const QImage& image)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y) != QColor(Qt::white);
    return double(ink) / (double(image.width()) * image.height());
}

} // namespace

class InclinedDropDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void everyLayerAtEveryPreset_data()
    {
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
        QVERIFY(messages.log.empty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString mode = supercritical ? "supercritical" : "normal";
        torlena::testing::saveScreenshot(window.grab(), QString("form4_%1_basin").arg(mode));

        DrawingFrame& frame = window.frame();
        struct Preset {
            const char* name;
            void (DrawingFrame::*show)();
        };
        for (const Preset& preset : {Preset{"whole", &DrawingFrame::ShowWholeDrawing},
                                     Preset{"zoomin", &DrawingFrame::ZoomIn},
                                     Preset{"zoomout", &DrawingFrame::ZoomOut},
                                     Preset{"basin", &DrawingFrame::ShowBasinView}}) {
            (frame.*preset.show)();
            // No layer fails: the same view redrawn so that a failure stops and reaches here.
            try {
                frame.RedrawAll(RedrawOrder::A, OnFailure::Stop);
                frame.RedrawAll(RedrawOrder::B, OnFailure::Stop);
            } catch (const CalcError& e) {
                QFAIL(qPrintable(QString("%1: %2").arg(preset.name, e.what())));
            }
            QVERIFY2(inkShare(window.grafCanvas().image()) > 0.05, preset.name);
            torlena::testing::saveScreenshot(window.grafCanvas().image(),
                                             QString("form4_%1_%2").arg(mode, preset.name));
        }
    }
};

QTEST_MAIN(InclinedDropDrawingTest)
#include "inclined_drop_drawing_uitest.moc"
