#include "design/vertical_drop/vertical_drop_sketch_widget.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace torlena {

namespace {

// Points of the profile, in pixels, from upstream to downstream.
constexpr double kBedY = 150;         // upstream canal, transition and control section
constexpr double kTransitionX = 100;  // start of the inlet transition
constexpr double kControlX = 180;     // start of the control section
constexpr double kWallX = 260;        // the drop
constexpr double kFloorY = 250;       // basin floor
constexpr double kBasinEndX = 500;    // foot of the exit ramp
constexpr double kOutletX = 525;      // top of the exit ramp
constexpr double kOutletY = 228;      // downstream canal bed
constexpr double kOutletTransitionEndX = 600;
constexpr double kEndX = 690;

// Water levels.
constexpr double kUpstreamSurfaceY = 112;
constexpr double kBrinkSurfaceY = 128;
constexpr double kPoolSurfaceY = 205;
constexpr double kToeSurfaceY = 240;
constexpr double kTailwaterY = 190;

// The nappe's two faces: parabolas from the brink to the floor.
constexpr double kUpperNappeEndX = 330;
constexpr double kLowerNappeEndX = 318;
double nappeY(double x, double topY, double endX)
{
    const double a = (kFloorY - topY) / ((endX - kWallX) * (endX - kWallX));
    return topY + a * (x - kWallX) * (x - kWallX);
}

// The lengths under the basin.
constexpr double kDimensionY = 296;
constexpr double kLengthSplitX = 370;
constexpr double kBlockX = 348;

// The exit ramp's slope triangle: the run along the bottom, "1" for the rise.
constexpr double kTriangleLeft = 507;
constexpr double kTriangleRight = 535;
constexpr double kTriangleTop = 258;
constexpr double kTriangleBottom = 282;

QLabel* addLabel(QWidget* parent, const QString& text, double x, double y)
{
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->move(static_cast<int>(x), static_cast<int>(y));
    return label;
}

// A letter with a small index beside it, as Y with 1: "Y₁".
void addIndexed(QWidget* parent, const QString& letter, const QString& index, double x, double y)
{
    QLabel* main = addLabel(parent, letter, x, y);
    auto* small = new QLabel(index, parent);
    QFont font = small->font();
    font.setPointSizeF(font.pointSizeF() * 0.75);
    small->setFont(font);
    small->adjustSize();
    small->move(main->geometry().right() + 1, main->geometry().bottom() - small->height() + 3);
}

// A two-line name of a part of the structure, centred.
void addPartName(QWidget* parent, const QString& text, double x, double y)
{
    QLabel* label = addLabel(parent, text, x, y);
    label->setAlignment(Qt::AlignHCenter);
}

} // namespace

QPointF VerticalDropSketchWidget::dropStart()
{
    return {kWallX, kBedY};
}

QPointF VerticalDropSketchWidget::outlet()
{
    return {kOutletX, kOutletY};
}

QPointF VerticalDropSketchWidget::exitRampRun()
{
    return {kTriangleLeft, kTriangleBottom};
}

VerticalDropSketchWidget::VerticalDropSketchWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(700, 318);

    addPartName(this, QStringLiteral("Aguas\nArriba"), 26, 156);
    addPartName(this, QStringLiteral("Trans.\nentrada"), 112, 156);
    addPartName(this, QStringLiteral("Sección\ncontrol"), 194, 156);
    addLabel(this, QStringLiteral("Poza/Tanque"), 384, 256);
    addPartName(this, QStringLiteral("Trans.\nsalida"), 550, 232);
    addPartName(this, QStringLiteral("Aguas\nAbajo"), 628, 232);

    // Depths and heights.
    addIndexed(this, QStringLiteral("Y"), QStringLiteral("n"), 54, 123);
    addIndexed(this, QStringLiteral("Y"), QStringLiteral("c"), 232, 130);
    addLabel(this, QString::fromUtf8("ΔZ"), 274, 186);
    addIndexed(this, QStringLiteral("Y"), QStringLiteral("p"), 289, 218);
    addIndexed(this, QStringLiteral("Y"), QStringLiteral("1"), 344, 222);
    addIndexed(this, QStringLiteral("Y"), QStringLiteral("2"), 469, 206);
    addLabel(this, QStringLiteral("h"), 481, 232);
    addIndexed(this, QStringLiteral("Y"), QStringLiteral("w"), 663, 200);
    addLabel(this, QStringLiteral("1"), kTriangleRight + 4, kTriangleTop + 2);

    // The basin's lengths, captioned by the basin option.
    label32_ = new QLabel(this);
    label32_->setObjectName(QStringLiteral("Label32"));
    label32_->setAlignment(Qt::AlignCenter);
    label32_->setGeometry(static_cast<int>(kWallX), static_cast<int>(kDimensionY) + 3,
                          static_cast<int>(kLengthSplitX - kWallX), 16);
    label24_ = new QLabel(this);
    label24_->setObjectName(QStringLiteral("Label24"));
    label24_->setAlignment(Qt::AlignCenter);
    label24_->setGeometry(static_cast<int>(kLengthSplitX), static_cast<int>(kDimensionY) + 3,
                          static_cast<int>(kBasinEndX - kLengthSplitX), 16);

    // The floor blocks of the basin with obstacles, at L1 from the drop wall.
    auto* block = new QFrame(this);
    block->setObjectName(QStringLiteral("Shape1"));
    block->setGeometry(static_cast<int>(kBlockX), static_cast<int>(kFloorY) - 12, 11, 12);
    block->setAutoFillBackground(true);
    QPalette palette = block->palette();
    palette.setColor(QPalette::Window, QColor(120, 120, 120));
    block->setPalette(palette);
    shape1_ = block;

    showBasinWithBlocks(false);
}

void VerticalDropSketchWidget::addLeader(QPointF from, QPointF to)
{
    leaders_.push_back({from, to});
    update();
}

void VerticalDropSketchWidget::showBasinWithBlocks(bool blocks)
{
    shape1_->setVisible(blocks);
    label32_->setText(blocks ? QStringLiteral("L1+L2") : QStringLiteral("Ld"));
    label24_->setText(blocks ? QStringLiteral("L3") : QStringLiteral("Lr"));
}

void VerticalDropSketchWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Water: the approach falling to the brink, the nappe, the pool behind it, the
    // jump in the basin and the tailwater.
    p.setPen(QPen(QColor(30, 90, 200), 1.6));
    QPainterPath approach;
    approach.moveTo(10, kUpstreamSurfaceY);
    approach.lineTo(kTransitionX, kUpstreamSurfaceY);
    approach.cubicTo(170, kUpstreamSurfaceY, 220, kBrinkSurfaceY - 2, kWallX, kBrinkSurfaceY);
    for (double x = kWallX; x <= kUpperNappeEndX; x += 2)
        approach.lineTo(x, nappeY(x, kBrinkSurfaceY, kUpperNappeEndX));
    p.drawPath(approach);

    QPainterPath underside;
    underside.moveTo(kWallX, kBedY);
    for (double x = kWallX; x <= kLowerNappeEndX; x += 2)
        underside.lineTo(x, nappeY(x, kBedY, kLowerNappeEndX));
    p.drawPath(underside);
    double poolEndX = kWallX;
    while (nappeY(poolEndX, kBedY, kLowerNappeEndX) < kPoolSurfaceY)
        poolEndX += 1;
    p.drawLine(QPointF(kWallX, kPoolSurfaceY), QPointF(poolEndX, kPoolSurfaceY));

    QPainterPath jump;
    jump.moveTo(kUpperNappeEndX - 4, kToeSurfaceY + 2);
    jump.lineTo(352, kToeSurfaceY);
    jump.cubicTo(380, kToeSurfaceY, 390, kTailwaterY, 425, kTailwaterY);
    jump.lineTo(kEndX, kTailwaterY);
    p.drawPath(jump);

    // Bed and structure.
    p.setPen(QPen(QColor(60, 60, 60), 2.2));
    QPainterPath bed;
    bed.moveTo(10, kBedY);
    bed.lineTo(kWallX, kBedY);
    bed.lineTo(kWallX, kFloorY);
    bed.lineTo(kBasinEndX, kFloorY);
    bed.lineTo(kOutletX, kOutletY);
    bed.lineTo(kEndX, kOutletY);
    p.drawPath(bed);

    // Where the parts meet, and the outlet bed's level across the basin.
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    for (double x : {kTransitionX, kControlX})
        p.drawLine(QPointF(x, kUpstreamSurfaceY - 10), QPointF(x, kBedY + 4));
    p.drawLine(QPointF(kOutletTransitionEndX, kTailwaterY - 10), QPointF(kOutletTransitionEndX, kOutletY + 4));
    p.drawLine(QPointF(kWallX, kOutletY), QPointF(kOutletX, kOutletY));

    // Dimensions.
    p.setPen(QPen(QColor(80, 80, 80), 1));
    const auto arrow = [&p](QPointF a, QPointF b) {
        p.drawLine(a, b);
        const bool vertical = a.x() == b.x();
        for (const QPointF& tip : {a, b}) {
            const QPointF other = tip == a ? b : a;
            const double dir = vertical ? (other.y() > tip.y() ? 1 : -1) : (other.x() > tip.x() ? 1 : -1);
            if (vertical) {
                p.drawLine(tip, tip + QPointF(-2.5, 4 * dir));
                p.drawLine(tip, tip + QPointF(2.5, 4 * dir));
            } else {
                p.drawLine(tip, tip + QPointF(4 * dir, -2.5));
                p.drawLine(tip, tip + QPointF(4 * dir, 2.5));
            }
        }
    };
    arrow({50, kUpstreamSurfaceY}, {50, kBedY});           // Yn
    arrow({253, kBrinkSurfaceY}, {253, kBedY});            // Yc
    arrow({270, kBedY + 2}, {270, kOutletY});              // ΔZ
    arrow({285, kPoolSurfaceY}, {285, kFloorY});           // Yp
    arrow({340, kToeSurfaceY}, {340, kFloorY});            // Y1
    arrow({465, kTailwaterY}, {465, kFloorY});             // Y2
    arrow({492, kOutletY}, {492, kFloorY});                // h
    arrow({680, kTailwaterY}, {680, kOutletY});            // Yw
    for (double x : {kWallX, kLengthSplitX, kBasinEndX})
        p.drawLine(QPointF(x, kFloorY + 4), QPointF(x, kDimensionY + 5));
    arrow({kWallX, kDimensionY}, {kLengthSplitX, kDimensionY});
    arrow({kLengthSplitX, kDimensionY}, {kBasinEndX, kDimensionY});
    p.drawPolygon(QPolygonF({{kTriangleLeft, kTriangleBottom},
                             {kTriangleRight, kTriangleBottom},
                             {kTriangleRight, kTriangleTop}}));

    // Leaders from the elevation boxes to their points.
    p.setPen(QPen(QColor(110, 110, 110), 1, Qt::DotLine));
    p.setBrush(QColor(110, 110, 110));
    for (const Leader& l : leaders_) {
        p.drawLine(l.from, l.to);
        p.drawEllipse(l.to, 2, 2);
    }
}

} // namespace torlena
