#include "app/checked.h"
#include "drawing/frame/painter_canvas_ui.h"

#include <QGuiApplication>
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
