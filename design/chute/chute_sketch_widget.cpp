#include "design/chute/chute_sketch_widget.h"

#include <QPainter>
#include <QPainterPath>

namespace torlena {

void ChuteSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(stretch_, 1);
    const auto pen = [](const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
        QPen result(colour, width, style);
        result.setCosmetic(true); // line widths in pixels, whatever the stretch
        return result;
    };

    // Water body: surface from upstream over the chute, jet, jump and tailwater.
    QPainterPath surface;
    surface.moveTo(10, 68);
    surface.lineTo(kTransitionStart.x(), 68);
    surface.cubicTo(170, 68, 200, 76, kChuteStart.x(), kChuteStart.y() - 15);
    surface.lineTo(kReach2Start.x(), kReach2Start.y() - 12);
    surface.lineTo(kReach3Start.x(), kReach3Start.y() - 11);
    surface.lineTo(kTrajectoryStart.x(), kTrajectoryStart.y() - 10);
    for (double x = kTrajectoryStart.x(); x <= kTrajectoryEndX; x += 5)
        surface.lineTo(x, trajectoryY(x) - (10 - 2 * (x - kTrajectoryStart.x()) / 55));
    const QPointF foot = rampFoot();
    surface.lineTo(foot.x(), kBasinFloorY - 7);
    surface.lineTo(foot.x() + 8, kBasinFloorY - 7);
    surface.cubicTo(790, 246, 790, 192, 815, 190);
    surface.lineTo(880, 190);
    surface.cubicTo(890, 190, 895, 197, 905, 197);
    surface.lineTo(kDownstreamEndX, 197);
    p.setPen(pen(QColor(30, 90, 200), 1.6));
    p.drawPath(surface);

    // Bed and structure.
    QPainterPath bed;
    bed.moveTo(kUpstreamStart);
    bed.lineTo(kControlStart);
    bed.lineTo(kControlStart.x(), kChuteStart.y());
    bed.lineTo(kChuteStart);
    bed.lineTo(kReach2Start);
    bed.lineTo(kReach3Start);
    bed.lineTo(kTrajectoryStart);
    for (double x = kTrajectoryStart.x(); x <= kTrajectoryEndX; x += 5)
        bed.lineTo(x, trajectoryY(x));
    bed.lineTo(foot);
    bed.lineTo(kBasinEndX, kBasinFloorY);
    bed.lineTo(kOutlet);
    bed.lineTo(kDownstreamEndX, kOutlet.y());
    p.setPen(pen(QColor(60, 60, 60), 2.2));
    p.drawPath(bed);

    // Marks where the transition, reaches 2 and 3 and the trajectory begin.
    p.setPen(pen(QColor(160, 160, 160), 1, Qt::DotLine));
    for (const QPointF& top : {kTransitionStart, kReach2Start, kReach3Start, kTrajectoryStart})
        p.drawLine(top + QPointF(0, -22), top + QPointF(0, 6));

    // Energy lines.
    p.setPen(pen(QColor(200, 60, 40), 1, Qt::DashLine));
    p.drawLine(QPointF(785, 182), QPointF(890, 182)); // E2
    p.drawLine(QPointF(850, 160), QPointF(kDownstreamEndX, 160)); // Ew

    // Dimensions: rise, depths, basin depth, submergence, ramp slopes.
    p.setPen(pen(QColor(80, 80, 80), 1));
    const auto arrow = [&p](QPointF a, QPointF b) {
        p.drawLine(a, b);
        for (const QPointF& tip : {a, b}) {
            const QPointF other = tip == a ? b : a;
            const double dir = other.y() > tip.y() ? 1 : -1;
            p.drawLine(tip, tip + QPointF(-2.5, 4 * dir));
            p.drawLine(tip, tip + QPointF(2.5, 4 * dir));
        }
    };
    arrow({185, kChuteStart.y()}, {185, kControlStart.y()});             // Δh
    arrow({foot.x() + 6, kBasinFloorY - 7}, {foot.x() + 6, kBasinFloorY}); // Y1
    arrow({835, 190}, {835, kBasinFloorY});                               // Y2
    arrow({862, kOutlet.y()}, {862, kBasinFloorY});                       // h
    p.drawLine(QPointF(855, kOutlet.y()), kOutlet);
    arrow({975, 197}, {975, kOutlet.y()}); // Yw
    arrow({895, 160}, {895, 182});         // k%·E2

    // Slope triangles of the entry and exit ramps ("1" up, the slope box along).
    p.drawPolygon(QPolygonF({{700, 262}, {700, 290}, {729, 290}}));
    p.drawPolygon(QPolygonF({{918, 262}, {918, 287}, {892, 287}}));

    // Leaders from the elevation boxes to their points.
    p.setPen(pen(QColor(110, 110, 110), 1, Qt::DotLine));
    p.setBrush(QColor(110, 110, 110));
    for (const Leader& l : leaders) {
        p.drawLine(l.from, l.to);
        p.drawEllipse(l.to, 2 / stretch_, 2);
    }
}

} // namespace torlena
