/*
 * Opens a DrawingWindow on a Session's design and checks how basin blocks appear. It counts the
 * pixels painted in the blocks' light grey, and reads the StatusText label that says which rows
 * were left undrawn and why. Messages go to FakeMessages, so a raised message shows up in its log
 * instead of a dialog. Screenshots of the chute and vertical-drop windows are saved after each
 * window is exposed.
 */
#include "app/session.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/basin_designs.h"
#include "tests/support/drawing_design.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

using namespace torlena;

namespace {

// Pixels of the graph painted in the blocks' light grey.
int greyPixels(const QImage& image)
{
    // Only exact (192, 192, 192) pixels count, so blended edge pixels of another shade are left
    // out.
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
        s.jump.Depth1 = 0.3f;
        s.jump.Depth2 = 2.0f;
        s.jump.Froude1 = 6.0f;
        s.basin.ChuteWidth = 3.0f;
        testing::FakeMessages messages;
        s.basin.Type.grid = GridBasin::Rectangular;
        // The rectangular basin has no blocks, so this window gives the grey already present
        // without them. Both windows share the session, and only the grid type changes between
        // them.
        DrawingWindow plain(session, Structure::Chute, &messages);
        plain.load();
        const int without = greyPixels(plain.grafCanvas().image());
        s.basin.Type.grid = GridBasin::UsbrII;
        DrawingWindow window(session, Structure::Chute, &messages);
        window.load();
        // An empty log means loading the USBR II basin raised no message.
        QVERIFY(messages.log.empty());
        // More than 50 grey pixels over the plain drawing shows that the blocks themselves were
        // drawn, not a stray pixel.
        QVERIFY(greyPixels(window.grafCanvas().image()) > without + 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        torlena::testing::saveScreenshot(window.grab(), "basin_blocks_Form3");
    }

    // Each row of blocks that is not drawn is said under the drawing, one row to a line, the
    // others are drawn; a design with no basin type chosen says that no basin is drawn.
    // In a 40000-m USBR II basin, blocks y1 = 0.3 m high number 40000 / (2·0.3) = 66,667
    // and baffle blocks (0.168·6 + 0.58)·0.3 = 0.4764 m high 40000 / (1.5·0.4764) = 55,976.
    // In a 25000-m USBR III basin blocks number 41,667, but dentates 0.2·y2 = 0.3 m high
    // 25000 / (1.5·0.3) = 55,556. A 0.3-m USBR I basin has room for round(0.3 / (1.3125·0.6))
    // = 0 blocks 2·y1 = 0.6 m high: one fits past 1.3125·0.6 / 2 = 0.39375 m.
    void leftOutBasinBlocksAreSaid_data()
    {
        // basinType is the float type code (0: no type chosen). An empty status means every row
        // was drawn.
        QTest::addColumn<int>("structure");
        QTest::addColumn<float>("basinType");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("y2");
        QTest::addColumn<QString>("status");
        QTest::newRow("chute, USBR II 40000 m")
            << int(Structure::Chute) << 3.0f << 40000.0f << 2.0f
            << QStringLiteral("No se dibujan los bloques: en la poza de 40000 m de ancho irían más de 50000 bloques "
                              "de 0.3 m de altura.\nNo se dibujan los dados: en la poza de 40000 m de ancho irían "
                              "más de 50000 dados de 0.476 m de altura.");
        QTest::newRow("inclined drop, USBR III 25000 m")
            << int(Structure::InclinedDrop) << 4.0f << 25000.0f << 1.5f
            << QStringLiteral("No se dibujan los dientes: en la poza de 25000 m de ancho irían más de 50000 dientes "
                              "de 0.3 m de altura.");
        // The 0.394 in the message is the 1.3125·0.6/2 = 0.39375 width rounded to three decimals.
        QTest::newRow("chute, USBR I 0.3 m")
            << int(Structure::Chute) << 2.0f << 0.3f << 2.0f
            << QStringLiteral("No se dibujan los bloques: en la poza de 0.3 m de ancho no cabe un bloque de 0.6 m de "
                              "altura (el número de bloques se redondea a 0); cabe uno en una poza de 0.394 m de "
                              "ancho o más.");
        const QString noBasin =
            QStringLiteral("No se dibuja la poza: no se ha elegido un tipo de poza en la tabla de la ventana de diseño.");
        QTest::newRow("chute, no basin type") << int(Structure::Chute) << 0.0f << 3.0f << 2.0f << noBasin;
        QTest::newRow("inclined drop, no basin type") << int(Structure::InclinedDrop) << 0.0f << 3.0f << 2.0f << noBasin;
        QTest::newRow("chute, USBR II 3 m") << int(Structure::Chute) << 3.0f << 3.0f << 2.0f << QString();
        QTest::newRow("inclined drop, SAF 3 m") << int(Structure::InclinedDrop) << 5.0f << 3.0f << 2.0f << QString();
    }

    void leftOutBasinBlocksAreSaid()
    {
        QFETCH(int, structure);
        QFETCH(float, basinType);
        QFETCH(float, width);
        QFETCH(float, y2);
        QFETCH(QString, status);
        Session session;
        // Every row uses y1 = 0.3 m, the depth the block heights in the messages come from.
        testing::fillDrawnBasin(session.state, basinType, width, 0.3f, y2);
        testing::FakeMessages messages;
        DrawingWindow window(session, Structure(structure), &messages);
        window.load();
        QLabel* label = window.findChild<QLabel*>(QStringLiteral("StatusText"));
        QCOMPARE(label->text(), status);
        // Another view redraws, and says it again.
        window.Toolbar1_ButtonClick(QStringLiteral("todo"));
        QCOMPARE(label->text(), status);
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
        // Floor blocks of a vertical drop are painted in the same grey, so any grey pixel shows
        // they were drawn.
        QVERIFY(greyPixels(window.grafCanvas().image()) > 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        torlena::testing::saveScreenshot(window.grab(), "basin_blocks_Form17");
    }
};

QTEST_MAIN(BasinBlocksDrawingTest)
#include "basin_blocks_drawing_uitest.moc"
