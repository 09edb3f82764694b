/*
 * Paints the drawing windows' tool-bar icons in code, each on a 20 × 20 picture. drawingToolIcon
 * takes the printer and copy pictures from the program's shared set and hands every other key to
 * draw. draw matches the key with strcmp against a fixed list and paints with the shared ink,
 * water and concrete colours. A key not in that list gets no strokes from draw.
 */
#include "drawing/frame/toolbar_pictures_ui.h"

#include "app/pictures_ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstring>

namespace torlena {

namespace {

const QSize kSize(20, 20);
const QColor kInk(40, 40, 40);
const QColor kWater(70, 140, 220);
const QColor kConcrete(150, 150, 150);

// A magnifying glass with a plus or minus sign, or empty.
void glass(QPainter& p, int sign)
{
    // Lens centred at (8, 8) with radius 5.5, and a round-capped handle running to the lower right
    // corner.
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
    p.setPen(QPen(kInk, 1.6));
    // Any nonzero sign draws the bar across, and only a positive sign adds the upright bar. So 1
    // gives a plus, −1 a minus and 0 an empty lens.
    if (sign != 0)
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
    if (sign > 0)
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
}

// A longitudinal section: a slope into a basin.
void section(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kWater);
    // Water falls from a high reach at y 5–8 down a slope to a basin at y 11–17, over a concrete
    // floor strip.
    p.drawPolygon(QPolygonF({QPointF(1, 5), QPointF(7, 5), QPointF(12, 13), QPointF(19, 11), QPointF(19, 17),
                             QPointF(12, 17), QPointF(7, 8), QPointF(1, 8)}));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(11, 17, 8, 2));
}

// Paints the picture of one key into `p`, whose coordinates are the picture's pixels. Keys are
// compared case-sensitively and exactly, so "reporte" would not match "Reporte".
void draw(const char* key, QPainter& p)
{
    if (!std::strcmp(key, "todo")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 16, 16));
        // Diagonals from the centre (10, 10) to the four corners, inside the square.
        for (QPointF c : {QPointF(3, 3), QPointF(17, 3), QPointF(3, 17), QPointF(17, 17)})
            p.drawLine(QPointF(10, 10), c);
    } else if (!std::strcmp(key, "max")) {
        glass(p, 1);
    } else if (!std::strcmp(key, "min")) {
        glass(p, -1);
    } else if (!std::strcmp(key, "tanque")) {
        section(p);
    } else if (!std::strcmp(key, "planta")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kWater);
        // A plan seen from above: a narrow reach widening into a basin, with the axis dashed along
        // y 10.
        p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 8), QPointF(11, 5), QPointF(19, 5), QPointF(19, 15),
                                 QPointF(11, 15), QPointF(8, 12), QPointF(1, 12)}));
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawLine(QPointF(1, 10), QPointF(19, 10));
    } else if (!std::strcmp(key, "scontrol")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kWater);
        p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(9, 8), QPointF(19, 14), QPointF(19, 17), QPointF(9, 11),
                                 QPointF(1, 11)}));
        // A red upright line marks the section at x 9, where the channel turns down.
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(QPointF(9, 3), QPointF(9, 18));
    } else if (!std::strcmp(key, "seccion")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kWater);
        p.drawPolygon(QPolygonF({QPointF(4, 9), QPointF(16, 9), QPointF(13, 16), QPointF(7, 16)}));
        p.setPen(QPen(kConcrete, 2));
        p.drawPolyline(QPolygonF({QPointF(1, 4), QPointF(7, 17), QPointF(13, 17), QPointF(19, 4)}));
    } else if (!std::strcmp(key, "Trayectoria")) {
        p.setPen(QPen(QColor(128, 64, 0), 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath path(QPointF(2, 4));
        path.quadTo(QPointF(10, 4), QPointF(17, 17));
        p.drawPath(path);
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        p.drawLine(QPointF(2, 17), QPointF(18, 17));
    } else if (!std::strcmp(key, "Reporte")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 1.5, 14, 17));
        // Rows at y 5, 8, 11 and 14; the loop stops before 17, so there are four rows.
        for (double y = 5; y < 17; y += 3)
            p.drawLine(QPointF(5, y), QPointF(15, y));
        p.drawLine(QPointF(9, 3.5), QPointF(9, 17));
    } else if (!std::strcmp(key, "Exportar")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(255, 250, 220));
        p.drawRect(QRectF(1.5, 4.5, 11, 13));
        p.setPen(QPen(QColor(0, 120, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(8, 11), QPointF(18, 11));
        // The arrow head points right, at the end of the line leaving the sheet.
        p.drawPolyline(QPolygonF({QPointF(14.5, 7.5), QPointF(18, 11), QPointF(14.5, 14.5)}));
    }
}

} // namespace

QIcon drawingToolIcon(const char* key)
{
    // These two keys reuse the program's shared pictures; draw never sees them.
    if (!std::strcmp(key, "Imprimir"))
        return pictures::printer();
    if (!std::strcmp(key, "Copiar"))
        return pictures::copyPages();
    return QIcon(pictures::painted(kSize, 20, [key](QPainter& p) { draw(key, p); }));
}

} // namespace torlena
