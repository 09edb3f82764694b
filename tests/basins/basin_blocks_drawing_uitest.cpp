#include "app/session.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/basin_designs.h"
#include "tests/support/drawing_design.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QImage>
#include <QtTest>

using namespace torlena;

namespace {

// Pixels of GRAF painted in the blocks' light grey.
int greyPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == QColor(192, 192, 192);
    return n;
}

} // namespace

class BasinBlocksDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void chuteShowsTheBlocksOfItsBasin()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        DesignState& s = session.state;
        s.JumpDepth1 = 0.3f;
        s.JumpDepth2 = 2.0f;
        s.JumpFroude1 = 6.0f;
        s.ChuteBasinWidth = 3.0f;
        testing::FakeMessages messages;
        s.BasinType = 1;
        DrawingWindow plain(session, Structure::Chute, &messages);
        plain.load();
        const int without = greyPixels(plain.grafCanvas().image());
        s.BasinType = 3;
        DrawingWindow window(session, Structure::Chute, &messages);
        window.load();
        QVERIFY(messages.log.empty());
        QVERIFY(greyPixels(window.grafCanvas().image()) > without + 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        torlena::testing::saveScreenshot(window.grab(), "basin_blocks_Form3");
    }

    void verticalDropShowsItsFloorBlocks()
    {
        Session session;
        testing::fillDrawingDesign(session.state);
        DesignState& s = session.state;
        testing::fillFloorBlockDrop(s);
        testing::FakeMessages messages;
        DrawingWindow window(session, Structure::VerticalDrop, &messages);
        window.load();
        QVERIFY(greyPixels(window.grafCanvas().image()) > 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        torlena::testing::saveScreenshot(window.grab(), "basin_blocks_Form17");
    }
};

QTEST_MAIN(BasinBlocksDrawingTest)
#include "basin_blocks_drawing_uitest.moc"
