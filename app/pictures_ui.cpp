/*
 * Draws each of the program's pictures in code with QPainter. Most picture functions hand a
 * drawing lambda to painted, which makes a transparent pixmap of the asked size, turns on
 * antialiasing and scales a fixed square box onto it, so the lambda draws in box units at any
 * size. canvas uses a 100-unit box for the hydraulic figures; outlined uses a 16-unit box with a
 * thin ink pen for the tool-bar pictures. printer and copyPages draw unscaled on 24 × 24 pixmaps,
 * and about paints its own gradient background instead of a transparent one.
 */
#include "app/pictures_ui.h"

#include <QLinearGradient>
#include <functional>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace torlena::pictures {

namespace {

const QColor kConcrete(150, 150, 150);
const QColor kConcreteDark(90, 90, 90);
const QColor kWater(70, 140, 220);
const QColor kSoil(196, 160, 110);

// Draws in a 100 × 100 box scaled to the picture.
QPixmap canvas(QSize size, const std::function<void(QPainter&)>& paint)
{
    return painted(size, 100.0, paint);
}

void fillPolygon(QPainter& p, const QColor& fill, std::initializer_list<QPointF> points)
{
    // The pen is in box units, so it scales with the picture: at 200 × 200 pixels the scale is 2
    // and the outline is 4 pixels wide.
    p.setPen(QPen(kConcreteDark, 2));
    p.setBrush(fill);
    // A polygon closes itself from the last point back to the first, so the point lists never
    // repeat their start.
    p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
}

QIcon drawnIcon(const std::function<void(QPainter&)>& paint)
{
    // Always 24 × 24 pixels, with no scaling, whatever icon size the tool bar uses. The .5
    // coordinates in the callers put 1-pixel lines on pixel centres, so they stay sharp.
    QPixmap pm(24, 24);
    // A new pixmap's contents are undefined; without this fill, undrawn corners would show stray
    // pixels.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return QIcon(pm);
}

const QColor kInk(60, 60, 60);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 80);
const QColor kBlue(50, 100, 180);
const QColor kGrey(170, 170, 170);

// Draws in a 16 × 16 box scaled to the picture, in ink lines.
QPixmap outlined(QSize size, const std::function<void(QPainter&)>& paint)
{
    return painted(size, 16.0, [&paint](QPainter& p) {
        // Set before the lambda runs, so every outline inherits this pen unless the lambda changes
        // it. At 32 pixels, 0.9 units comes to 1.8 pixels.
        p.setPen(QPen(kInk, 0.9));
        paint(p);
    });
}

void foldedSheet(QPainter& p, const QRectF& r)
{
    // The top-right corner is cut off this many units along each edge.
    const qreal fold = 3.5;
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                             r.bottomRight(), r.bottomLeft()}));
    // The crease is an open line from the cut's top end down and across to its side end, so the
    // folded triangle shows.
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
}

} // namespace

QPixmap painted(QSize size, double units, const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis scales on its own: 48 × 48 with 16 units gives 3 pixels per unit, and a non-square
    // size stretches the drawing.
    p.scale(size.width() / units, size.height() / units);
    paint(p);
    return pm;
}

QPixmap chute(QSize size)
{
    return canvas(size, [](QPainter& p) {
        fillPolygon(p, kConcrete, {{0, 20}, {25, 20}, {70, 70}, {100, 70}, {100, 95}, {62, 95}, {20, 40}, {0, 40}});
        // The water's lower edge retraces the concrete's top edge, and it is drawn second so it
        // lies over the concrete.
        fillPolygon(p, kWater, {{0, 12}, {25, 12}, {70, 62}, {100, 55}, {100, 70}, {70, 70}, {25, 20}, {0, 20}});
    });
}

QPixmap inclinedDrop(QSize size)
{
    return canvas(size, [](QPainter& p) {
        fillPolygon(p, kConcrete, {{0, 30}, {40, 30}, {65, 75}, {100, 75}, {100, 95}, {55, 95}, {30, 50}, {0, 50}});
        fillPolygon(p, kWater, {{0, 18}, {42, 22}, {66, 66}, {100, 58}, {100, 75}, {65, 75}, {40, 30}, {0, 30}});
    });
}

QPixmap verticalDrop(QSize size)
{
    return canvas(size, [](QPainter& p) {
        fillPolygon(p, kConcrete, {{0, 30}, {45, 30}, {45, 80}, {100, 80}, {100, 95}, {35, 95}, {35, 45}, {0, 45}});
        // The curved surface needs a path, which fillPolygon cannot take; with no pen it gets no
        // outline.
        p.setPen(Qt::NoPen);
        p.setBrush(kWater);
        QPainterPath nappe;
        nappe.moveTo(0, 16);
        nappe.lineTo(45, 18);
        // Curves from the wall's crest at (45, 18) down to (70, 70), bending away from the wall
        // before it falls.
        nappe.cubicTo(62, 20, 68, 50, 70, 70);
        nappe.lineTo(100, 66);
        nappe.lineTo(100, 80);
        nappe.lineTo(45, 80);
        nappe.lineTo(45, 30);
        nappe.lineTo(0, 30);
        nappe.closeSubpath();
        p.drawPath(nappe);
    });
}

QPixmap canalSection(QSize size)
{
    return canvas(size, [](QPainter& p) {
        // The soil polygon leaves a trapezoid open between x 20 and 80, which the water then fills
        // from depth 40 to 80.
        fillPolygon(p, kSoil, {{0, 20}, {20, 20}, {40, 80}, {60, 80}, {80, 20}, {100, 20}, {100, 100}, {0, 100}});
        fillPolygon(p, kWater, {{27, 40}, {73, 40}, {60, 80}, {40, 80}});
        p.setPen(QPen(Qt::darkBlue, 3));
        p.drawLine(QPointF(46, 32), QPointF(54, 32));
    });
}

QPixmap exitDoor(QSize size)
{
    return canvas(size, [](QPainter& p) {
        p.setPen(QPen(kConcreteDark, 5));
        p.setBrush(QColor(230, 225, 210));
        p.drawRect(QRectF(18, 8, 50, 84));
        p.setBrush(QColor(150, 100, 60));
        // Drawn after the frame, so the leaf covers the frame's left side.
        p.drawPolygon(QPolygonF({QPointF(18, 8), QPointF(50, 18), QPointF(50, 100), QPointF(18, 92)}));
        // Round caps join the three strokes of the arrow cleanly at its tip at (95, 50).
        p.setPen(QPen(QColor(200, 30, 30), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(60, 50), QPointF(95, 50));
        p.drawLine(QPointF(82, 36), QPointF(95, 50));
        p.drawLine(QPointF(82, 64), QPointF(95, 50));
    });
}

QPixmap document(QSize size)
{
    return canvas(size, [](QPainter& p) {
        p.setPen(QPen(kConcreteDark, 4));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(18, 5), QPointF(65, 5), QPointF(85, 25), QPointF(85, 95), QPointF(18, 95)}));
        p.setPen(QPen(kWater, 5));
        // Draws four lines, at y 35, 50, 65 and 80.
        for (int y = 35; y <= 80; y += 15)
            p.drawLine(QPointF(28, y), QPointF(75, y));
    });
}

QPixmap about(QSize size)
{
    // Not filled transparent: the gradient below covers every pixel.
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(190, 220, 245));
    sky.setColorAt(1, QColor(240, 248, 255));
    p.fillRect(pm.rect(), sky);
    // Comes after the gradient fill, which works in pixels over pm.rect(); from here on the
    // drawing is in 100-unit box coordinates.
    p.scale(size.width() / 100.0, size.height() / 100.0);
    // A chute seen from the side: canal, sloping channel, basin and outlet.
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil);
    p.drawPolygon(QPolygonF({QPointF(0, 40), QPointF(30, 40), QPointF(70, 80), QPointF(100, 80),
                             QPointF(100, 100), QPointF(0, 100)}));
    p.setPen(QPen(kConcreteDark, 0.6));
    p.setBrush(kConcrete);
    // Soil, then concrete, then water: each layer is drawn over the one before.
    p.drawPolygon(QPolygonF({QPointF(0, 38), QPointF(30, 38), QPointF(68, 78), QPointF(72, 84), QPointF(88, 84),
                             QPointF(92, 76), QPointF(100, 76), QPointF(100, 80), QPointF(93, 80),
                             QPointF(89, 88), QPointF(71, 88), QPointF(66, 82), QPointF(28, 42), QPointF(0, 42)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    p.drawPolygon(QPolygonF({QPointF(0, 33), QPointF(30, 34), QPointF(68, 76), QPointF(75, 72),
                             QPointF(88, 70), QPointF(100, 71), QPointF(100, 76), QPointF(92, 76),
                             QPointF(88, 84), QPointF(72, 84), QPointF(68, 78), QPointF(30, 38), QPointF(0, 38)}));
    return pm;
}

QIcon programIcon()
{
    return QIcon(chute(QSize(64, 64)));
}

QIcon printer()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 2.5, 9, 8));      // sheet going in
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 15.5, 11, 6));    // printed sheet
        p.setPen(QColor(40, 160, 40));
        // A one-pixel green dot on the printer's body.
        p.drawPoint(QPointF(18.5, 12.5));
    });
}

QIcon copyPages()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(QRectF(3.5, 2.5, 11, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 7.5, 11, 14));
        p.setPen(QColor(110, 110, 110));
        // Three lines, at y 11.5, 14.5 and 17.5; the next value, 20.5, stops the loop.
        for (double y = 11.5; y < 20; y += 3)
            p.drawLine(QPointF(11.5, y), QPointF(18.5, y));
    });
}

QPixmap newDesign(QSize size)
{
    return outlined(size, [](QPainter& p) { foldedSheet(p, QRectF(3, 1, 10, 14)); });
}

QPixmap openFile(QSize size)
{
    return outlined(size, [](QPainter& p) {
        // The folder's back is a darker shade, so the front flap stands out.
        p.setBrush(kFolder.darker(115));
        p.drawPolygon(QPolygonF({{1, 3}, {6, 3}, {7, 4.5}, {13, 4.5}, {13, 13}, {1, 13}}));
        p.setBrush(kFolder);
        p.drawPolygon(QPolygonF({{3.5, 7}, {15.5, 7}, {13, 13}, {1, 13}}));
    });
}

QPixmap saveFile(QSize size)
{
    return outlined(size, [](QPainter& p) {
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({{1.5, 1.5}, {13, 1.5}, {14.5, 3}, {14.5, 14.5}, {1.5, 14.5}}));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(kGrey);
        p.drawRect(QRectF(4, 9.5, 8, 5));
        // fillRect draws no outline and leaves the current pen and brush unchanged.
        p.fillRect(QRectF(9.5, 2.5, 1.5, 3), kInk);
    });
}

QPixmap printWindow(QSize size)
{
    return outlined(size, [](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1, 8, 6));
        p.setBrush(kGrey);
        p.drawRoundedRect(QRectF(1, 6, 14, 6), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 10, 8, 5));
        p.drawLine(QPointF(5.5, 12), QPointF(10.5, 12));
        p.fillRect(QRectF(12, 7.5, 1.5, 1), QColor(60, 170, 60));
    });
}

QPixmap copyWindow(QSize size)
{
    return outlined(size, [](QPainter& p) {
        // The second window is offset by 4.5 units and drawn last, so it overlaps the first.
        for (const QPointF& corner : {QPointF(1, 1), QPointF(5.5, 5.5)}) {
            const QRectF r(corner, QSizeF(9.5, 9.5));
            p.setBrush(kPaper);
            p.drawRect(r);
            // A title bar inset by half a unit inside the outline, 2 units tall.
            p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 2), kBlue);
        }
    });
}

QPixmap suggestWidth(QSize size)
{
    return outlined(size, [](QPainter& p) {
        p.setBrush(kGrey);
        p.drawRect(QRectF(0.5, 2, 2, 12));
        p.drawRect(QRectF(13.5, 2, 2, 12));
        // Changed after the walls, so only the arrow and its heads are drawn in blue.
        p.setPen(QPen(kBlue, 1.3));
        p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({{3, 8}, {6, 5.8}, {6, 10.2}}));
        p.drawPolygon(QPolygonF({{13, 8}, {10, 5.8}, {10, 10.2}}));
    });
}

} // namespace torlena::pictures
