/*
 * Draws the tool-bar pictures with QPainter in a 16-unit square handed to pictures::painted, so
 * each shape is given in fixed coordinates and scales to whatever pixel size is asked. canvas sets
 * the shared outline pen before each picture's own lambda runs. Later shapes are painted over
 * earlier ones, so the drawing order decides what covers what.
 */
#include "app/frame_pictures_ui.h"

#include "app/pictures_ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace torlena::framepictures {

namespace {

const QColor kInk(60, 60, 60);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 80);
const QColor kBlue(50, 100, 180);
const QColor kGrey(170, 170, 170);

// Draws in a 16 × 16 box scaled to the picture.
QPixmap canvas(QSize size, const std::function<void(QPainter&)>& paint)
{
    return pictures::painted(size, 16.0, [&paint](QPainter& p) {
        // The 0.9-unit ink pen is set first, so every outline shares it unless a picture sets its
        // own, as suggestWidth does.
        p.setPen(QPen(kInk, 0.9));
        paint(p);
    });
}

void sheet(QPainter& p, const QRectF& r)
{
    // The top-right corner is cut off along a 3.5-unit diagonal; the polyline then draws the
    // fold's crease inside that corner.
    const qreal fold = 3.5;
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                             r.bottomRight(), r.bottomLeft()}));
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
}

} // namespace

QPixmap newDesign(QSize size)
{
    // A 10 × 14 sheet at x 3 leaves 3 units on each side of the 16-unit box.
    return canvas(size, [](QPainter& p) { sheet(p, QRectF(3, 1, 10, 14)); });
}

QPixmap openFile(QSize size)
{
    return canvas(size, [](QPainter& p) {
        // The darker back with its tab goes first so the slanted front flap, drawn over it from y
        // 7 down, hides its lower part.
        p.setBrush(kFolder.darker(115));
        p.drawPolygon(QPolygonF({{1, 3}, {6, 3}, {7, 4.5}, {13, 4.5}, {13, 13}, {1, 13}}));
        p.setBrush(kFolder);
        p.drawPolygon(QPolygonF({{3.5, 7}, {15.5, 7}, {13, 13}, {1, 13}}));
    });
}

QPixmap saveFile(QSize size)
{
    return canvas(size, [](QPainter& p) {
        p.setBrush(kBlue);
        // The body's top-right corner is bevelled; the white plate at the top carries a dark slot
        // and the grey plate sits at the bottom edge.
        p.drawPolygon(QPolygonF({{1.5, 1.5}, {13, 1.5}, {14.5, 3}, {14.5, 14.5}, {1.5, 14.5}}));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(kGrey);
        p.drawRect(QRectF(4, 9.5, 8, 5));
        p.fillRect(QRectF(9.5, 2.5, 1.5, 3), kInk);
    });
}

QPixmap printWindow(QSize size)
{
    return canvas(size, [](QPainter& p) {
        p.setBrush(kPaper);
        // The paper in the tray is drawn before the body so the body, from y 6, covers its lowest
        // unit; the output sheet then lies over the body's front.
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
    return canvas(size, [](QPainter& p) {
        // The back window is drawn first so the front one, offset by 4.5 units, covers its corner;
        // each gets a blue title bar inset by half a unit.
        for (const QPointF& corner : {QPointF(1, 1), QPointF(5.5, 5.5)}) {
            const QRectF r(corner, QSizeF(9.5, 9.5));
            p.setBrush(kPaper);
            p.drawRect(r);
            p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 2), kBlue);
        }
    });
}

QPixmap suggestWidth(QSize size)
{
    return canvas(size, [](QPainter& p) {
        p.setBrush(kGrey);
        p.drawRect(QRectF(0.5, 2, 2, 12));
        p.drawRect(QRectF(13.5, 2, 2, 12));
        // The blue pen stays set for the arrowheads, so their outlines match their fill.
        p.setPen(QPen(kBlue, 1.3));
        p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({{3, 8}, {6, 5.8}, {6, 10.2}}));
        p.drawPolygon(QPolygonF({{13, 8}, {10, 5.8}, {10, 10.2}}));
    });
}

} // namespace torlena::framepictures
