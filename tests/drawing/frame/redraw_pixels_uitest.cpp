// The redraw's pixels: each drawing window's GRAF and rulers, in each view its tool
// bar and a drag zoom reach, are the same whether one painter paints the whole redraw
// or a painter is opened for every primitive, and the same as the program painted
// them when it still opened one per primitive (hashes of its images on the build
// machine's fonts).
#include "drawing/frame/painter_canvas_ui.h"
#include "tests/support/loaded_drawing.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QtTest>

#include <functional>

using namespace torlena;
using torlena::testing::LoadedDrawing;

namespace {

// Ends its painter after every primitive, so that each one is painted by a painter of its own.
class PerPrimitiveCanvas : public PainterCanvas {
public:
    using PainterCanvas::PainterCanvas;

protected:
    void paintLine(float x1, float y1, float x2, float y2, Rgb color) override
    {
        PainterCanvas::paintLine(x1, y1, x2, y2, color);
        image();
    }
    void paintBox(float x1, float y1, float x2, float y2, Rgb color) override
    {
        PainterCanvas::paintBox(x1, y1, x2, y2, color);
        image();
    }
    void paintCircle(float x, float y, float r, Rgb color) override
    {
        PainterCanvas::paintCircle(x, y, r, color);
        image();
    }
    void paintText(float x, float y, const std::string& text) override
    {
        PainterCanvas::paintText(x, y, text);
        image();
    }
    void paintPolygon(const std::vector<PixelPoint>& points) override
    {
        PainterCanvas::paintPolygon(points);
        image();
    }
};

using Step = std::function<bool(DrawingFrame&)>;

struct View {
    const char* name;
    Step step;
};

// The views in the order they are reached: the load's basin view, then the tool bar's
// presets and zooms, then the smallest view a drag reaches.
std::vector<View> views(Structure structure)
{
    auto preset = [](void (DrawingFrame::*f)()) { return [f](DrawingFrame& frame) { (frame.*f)(); return true; }; };
    std::vector<View> v{{"basin view", [](DrawingFrame&) { return true; }},
                        {"whole drawing", preset(&DrawingFrame::ShowWholeDrawing)},
                        {"zoomed in", preset(&DrawingFrame::ZoomIn)},
                        {"zoomed in twice", preset(&DrawingFrame::ZoomIn)},
                        {"zoomed out", preset(&DrawingFrame::ZoomOut)}};
    if (structure == Structure::Chute) {
        v.push_back({"basin plan view", preset(&DrawingFrame::ShowBasinPlanView)});
        v.push_back({"control section view", preset(&DrawingFrame::ShowControlSectionView)});
    }
    v.push_back({"basin view again", preset(&DrawingFrame::ShowBasinView)});
    return v;
}

QByteArray hashOf(const QImage& image)
{
    const QByteArray bits = QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()),
                                                    int(image.sizeInBytes()));
    return QCryptographicHash::hash(bits, QCryptographicHash::Sha256).toHex().left(16);
}

template <typename CanvasT>
QByteArray hashesOf(const LoadedDrawing<CanvasT>& d)
{
    return hashOf(d.graf.image()) + " " + hashOf(d.picture1.image()) + " " + hashOf(d.picture2.image());
}

} // namespace

class RedrawPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void structures_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<QByteArrayList>("expected");
        // GRAF, Picture1 and Picture2 after each view, then at the smallest view, as the
        // program painted them with a painter for every primitive.
        QTest::newRow("Form3") << int(Structure::Chute)
                               << QByteArrayList{"09712d0842d77b45 e084d10f90cf5a3d 7d5f733b15def080",
                                                 "b512ea9a6b73ea18 1458722a3a5ecd3f 8fb194042b9854f9",
                                                 "fdea49b71408b9ee b482eea4826ddfb7 02e9d46ed36673e0",
                                                 "f465b356333eebf8 50808d21038844b3 fa61df8ef37611cc",
                                                 "96b85dd51a15f304 f4beefc59c6e6e6c cf3df84a4de6fbc8",
                                                 "af854bb4b3caa062 e084d10f90cf5a3d 6da1699d9943c69b",
                                                 "70bfd95be494145b 3b7c736200fc7d4c 79d94ac9d7c2d976",
                                                 "09712d0842d77b45 e084d10f90cf5a3d 7d5f733b15def080",
                                                 "7c1da7999320f18d 02d3a2ae40adaabe 181ba661b343d315"};
        QTest::newRow("Form4") << int(Structure::InclinedDrop)
                               << QByteArrayList{"da01e83875c6b72f d78f445dae7fc274 434277a6eb7965a3",
                                                 "489145e4f2d77d78 784d9f2ade9e8472 621b693d9e6ea535",
                                                 "49dcadcc7fdc90a0 80532d3f87d5e13d e4a7eb08e873f981",
                                                 "21eabe8f3ecc5c28 96f0769afdcc5ccf 889cb2940f97eab8",
                                                 "503f55cb8a94ffdd ae2bcc3922b282e7 78b51204886c94c1",
                                                 "da01e83875c6b72f d78f445dae7fc274 434277a6eb7965a3",
                                                 "ec3f0b3140789f5d a35b95d946b5c6fc 957a77ee7389e113"};
        QTest::newRow("Form17") << int(Structure::VerticalDrop)
                                << QByteArrayList{"c38b59cb67c1fd26 1994803791bd4434 6afc9fc43b69b043",
                                                  "47b30ab0675fb995 9c48d5f472fbb0d4 b8f44b493e24121f",
                                                  "aaface453caa0a55 e4e02bfab8489002 933cf71049813883",
                                                  "6eea0a6ce29c948e e76f99e8cf6c7bf4 b2046fd1ac5db140",
                                                  "bda119f855e6f95f 14203080c9c840d0 95d963fdf9188535",
                                                  "c38b59cb67c1fd26 1994803791bd4434 6afc9fc43b69b043",
                                                  "437c56841521b9d3 26ce0e0c73f73061 d4407cd1f7ca4058"};
    }

    void structures()
    {
        QFETCH(int, structure);
        QFETCH(QByteArrayList, expected);
        LoadedDrawing<PainterCanvas> one;
        LoadedDrawing<PerPrimitiveCanvas> each;
        QVERIFY(one.load(Structure(structure)));
        QVERIFY(each.load(Structure(structure)));
        QByteArrayList hashes;
        for (const View& view : views(Structure(structure))) {
            QVERIFY(view.step(*one.frame));
            QVERIFY(view.step(*each.frame));
            QCOMPARE(one.graf.image(), each.graf.image());
            QCOMPARE(one.picture1.image(), each.picture1.image());
            QCOMPARE(one.picture2.image(), each.picture2.image());
            hashes << hashesOf(one);
        }
        QVERIFY(one.zoomToSmallestView());
        QVERIFY(each.zoomToSmallestView());
        QCOMPARE(one.graf.image(), each.graf.image());
        QCOMPARE(one.picture1.image(), each.picture1.image());
        QCOMPARE(one.picture2.image(), each.picture2.image());
        hashes << hashesOf(one);
        if (hashes != expected)
            qInfo().noquote() << "hashes:\n" + hashes.join("\n");
        QCOMPARE(hashes, expected);
    }
};

QTEST_MAIN(RedrawPixelsTest)
#include "redraw_pixels_uitest.moc"
