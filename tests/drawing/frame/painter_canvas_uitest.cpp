#include "app/checked.h"
#include "drawing/frame/painter_canvas_ui.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

using namespace torlena;

namespace {

// Bounding box of every pixel that is not white.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class PainterCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void linesLandOnThePixelsOfTheScale()
    {
        PainterCanvas c(100, 50);
        c.Scale(0, 5, 10, 0);  // 10 pixels per metre, y up
        c.Line(1, 1, 9, 1, Rgb{255, 0, 0});
        QCOMPARE(c.image().pixelColor(50, 40), QColor(255, 0, 0));
        QCOMPARE(inkBox(c.image()).top(), 40);
        c.Cls();
        QVERIFY(inkBox(c.image()).isNull());
    }

    void textHangsFromItsAnchor()
    {
        PainterCanvas c(200, 200);
        c.Scale(0, 200, 200, 0);  // one unit per pixel, y up
        c.setCurrentX(50);
        c.setCurrentY(100);
        c.Print("MMM");
        const QRect box = inkBox(c.image());
        QVERIFY2(box.left() >= 50 && box.left() <= 53, qPrintable(QString::number(box.left())));
        QVERIFY(box.top() >= 100);  // below the anchor on the screen
        QVERIFY(box.bottom() <= 100 + 15);
        QVERIFY(box.width() > box.height());
    }

    void uprightSelectedFontReadsUpwardRightOfTheAnchor()
    {
        PainterCanvas c(200, 200);
        c.Scale(0, 200, 200, 0);
        c.selectFont(SelectedFont{"Arial", 12, 900});
        c.setCurrentX(100);
        c.setCurrentY(100);
        c.Print("MMMM");
        const QRect box = inkBox(c.image());
        QVERIFY(!box.isNull());
        QVERIFY2(box.bottom() <= 101, qPrintable(QString::number(box.bottom())));  // runs up from the anchor
        QVERIFY2(box.left() >= 99, qPrintable(QString::number(box.left())));      // cell right of it
        QVERIFY(box.height() > box.width());
        QVERIFY(box.width() <= 13);
    }

    void polygonFillsWithTheFillColourAndOutlinesWithTheForeColour()
    {
        PainterCanvas c(100, 100);
        c.setForeColor(Rgb{0, 0, 255});
        c.setFillColor(Rgb{0, 255, 255});
        c.setFillStyle(kFillSolid);
        c.Polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
        QCOMPARE(c.image().pixelColor(50, 50), QColor(0, 255, 255));
        QCOMPARE(c.image().pixelColor(10, 50), QColor(0, 0, 255));
        // Diagonal cross-hatch leaves gaps.
        c.Cls();
        c.setFillStyle(kFillDiagonalCross);
        c.Polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
        int white = 0;
        for (int x = 20; x < 80; ++x)
            white += c.image().pixelColor(x, 50) == Qt::white;
        QVERIFY(white > 10 && white < 60);
    }

    // A printout paints the picture again from what the canvas kept: on the same pixels
    // it must come out as the retained image, each primitive with the colours, styles
    // and fonts it had when it was drawn; a clear forgets what came before.
    void paintingAgainReproducesTheRetainedImage()
    {
        PainterCanvas c(160, 120);
        c.Scale(0, 12, 16, 0);  // 10 pixels per metre, y up
        auto paintedAgain = [&c] {
            QImage copy(c.image().size(), c.image().format());
            QPainter p(&copy);
            c.paintOn(p, false);
            return copy;
        };
        c.setForeColor(Rgb{0, 0, 255});
        c.setFillColor(Rgb{0, 255, 255});
        c.setFillStyle(kFillSolid);
        c.Polygon({{10, 10}, {70, 10}, {70, 60}, {10, 60}});
        c.setForeColor(Rgb{0, 0, 0});
        c.setFillColor(Rgb{128, 128, 128});
        c.setFillStyle(kFillDiagonalCross);
        c.Box(8, 11, 15, 7);
        c.Circle(3, 3, 1.5, Rgb{255, 0, 0});
        c.setDrawStyle(kDrawDashDot);
        c.Line(0.5, 0.5, 15.5, 11.5, Rgb{128, 64, 0});
        c.setDrawStyle(kDrawSolid);
        c.setCurrentX(1);
        c.setCurrentY(11);
        c.Print("P.C.: 112");
        c.selectFont(SelectedFont{"Arial", 14, 450});
        c.setCurrentX(9);
        c.setCurrentY(3);
        c.Print("1.050");
        c.setForeColor(Rgb{255, 0, 0});  // after the last primitive: changes none of them
        QVERIFY(paintedAgain() == c.image());

        c.Cls();
        c.Line(1, 1, 15, 1);
        const QImage again = paintedAgain();
        QVERIFY(again == c.image());
        QVERIFY(inkBox(again).height() == 1);
    }

    // On paper the drawing is painted enlarged: its lines stay visible (a printer's
    // single dot would be a hairline) and its hatch keeps the screen's 8-pixel spacing
    // instead of shrinking to the printer's dots.
    void onPaperLinesAndHatchesGrowWithThePage()
    {
        constexpr int kEnlarged = 10;
        PainterCanvas c(40, 40);
        c.Scale(0, 40, 40, 0);
        c.Line(0, 35, 40, 35);
        c.setFillColor(Rgb{0, 0, 0});
        c.setFillStyle(kFillDiagonalCross);
        c.setForeColor(Rgb{255, 255, 255});
        c.Polygon({{0, 16}, {40, 16}, {40, 40}, {0, 40}});
        QImage page(c.pixelWidth() * kEnlarged, c.pixelHeight() * kEnlarged, QImage::Format_RGB32);
        QPainter p(&page);
        p.scale(kEnlarged, kEnlarged);
        c.paintOn(p, true);
        p.end();

        // The line at pixel row 5 is 0.7 screen pixels thick: 7 rows of the page.
        int thick = 0;
        for (int y = 0; y < page.height(); ++y)
            thick += qGray(page.pixel(200, y)) < 128 && y < 16 * kEnlarged;
        QVERIFY2(thick >= 5 && thick <= 9, qPrintable(QString::number(thick)));
        // Along a row of the hatch, its diagonals cross every 4 screen pixels (two
        // families 8 pixels apart): 40 page pixels.
        int crossings = 0;
        bool inLine = false;
        for (int x = 0; x < page.width(); ++x) {
            const bool dark = qGray(page.pixel(x, 300)) < 128;
            crossings += dark && !inLine;
            inLine = dark;
        }
        QVERIFY2(crossings >= 9 && crossings <= 11, qPrintable(QString::number(crossings)));
    }

    // The image fills hatches in its own way (large ones a band of rows at a time, from
    // a wide texture); every pixel must still be what Qt paints with its pattern brush
    // in one call: over a solid fill, for a box and polygons larger than a band, with many
    // runs in a row, far beyond the picture, and small enough for one call.
    void hatchesPaintAsQtPatternBrushes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("qtStyle");
        QTest::newRow("horizontal") << 2 << int(Qt::HorPattern);
        QTest::newRow("vertical") << 3 << int(Qt::VerPattern);
        QTest::newRow("falling") << 4 << int(Qt::FDiagPattern);
        QTest::newRow("rising") << 5 << int(Qt::BDiagPattern);
        QTest::newRow("cross") << 6 << int(Qt::CrossPattern);
        QTest::newRow("diagonal cross") << kFillDiagonalCross << int(Qt::DiagCrossPattern);
    }

    void hatchesPaintAsQtPatternBrushes()
    {
        QFETCH(int, style);
        QFETCH(int, qtStyle);
        constexpr int kWidth = 301;
        constexpr int kHeight = 243;
        PainterCanvas c(kWidth, kHeight);
        c.Scale(0, kHeight, kWidth, 0);  // one unit per pixel, y up: pixel y = 243 - y
        QImage expected(kWidth, kHeight, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        auto pen = [](QColor colour, Qt::PenStyle dashes) {
            QPen made(colour);
            made.setWidth(0);
            made.setStyle(dashes);
            return made;
        };
        const QColor blue(0, 0, 255), cyan(0, 255, 255), grey(128, 128, 128), red(255, 0, 0);

        // A solid fill for the hatches' gaps to show.
        c.setForeColor(Rgb{0, 0, 255});
        c.setFillColor(Rgb{0, 255, 255});
        c.setFillStyle(kFillSolid);
        const std::vector<PixelPoint> under{{-20, 30}, {250, -10}, {320, 200}, {40, 260}};
        c.Polygon(under);
        p.setPen(pen(blue, Qt::SolidLine));
        p.setBrush(cyan);
        p.drawPolygon(QPolygon({QPoint(-20, 30), QPoint(250, -10), QPoint(320, 200), QPoint(40, 260)}),
                      Qt::OddEvenFill);

        c.setFillColor(Rgb{128, 128, 128});
        c.setFillStyle(style);
        p.setBrush(QBrush(grey, Qt::BrushStyle(qtStyle)));
        // A box past every side: x from -10.5 to 310.25, pixel rows from 243 - 250.75 to 243 + 5.5.
        c.Box(-10.5, 250.75, 310.25, -5.5, Rgb{255, 0, 0});
        p.setPen(pen(red, Qt::SolidLine));
        p.drawRect(QRectF(QPointF(-10.5, -7.75), QPointF(310.25, 248.5)));
        // A box of 40 rows: rows 243 - 60.25 to 243 - 20.5.
        c.Box(20.5, 60.25, 80.75, 20.5, Rgb{255, 0, 0});
        p.drawRect(QRectF(QPointF(20.5, 182.75), QPointF(80.75, 222.5)));
        // A saw of 40 teeth over every row, with a dashed outline: 40 runs in most rows.
        std::vector<PixelPoint> saw;
        QPolygon qsaw;
        for (int i = 0; i < 40; ++i) {
            saw.push_back({7 * i + 1, 2});
            saw.push_back({7 * i + 4, 240});
        }
        saw.push_back({290, 242});
        saw.push_back({0, 242});
        for (const PixelPoint& pt : saw)
            qsaw << QPoint(pt.x, pt.y);
        c.setDrawStyle(kDrawDash);
        c.setForeColor(Rgb{0, 0, 255});
        c.Polygon(saw);
        p.setPen(pen(blue, Qt::DashLine));
        p.drawPolygon(qsaw, Qt::OddEvenFill);
        // Corners millions of pixels away, as at the deepest zoom.
        c.setDrawStyle(kDrawSolid);
        const std::vector<PixelPoint> far{{-5000000, -400000}, {4000000, -300000}, {4500000, 900000}, {-200, 700000}};
        c.Polygon(far);
        p.setPen(pen(blue, Qt::SolidLine));
        p.drawPolygon(QPolygon({QPoint(-5000000, -400000), QPoint(4000000, -300000), QPoint(4500000, 900000),
                                QPoint(-200, 700000)}),
                      Qt::OddEvenFill);
        p.end();
        QVERIFY(c.image() == expected);
    }

    void pointsOutsideThePixelRangeFail()
    {
        PainterCanvas c(100, 100);
        c.Scale(0, 1, 1, 0);
        QVERIFY_THROWS_EXCEPTION(CalcError, c.Line(0, 0, 1e9, 0));
        QVERIFY(inkBox(c.image()).isNull());
    }
};

QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_uitest.moc"
