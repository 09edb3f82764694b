#include "basins/basin_figures_ui.h"

#include "app/twips.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <vector>

namespace torlena {

namespace {

// Figure units: the basin is 6 wide (c, from the first wall) and its floor 8 long (a,
// downstream from the foot of the entry ramp); z is up. The view looks from downstream
// over the first wall, which is cut away so the blocks show.
constexpr double kWidth = 6;
constexpr double kFloorEnd = 8;
constexpr double kRampSlope = 1.6; // horizontal per vertical
constexpr double kRampStart = -3.4;
constexpr double kWallTop = 3.4;
constexpr double kStep = 0.8;

const QColor kInk(40, 40, 40);
const QColor kWallFace(214, 214, 206);
const QColor kWallTopFace(180, 180, 170);
const QColor kFloor(232, 232, 226);
const QColor kRampFace(222, 222, 214);
const QColor kBlockSide(160, 160, 152);
const QColor kBlockFront(196, 196, 188);
const QColor kBlockTop(236, 236, 230);
const QColor kDimension(200, 0, 0);

QPointF P(double a, double c, double z)
{
    return {150 + 24 * a + 32 * c, 330 + 14 * a - 19 * c - 26 * z};
}

struct Scene {
    QPainter& p;
    const BasinSheet& sheet;
    double exitFrom = kFloorEnd; // where the end step rises to the outlet floor

    void face(const QColor& fill, std::initializer_list<QPointF> points)
    {
        p.setPen(QPen(kInk, 1));
        p.setBrush(fill);
        p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
    }

    // Bed height of the basin at `a`: entry ramp, floor, outlet floor after the step.
    double bed(double a) const
    {
        if (a < 0)
            return -a / kRampSlope;
        return a < exitFrom ? 0 : kStep;
    }

    void basin()
    {
        const double end = exitFrom + 1.4;
        const double rampTop = bed(kRampStart);
        // Far side wall, its top, then the beds.
        face(kWallFace, {P(kRampStart, kWidth, rampTop), P(0, kWidth, 0), P(exitFrom, kWidth, 0),
                         P(exitFrom, kWidth, kStep), P(end, kWidth, kStep), P(end, kWidth, kWallTop),
                         P(kRampStart, kWidth, kWallTop)});
        face(kWallTopFace, {P(kRampStart, kWidth, kWallTop), P(end, kWidth, kWallTop),
                            P(end, kWidth + 0.35, kWallTop), P(kRampStart, kWidth + 0.35, kWallTop)});
        face(kWallTopFace, {P(end, kWidth, kStep), P(end, kWidth + 0.35, kStep), P(end, kWidth + 0.35, kWallTop),
                            P(end, kWidth, kWallTop)});
        face(kRampFace, {P(kRampStart, 0, rampTop), P(0, 0, 0), P(0, kWidth, 0), P(kRampStart, kWidth, rampTop)});
        face(kFloor, {P(0, 0, 0), P(exitFrom, 0, 0), P(exitFrom, kWidth, 0), P(0, kWidth, 0)});
        face(kFloor, {P(exitFrom, 0, kStep), P(end, 0, kStep), P(end, kWidth, kStep), P(exitFrom, kWidth, kStep)});
        // The cut through the first wall: the slab in section, hatched as concrete.
        const double base = -0.7;
        QPolygonF cut({P(kRampStart, 0, rampTop), P(0, 0, 0), P(exitFrom, 0, 0), P(exitFrom, 0, kStep),
                       P(end, 0, kStep), P(end, 0, base), P(kRampStart, 0, base)});
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(205, 205, 198));
        p.drawPolygon(cut);
        p.setBrush(QBrush(QColor(120, 120, 112), Qt::BDiagPattern));
        p.drawPolygon(cut);
        face(kWallTopFace, {P(end, 0, kStep), P(end, kWidth, kStep), P(end, kWidth, base), P(end, 0, base)});
    }

    // A chute block resting on the ramp: vertical downstream face h high at a = 0 and
    // a level top `top` long.
    void chuteBlock(double lo, double hi, double h, double top)
    {
        const double back = -top;
        face(kBlockTop, {P(back, lo, h), P(0, lo, h), P(0, hi, h), P(back, hi, h)});
        face(kBlockFront, {P(0, lo, 0), P(0, hi, 0), P(0, hi, h), P(0, lo, h)});
        face(kBlockSide, {P(0, lo, 0), P(0, lo, h), P(back, lo, h)});
    }

    // A block with a vertical upstream face at a, a crest and a sloping back.
    void slopedBlock(double a, double lo, double hi, double h, double crest, double back)
    {
        const double foot = a + crest + back;
        face(kBlockTop, {P(a, lo, h), P(a + crest, lo, h), P(a + crest, hi, h), P(a, hi, h)});
        face(kBlockFront, {P(a + crest, lo, h), P(foot, lo, 0), P(foot, hi, 0), P(a + crest, hi, h)});
        face(kBlockSide, {P(a, lo, 0), P(a, lo, h), P(a + crest, lo, h), P(foot, lo, 0)});
    }

    // A full-width sill of rectangular section.
    void sill(double a, double length, double h)
    {
        face(kBlockTop, {P(a, 0, h), P(a + length, 0, h), P(a + length, kWidth, h), P(a, kWidth, h)});
        face(kBlockFront, {P(a + length, 0, 0), P(a + length, kWidth, 0), P(a + length, kWidth, h),
                           P(a + length, 0, h)});
        face(kBlockSide, {P(a, 0, 0), P(a, 0, h), P(a + length, 0, h), P(a + length, 0, 0)});
    }

    void text(const QString& s, QPointF at, int size = 8, bool bold = true)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(size + 4);
        f.setBold(bold);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(at, s);
    }

    // Where a label's leader ends: the middle of the label's left edge, in figure pixels.
    QPointF labelAnchor(const char* name) const
    {
        const SheetLabel* l = sheet.label(name);
        if (!l)
            return {};
        return {double(l->left - kSheetFigureLeft) / kTwipsPerPixel - 2,
                double(l->top - kSheetFigureTop) / kTwipsPerPixel + 7};
    }

    void arrowHead(QPointF tip, QPointF from)
    {
        const double dx = tip.x() - from.x();
        const double dy = tip.y() - from.y();
        const double len = std::hypot(dx, dy);
        if (len < 1e-9)
            return;
        const double ux = dx / len;
        const double uy = dy / len;
        const QPointF left(tip.x() - 7 * ux + 2.5 * uy, tip.y() - 7 * uy - 2.5 * ux);
        const QPointF right(tip.x() - 7 * ux - 2.5 * uy, tip.y() - 7 * uy + 2.5 * ux);
        p.setBrush(kDimension);
        p.drawPolygon(QPolygonF({tip, left, right}));
    }

    // A dimension between two figure points with arrows at both ends, and a leader
    // from its middle to the label that shows its value.
    void dimension(QPointF from, QPointF to, const char* label)
    {
        p.setPen(QPen(kDimension, 1));
        p.drawLine(from, to);
        arrowHead(from, to);
        arrowHead(to, from);
        leader((from + to) / 2, label);
    }

    void leader(QPointF from, const char* label)
    {
        const QPointF end = labelAnchor(label);
        p.setPen(QPen(kDimension, 1, Qt::DotLine));
        p.drawLine(from, end);
        p.setPen(QPen(kDimension, 1));
        p.setBrush(kDimension);
        p.drawEllipse(end, 1.5, 1.5);
    }

    void extension(QPointF a, QPointF b)
    {
        p.setPen(QPen(kDimension, 1, Qt::DashLine));
        p.drawLine(a, b);
    }
};

struct Row {
    double lo;
    double hi;
};

// `n` blocks of width w with w between them, starting `start` from the first wall.
std::vector<Row> evenRow(int n, double start, double w)
{
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({start + 2 * i * w, start + (2 * i + 1) * w});
    return rows;
}

// The chute blocks and their dimensions: height at the first block, the chain of
// space, width and wall space above the blocks, the top length beside the last.
void chuteBlocks(Scene& s, const std::vector<Row>& rows, double h, double top, const char* hLabel,
                 const char* wLabel, const char* sLabel, const char* eLabel, const char* topLabel)
{
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        s.chuteBlock(it->lo, it->hi, h, top);
    const Row& first = rows.front();
    s.dimension(P(0.25, first.lo - 0.2, 0), P(0.25, first.lo - 0.2, h), hLabel);
    const double z = h + 0.5;
    const Row& second = rows[1];
    const Row& last = rows.back();
    s.extension(P(0, first.hi, h), P(0, first.hi, z));
    s.extension(P(0, second.lo, h), P(0, second.lo, z));
    s.extension(P(0, second.hi, h), P(0, second.hi, z));
    s.extension(P(0, last.hi, h), P(0, last.hi, z));
    s.dimension(P(0, first.hi, z), P(0, second.lo, z), sLabel);
    s.dimension(P(0, second.lo, z), P(0, second.hi, z), wLabel);
    s.dimension(P(0, last.hi, z), P(0, kWidth, z), eLabel);
    s.dimension(P(-top, last.hi + 0.15, h + 0.12), P(0, last.hi + 0.15, h + 0.12), topLabel);
    s.text(QStringLiteral("BLOQUES"), P(-3.2, 1.2, 3.3));
}

// Basin length along the cut, and the end step.
void basinLengthAndStep(Scene& s, const char* lengthLabel, const char* stepLabel)
{
    const double c = -1.4;
    s.extension(P(0, 0, 0), P(0, c - 0.2, 0));
    s.extension(P(kFloorEnd, 0, 0), P(kFloorEnd, c - 0.2, 0));
    s.dimension(P(0, c, 0), P(kFloorEnd, c, 0), lengthLabel);
    if (stepLabel)
        s.dimension(P(s.exitFrom + 0.15, -0.35, 0), P(s.exitFrom + 0.15, -0.35, kStep), stepLabel);
}

// Baffle blocks: height at the first, width, space and wall space at the far end,
// crest on the last, distance from the basin start along the first wall.
void baffleBlocks(Scene& s, double a, const std::vector<Row>& rows, double h, double wallSpace,
                  const char* hLabel, const char* wLabel, const char* sLabel, const char* eLabel,
                  const char* crestLabel, const char* xLabel)
{
    const double crest = 0.2 * h;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        s.slopedBlock(a, it->lo, it->hi, h, crest, h);
    const Row& first = rows.front();
    const Row& last = rows.back();
    const Row& before = rows[rows.size() - 2];
    s.dimension(P(a - 0.2, first.lo - 0.2, 0), P(a - 0.2, first.lo - 0.2, h), hLabel);
    const double foot = a + crest + h;
    s.dimension(P(foot + 0.2, before.hi, 0), P(foot + 0.2, last.lo, 0), sLabel);
    s.dimension(P(foot + 0.2, last.lo, 0), P(foot + 0.2, last.hi, 0), wLabel);
    s.dimension(P(foot + 0.2, last.hi, 0), P(foot + 0.2, last.hi + wallSpace, 0), eLabel);
    s.dimension(P(a, last.hi, h + 0.3), P(a + crest, last.hi, h + 0.3), crestLabel);
    s.extension(P(a, 0, 0), P(a, -0.9, 0));
    s.dimension(P(0, -0.7, 0), P(a, -0.7, 0), xLabel);
    s.text(QStringLiteral("DADOS DEFLECTORES"), P(a + 1.6, kWidth + 0.6, 1.9));
    s.text(QStringLiteral("1H:1V"), P(foot - 0.1, first.lo + 0.25, -0.55), 7, false);
}

void usbrI(Scene& s)
{
    const double h = 0.9;
    const double w = kWidth / 10.5;
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i) {
        const double lo = 1.25 * w + i * 3.5 * w;
        rows.push_back({lo, lo + w});
    }
    s.basin();
    chuteBlocks(s, rows, h, kRampSlope * h, "Label8", "Label11", "Label9", "Label10", "Label12");
    s.leader(P(-0.7, rows[0].lo + 0.2, h), "Label6");
    basinLengthAndStep(s, "Label13", "Label5");
}

void usbrII(Scene& s)
{
    const double h = 0.6;
    s.basin();
    chuteBlocks(s, evenRow(4, 0.375, 0.75), h, kRampSlope * h, "Label10", "Label13", "Label12", "Label11", "Label4");
    baffleBlocks(s, 3.2, evenRow(4, 0.375, 0.75), 0.9, 0.375, "Label16", "Label7", "Label8", "Label6", "Label5",
                 "Label9");
    basinLengthAndStep(s, "Label3", "Label17");
}

void usbrIII(Scene& s)
{
    const double h = 0.6;
    const double h2 = 0.7;
    const double crest = 0.2 * h2;
    const double back = 2 * h2; // 2H:1V
    s.exitFrom = kFloorEnd + crest + back;
    s.basin();
    chuteBlocks(s, evenRow(4, 0.375, 0.75), h, kRampSlope * h, "Label5", "Label9", "Label8", "Label7", "Label6");
    const double w2 = kWidth / 7;
    const std::vector<Row> dentates = evenRow(4, 0, w2);
    for (auto it = dentates.rbegin(); it != dentates.rend(); ++it)
        s.slopedBlock(kFloorEnd, it->lo, it->hi, h2, crest, back);
    s.dimension(P(kFloorEnd - 0.2, -0.2, 0), P(kFloorEnd - 0.2, -0.2, h2), "Label13");
    const double top = h2 + 0.3;
    s.dimension(P(kFloorEnd, dentates[1].lo, top), P(kFloorEnd, dentates[1].hi, top), "Label11");
    s.dimension(P(kFloorEnd, dentates[0].hi, top), P(kFloorEnd, dentates[1].lo, top), "Label12");
    s.dimension(P(kFloorEnd, kWidth - 0.1, top), P(kFloorEnd + crest, kWidth - 0.1, top), "Label10");
    s.text(QStringLiteral("Talud: 2H:1V"), P(kFloorEnd - 0.6, kWidth + 0.5, 1.5), 7, false);
    basinLengthAndStep(s, "Label14", nullptr);
}

void saf(Scene& s)
{
    const double h = 0.6;
    const double w = 0.75;
    const double e = 0.375;
    s.exitFrom = kFloorEnd + 0.6;
    s.basin();
    // A partial block at each wall; the full blocks between them.
    std::vector<Row> rows{{0, w / 2}};
    for (int i = 1; i <= 3; ++i)
        rows.push_back({e + (2 * i - 1) * w, e + 2 * i * w});
    rows.push_back({kWidth - e, kWidth});
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        s.chuteBlock(it->lo, it->hi, h, kRampSlope * h);
    const double z = h + 0.5;
    s.dimension(P(0.25, rows[1].lo - 0.2, 0), P(0.25, rows[1].lo - 0.2, h), "Label14");
    s.dimension(P(0, rows[1].hi, z), P(0, rows[2].lo, z), "Label16");
    s.dimension(P(0, rows[2].lo, z), P(0, rows[2].hi, z), "Label17");
    s.dimension(P(0, rows[4].lo, z), P(0, kWidth, z), "Label15");
    s.dimension(P(-kRampSlope * h, rows[3].hi + 0.15, h + 0.12), P(0, rows[3].hi + 0.15, h + 0.12), "Label8");
    s.text(QStringLiteral("BLOQUES"), P(-3.2, 1.2, 3.3));
    baffleBlocks(s, kFloorEnd / 3, evenRow(4, e, w), h, e, "Label13", "Label12", "Label11", "Label10", "Label9",
                 "Label7");
    s.sill(kFloorEnd, 0.6, 0.4);
    s.dimension(P(kFloorEnd + 0.75, -0.3, 0), P(kFloorEnd + 0.75, -0.3, 0.4), "Label5");
    basinLengthAndStep(s, "Label6", nullptr);
}

} // namespace

QPixmap basinFigure(AppurtenanceType type, const BasinSheet& sheet)
{
    QPixmap pm(kSheetFigureWidth, kSheetFigureHeight);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Scene scene{p, sheet};
    switch (type) {
    case AppurtenanceType::UsbrI:
        usbrI(scene);
        break;
    case AppurtenanceType::UsbrII:
        usbrII(scene);
        break;
    case AppurtenanceType::UsbrIII:
        usbrIII(scene);
        break;
    case AppurtenanceType::Saf:
        saf(scene);
        break;
    }
    return pm;
}

} // namespace torlena
