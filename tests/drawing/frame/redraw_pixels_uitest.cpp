// The redraw's pixels: each drawing window's graph and rulers, in each view its tool
// bar and a drag zoom reach, are the same whether one painter paints the whole redraw
// or a painter is opened for every primitive. What the views draw is pinned, free of
// the machine's fonts, by the recorded primitives in view_goldens_test.
#include "drawing/frame/painter_canvas_ui.h"
#include "tests/support/loaded_drawing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

using namespace torlena;
using torlena::testing::DrawingView;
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

} // namespace

class RedrawPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void structures_data()
    {
        QTest::addColumn<int>("structure");
        QTest::newRow("Form3") << int(Structure::Chute);
        QTest::newRow("Form4") << int(Structure::InclinedDrop);
        QTest::newRow("Form17") << int(Structure::VerticalDrop);
    }

    void structures()
    {
        QFETCH(int, structure);
        LoadedDrawing<PainterCanvas> one;
        LoadedDrawing<PerPrimitiveCanvas> each;
        QVERIFY(one.load(Structure(structure)));
        QVERIFY(each.load(Structure(structure)));
        for (const DrawingView& view : testing::drawingViews(Structure(structure))) {
            QVERIFY(view.step(*one.frame));
            QVERIFY(view.step(*each.frame));
            samePictures(one, each, view.name);
        }
        QVERIFY(one.zoomToSmallestView());
        QVERIFY(each.zoomToSmallestView());
        samePictures(one, each, "smallest view");
    }

    // A view shown again from what its first redraw left is the picture a redraw paints
    // (and prints), and the next zoom goes on from it as from a redraw.
    void keptViews_data() { structures_data(); }
    void keptViews()
    {
        QFETCH(int, structure);
        LoadedDrawing<PainterCanvas> again;     // in, back to the basin view, in again, in
        LoadedDrawing<PainterCanvas> straight;  // in, in
        QVERIFY(again.load(Structure(structure)));
        QVERIFY(straight.load(Structure(structure)));
        again.frame->ZoomIn();
        again.frame->ShowBasinView();
        again.frame->ZoomIn();
        straight.frame->ZoomIn();
        samePictures(again, straight, "a view shown again");
        QVERIFY(printout(again.graf) == printout(straight.graf));
        const ViewState& a = again.session.state.view;
        const ViewState& b = straight.session.state.view;
        QVERIFY(a.XMin == b.XMin && a.XMax == b.XMax && a.YMin == b.YMin && a.YMax == b.YMax);
        QVERIFY(again.graf.state() == straight.graf.state());
        QCOMPARE(again.layers->leftOut(), straight.layers->leftOut());
        again.frame->ZoomIn();
        straight.frame->ZoomIn();
        samePictures(again, straight, "the zoom after it");
        QVERIFY(printout(again.graf) == printout(straight.graf));
    }

private:
    static QImage printout(const PainterCanvas& canvas)
    {
        QImage paper(canvas.pixelWidth(), canvas.pixelHeight(), QImage::Format_RGB32);
        QPainter painter(&paper);
        canvas.paintOn(painter, true);
        return paper;
    }

    template <typename A, typename B>
    static void samePictures(const LoadedDrawing<A>& one, const LoadedDrawing<B>& each, const char* view)
    {
        QVERIFY2(one.graf.image() == each.graf.image(), view);
        QVERIFY2(one.picture1.image() == each.picture1.image(), view);
        QVERIFY2(one.picture2.image() == each.picture2.image(), view);
    }
};

QTEST_MAIN(RedrawPixelsTest)
#include "redraw_pixels_uitest.moc"
