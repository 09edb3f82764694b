#include "design/inclined_drop/inclined_drop_sketch_widget.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace torlena {

namespace {

const QColor kBrown(0x80, 0x40, 0x00);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kEnergy(0xC0, 0x30, 0x20);
const QColor kGrade(0xC0, 0xC0, 0x00);
const QColor kDimension(0x50, 0x50, 0x50);

// Points along a cubic Bézier curve from a to d.
QVector<QPointF> bezier(QPointF a, QPointF b, QPointF c, QPointF d)
{
    QVector<QPointF> points;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const double u = 1 - t;
        points << u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    }
    return points;
}

// Key points of the drawing (twips of the frame).
constexpr QPointF kDropTop{3180, 1440};      // end of the control section, start of the crest
constexpr QPointF kRampTop{3520, 1620};      // end of the crest curve
constexpr QPointF kRampFoot{5000, 3240};     // toe of the entry ramp on the basin floor
constexpr QPointF kBasinEnd{7000, 3240};     // foot of the exit ramp
constexpr QPointF kOutlet{7740, 2640};       // top of the exit ramp, the outlet bed
constexpr double kDownstreamEnd = 10320;
constexpr double kBasinSurface = 2280;       // water level at the end of the jump
constexpr double kSheetDepth = 150;          // depth of the jet down the ramp

// The point of a segment at height y.
QPointF atHeight(QPointF a, QPointF b, double y)
{
    return a + (b - a) * ((y - a.y()) / (b.y() - a.y()));
}

} // namespace

InclinedDropSketchWidget::InclinedDropSketchWidget(int width, QWidget* parent)
    : QWidget(parent), xScale_(width / kWidthTwips)
{
    setObjectName(QStringLiteral("Sketch"));
    setFixedSize(width, y(kHeightTwips));
    // Upstream canal of the normal mode: level water surface with its mark.
    line("Line1", {60, 1080}, {2820, 1080}, kBlue);
    line("Line14", {1380, 1125}, {1800, 1125}, kBlue);
    line("Line15", {1500, 1170}, {1680, 1170}, kBlue);
    // Control section: canal bed, sill face rising to the control floor, the rise Δh.
    line("Line34", {60, 1560}, {1860, 1560}, kBrown, 2);
    line("Line33", {1860, 1560}, {2460, 1440}, kBrown, 2);
    line("Line3", {2460, 1440}, kDropTop, kBrown, 2);
    line("Line13", {2160, 1425}, {1920, 1425}, Qt::black);
    text("Label18", {1680, 1380}, QString::fromUtf8("Δ"));
    text("Label19", {1800, 1365}, QStringLiteral("h"));
    // A supercritical approach: the bed level with the control floor, no sill.
    line("Line43", {2460, 1440}, {60, 1440}, kBrown, 2);
    // Supercritical mode: the upstream canal slopes straight into the crest.
    line("Line44", kDropTop, {120, 660}, kBrown, 2);
    line("Line49", {120, 360}, {2820, 1080}, kBlue);
    line("Line50", {1500, 780}, {1980, 900}, kBlue);
    line("Line51", {1560, 840}, {1800, 900}, kBlue);
    text("Label45", {1260, 1020}, QStringLiteral("So"));

    // Crest curve, entry ramp, basin floor, exit ramp.
    path(bezier(kDropTop, {3330, 1440}, {3430, 1520}, kRampTop), kBrown, 2);
    path({kRampTop, kRampFoot, kBasinEnd, kOutlet}, kBrown, 2);
    text(nullptr, {3330, 1700}, QStringLiteral("R"));
    // The jet over the crest and down the ramp, the jump, the level basin water.
    const QPointF sheetFoot = kRampFoot + QPointF(0, -kSheetDepth);
    QVector<QPointF> water = bezier({2820, 1080}, {3150, 1120}, {3380, 1300}, kRampTop + QPointF(40, -kSheetDepth));
    water << sheetFoot << sheetFoot + QPointF(200, 0);
    water << bezier(sheetFoot + QPointF(200, 0), {5600, 3090}, {5650, kBasinSurface}, {6000, kBasinSurface});
    water << QPointF(7560, kBasinSurface);
    path(water, kBlue);

    // Downstream canal of the normal mode: level bed and water surface.
    line("Line9", kOutlet, {kDownstreamEnd, 2640}, kBrown, 2);
    line("Line22", {7560, kBasinSurface}, {kDownstreamEnd, kBasinSurface}, kBlue);
    line("Line29", {9180, 2400}, {9360, 2400}, kBlue);
    line("Line30", {9060, 2340}, {9480, 2340}, kBlue);
    text("Label62", {9750, 2340}, QStringLiteral("Y"));
    text("Label57", {9840, 2400}, QStringLiteral("w"));
    // Supercritical mode: the grade line continued to the outlet, the sloping canal.
    line("Line37", {3360, 1500}, {7800, 2640}, kGrade, 1, Qt::DashLine);
    line("Line42", {7800, 2640}, {kDownstreamEnd, 3300}, kBrown, 2);
    line("Line45", {7560, kBasinSurface}, {10380, 3000}, kBlue);
    line("Line46", {9000, 2700}, {9480, 2820}, kBlue);
    line("Line47", {9060, 2760}, {9300, 2820}, kBlue);
    text("Label46", {8880, 3000}, QStringLiteral("So"));
    text("Label36", {9780, 2880}, QStringLiteral("Y"));
    text("Label35", {9870, 2940}, QStringLiteral("w"));

    // Zone boundaries and names.
    line("Line32", {1200, 1560}, {1200, 3840}, kGrey, 1, Qt::DashDotDotLine);
    line("Line12", {2460, 1440}, {2460, 3840}, kGrey, 1, Qt::DashDotDotLine);
    line("Line10", {3180, 1440}, {3180, 3840}, kGrey, 1, Qt::DashDotDotLine);
    line(nullptr, {kOutlet.x(), kOutlet.y()}, {kOutlet.x(), 3840}, kGrey, 1, Qt::DashDotDotLine);
    line("Line31", {9240, 2640}, {9240, 3840}, kGrey, 1, Qt::DashDotDotLine);
    line("Line48", {9240, 3000}, {9240, 3840}, kGrey, 1, Qt::DashDotDotLine);
    text(nullptr, {150, 3540}, QStringLiteral("Aguas Arriba"));
    text("Label7", {1320, 3540}, QStringLiteral("Trans. entrada"));
    text("Label6", {2580, 3360}, QStringLiteral("Sección"));
    text("Label40", {2580, 3540}, QStringLiteral("control"));
    text(nullptr, {5350, 3540}, QStringLiteral("Poza/Tanque"));
    text(nullptr, {7860, 3540}, QStringLiteral("Trans. salida"));
    text(nullptr, {9420, 3540}, QStringLiteral("Aguas Abajo"));

    // Energy levels: E2 at the end of the jump, Ew downstream, k% of E2 between them.
    line(nullptr, {5750, 2030}, {7450, 2030}, kEnergy, 1, Qt::DashLine);
    line(nullptr, {6900, 1790}, {kDownstreamEnd, 1790}, kEnergy, 1, Qt::DashLine);
    text(nullptr, {5800, 1830}, QStringLiteral("E"));
    index({5920, 1920}, QStringLiteral("2"));
    text(nullptr, {9950, 1580}, QStringLiteral("Ew"));
    line(nullptr, {7300, 1790}, {7300, 2030}, kDimension);
    text(nullptr, {7400, 1830}, QStringLiteral("k% . E"));
    index({7950, 1920}, QStringLiteral("2"));

    // Depths: Y1 at the toe, Y2 at the end of the jump, the basin depth h.
    const double y1x = sheetFoot.x() + 120;
    line(nullptr, {y1x, sheetFoot.y()}, {y1x, kRampFoot.y()}, kDimension);
    text(nullptr, {y1x + 60, 2880}, QStringLiteral("Y"));
    index({y1x + 160, 2970}, QStringLiteral("1"));
    line(nullptr, {6350, kBasinSurface}, {6350, kBasinEnd.y()}, kDimension);
    text(nullptr, {6410, 2620}, QStringLiteral("Y"));
    index({6510, 2710}, QStringLiteral("2"));
    line(nullptr, {6650, kOutlet.y()}, {kOutlet.x(), kOutlet.y()}, kDimension, 1, Qt::DotLine);
    line(nullptr, {6800, kOutlet.y()}, {6800, kBasinEnd.y()}, kDimension);
    text(nullptr, {6850, 2800}, QStringLiteral("h"));

    // Slope triangles of the ramps: "1" for the rise; the window puts the slope box
    // with "Talud" along the run.
    const QPointF entryTop = atHeight(kRampTop, kRampFoot, 2380);
    const QPointF entryFoot = atHeight(kRampTop, kRampFoot, 2760);
    path({entryTop, {entryTop.x(), entryFoot.y()}, entryFoot}, kDimension);
    text(nullptr, {entryTop.x() - 150, 2460}, QStringLiteral("1"));
    const QPointF exitFoot = atHeight(kBasinEnd, kOutlet, 3000);
    path({kOutlet, {kOutlet.x(), exitFoot.y()}, exitFoot}, kDimension);
    text(nullptr, {kOutlet.x() + 70, 2700}, QStringLiteral("1"));

    // Hidden as the window opens: the supercritical mode's parts.
    for (const char* name : {"Line49", "Line50", "Line51", "Line44", "Line37", "Line42", "Line45", "Line46",
                             "Line47", "Label45", "Label46", "Label36", "Label35", "Line43"})
        setElementVisible(QLatin1String(name), false);
}

InclinedDropSketchWidget::Element& InclinedDropSketchWidget::add(const char* name, Kind kind, QVector<QPointF> points,
                                                                  const QColor& colour)
{
    Element e;
    if (name)
        e.name = QLatin1String(name);
    e.kind = kind;
    e.points = std::move(points);
    e.colour = colour;
    elements_.append(e);
    return elements_.last();
}

void InclinedDropSketchWidget::line(const char* name, QPointF a, QPointF b, const QColor& colour, double width,
                                    Qt::PenStyle style)
{
    Element& e = add(name, Kind::Line, {a, b}, colour);
    e.width = width;
    e.style = style;
}

void InclinedDropSketchWidget::path(QVector<QPointF> points, const QColor& colour, double width, Qt::PenStyle style)
{
    Element& e = add(nullptr, Kind::Path, std::move(points), colour);
    e.width = width;
    e.style = style;
}

void InclinedDropSketchWidget::text(const char* name, QPointF at, const QString& caption, const QColor& colour)
{
    add(name, Kind::Text, {at}, colour).text = caption;
}

void InclinedDropSketchWidget::index(QPointF at, const QString& caption)
{
    add(nullptr, Kind::Index, {at}, Qt::black).text = caption;
}

InclinedDropSketchWidget::Element* InclinedDropSketchWidget::find(const QString& name)
{
    for (Element& e : elements_)
        if (!e.name.isEmpty() && e.name == name)
            return &e;
    return nullptr;
}

const InclinedDropSketchWidget::Element* InclinedDropSketchWidget::find(const QString& name) const
{
    return const_cast<InclinedDropSketchWidget*>(this)->find(name);
}

QStringList InclinedDropSketchWidget::switchableElements() const
{
    QStringList names;
    for (const Element& e : elements_)
        if (!e.name.isEmpty())
            names << e.name;
    return names;
}

bool InclinedDropSketchWidget::isElementVisible(const QString& name) const
{
    const Element* e = find(name);
    return e && e->visible;
}

void InclinedDropSketchWidget::setElementVisible(const QString& name, bool visible)
{
    Element* e = find(name);
    if (!e)
        throw std::logic_error("the sketch has no element " + name.toStdString());
    if (e->visible != visible) {
        e->visible = visible;
        update();
    }
}

int InclinedDropSketchWidget::x(double twips) const
{
    return static_cast<int>(std::lround(twips * xScale_));
}

int InclinedDropSketchWidget::y(double twips) const
{
    return static_cast<int>(std::lround(twips * kPixelsPerTwip));
}

QPointF InclinedDropSketchWidget::at(QPointF twips) const
{
    return {twips.x() * xScale_, twips.y() * kPixelsPerTwip};
}

void InclinedDropSketchWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont smallFont = font();
    smallFont.setPointSizeF(smallFont.pointSizeF() * 0.75);

    for (const Element& e : std::as_const(elements_)) {
        if (!e.visible)
            continue;
        switch (e.kind) {
        case Kind::Line:
        case Kind::Path: {
            QPen pen(e.colour, e.width, e.style);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            QPainterPath shape(at(e.points.front()));
            for (int i = 1; i < e.points.size(); ++i)
                shape.lineTo(at(e.points[i]));
            p.drawPath(shape);
            break;
        }
        case Kind::Text:
        case Kind::Index: {
            p.setFont(e.kind == Kind::Index ? smallFont : font());
            p.setPen(e.colour);
            const QFontMetrics metrics(p.font());
            p.drawText(at(e.points.front()) + QPointF(0, metrics.ascent()), e.text);
            break;
        }
        }
    }
}

} // namespace torlena
