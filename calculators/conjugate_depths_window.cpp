/*
 * Paints the conjugate-depth calculator's picture and builds its window. jumpPicture draws a fixed
 * 436×125 sketch, scaled to the requested size: the jump profile on the left, a grey separator,
 * then a rectangular or trapezoidal section on the right. ConjugateDepthsWindow lays out the four
 * data boxes, the Calcular button, two stacked copies of the picture and the nine result boxes.
 * Text2_Change shows one picture or the other as the side slope is typed. Command1_Click gathers
 * the texts, clears old results, runs calculateJump against the session state, then writes its
 * boxes and shows its message.
 */
#include "calculators/conjugate_depths_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace torlena {

// ---------------------------------------------------------------------------
// Pictures

namespace {

// One palette for both halves of the picture; kDimension is also arrowHead's default colour.
const QColor kWaterFill(175, 212, 245);
const QColor kWaterLine(20, 70, 170);
const QColor kConcrete(165, 165, 165);
const QColor kWall(70, 70, 70);
const QColor kDimension(40, 40, 40);

// Draws a filled triangle pointing from `from` to `tip`, 4.5 units long and 4.5 wide. Coincident
// points give no direction, so nothing is drawn and no division by zero length occurs.
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour = kDimension)
{
    const double dx = tip.x() - from.x();
    const double dy = tip.y() - from.y();
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    const double size = 4.5;
    QPolygonF head;
    // For tip (58,72) from (14,72), ux = 1 and uy = 0, so the back corners are (53.5, 74.25) and
    // (53.5, 69.75).
    head << tip << QPointF(tip.x() - ux * size - uy * size * 0.5, tip.y() - uy * size + ux * size * 0.5)
         << QPointF(tip.x() - ux * size + uy * size * 0.5, tip.y() - uy * size - ux * size * 0.5);
    // save and restore keep the caller's pen and brush, because the head is filled with no pen and
    // a solid brush.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

// A dimension line with arrows at both ends.
void dimension(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(kDimension, 1));
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

// A label centred on a point, on a white ground so that lines behind it stay readable.
void centredLabel(QPainter& p, QPointF centre, const QString& text, bool ground = true)
{
    const QFontMetricsF fm(p.font());
    // The box is one unit wider than the text on each side and one line tall, so the white ground
    // covers the whole text.
    const QRectF box(centre.x() - fm.horizontalAdvance(text) / 2 - 1, centre.y() - fm.height() / 2,
                     fm.horizontalAdvance(text) + 2, fm.height());
    if (ground)
        p.fillRect(box, Qt::white);
    p.setPen(kDimension);
    p.drawText(box, Qt::AlignCenter, text);
}

QFont pictureFont(QPainter& p, double pixels, bool italic, bool bold = false)
{
    QFont font = p.font();
    // The size is truncated to whole pixels. Since jumpPicture scales the painter first, these
    // pixels are units of the 436×125 drawing.
    font.setPixelSize(static_cast<int>(pixels));
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

// The jump: a shallow fast stream, the rising roller and the deep tail water.
void drawJumpProfile(QPainter& p)
{
    // Vertical coordinates grow downward: the bed at 100, the incoming surface at 84 and the tail
    // water at 40, so y1 is drawn 16 units deep and y2 60.
    const double bed = 100;
    const double upstream = 84;
    const double tail = 40;
    const double toe = 92;
    const double end = 200;

    p.setPen(Qt::NoPen);
    p.setBrush(kConcrete);
    p.drawRect(QRectF(6, bed, 280, 7));

    QPainterPath surface;
    surface.moveTo(6, upstream);
    surface.lineTo(toe, upstream);
    // The cubic rises from the toe at x 92 to the jump's end at 200, the span the L dimension
    // later measures.
    surface.cubicTo(124, upstream - 1, 138, tail - 2, end, tail);
    surface.lineTo(286, tail);
    // water copies the surface and closes it along the bed, so the fill and the blue surface line
    // share one outline.
    QPainterPath water = surface;
    water.lineTo(286, bed);
    water.lineTo(6, bed);
    water.closeSubpath();
    p.setBrush(kWaterFill);
    p.drawPath(water);

    // Roller: eddies under the rising surface.
    p.setPen(QPen(Qt::white, 1.3));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: each eddy starts at 30° and sweeps 280°,
    // leaving a gap in the ring.
    p.drawArc(QRectF(112, 64, 16, 12), 30 * 16, 280 * 16);
    p.drawArc(QRectF(130, 50, 20, 15), 30 * 16, 280 * 16);
    p.drawArc(QRectF(152, 44, 20, 14), 30 * 16, 280 * 16);
    p.drawArc(QRectF(136, 72, 14, 10), 30 * 16, 280 * 16);

    // The surface and bed are stroked after the fill and eddies, so they lie on top of them.
    p.setPen(QPen(kWaterLine, 1.6));
    p.drawPath(surface);
    p.setPen(QPen(kWall, 1.6));
    p.drawLine(QPointF(6, bed), QPointF(286, bed));

    // Discharge arrow above the incoming stream.
    p.setFont(pictureFont(p, 11, true, true));
    p.setPen(QPen(kWaterLine, 1.4));
    p.drawLine(QPointF(14, 72), QPointF(54, 72));
    arrowHead(p, QPointF(58, 72), QPointF(14, 72), kWaterLine);
    centredLabel(p, QPointF(34, 63), QStringLiteral("Q"), false);

    p.setFont(pictureFont(p, 11, true));
    dimension(p, QPointF(78, upstream + 1), QPointF(78, bed - 1));
    centredLabel(p, QPointF(68, (upstream + bed) / 2), QStringLiteral("y1"), false);
    dimension(p, QPointF(262, tail + 1), QPointF(262, bed - 1));
    centredLabel(p, QPointF(274, (tail + bed) / 2), QStringLiteral("y2"));

    p.setPen(QPen(kDimension, 0.8, Qt::DashLine));
    // Dashed extension lines run from the toe and the jump's end down to 120, so the L dimension
    // at 116 sits clear below the bed.
    p.drawLine(QPointF(toe, upstream + 2), QPointF(toe, 120));
    p.drawLine(QPointF(end, tail + 2), QPointF(end, 120));
    dimension(p, QPointF(toe, 116), QPointF(end, 116));
    centredLabel(p, QPointF((toe + end) / 2, 116), QStringLiteral("L"));
}

// The cross section, walls from `wallTop` down to the bottom, water up to `level`.
void drawSection(QPainter& p, bool trapezoidal)
{
    // The section is centred at x 366, to the right of the separator at 296.5.
    const double centre = 366;
    const double bottom = 98;
    const double wallTop = 40;
    const double level = 64;
    const double halfBottom = trapezoidal ? 22 : 26;
    // This z is only a drawing slope, 0.6 units across per unit up, not the typed side slope; 0
    // makes the walls vertical.
    const double z = trapezoidal ? 0.6 : 0.0;
    const double left = centre - halfBottom;
    const double right = centre + halfBottom;
    // sign is −1 for the left wall and +1 for the right. Because y grows downward, bottom − y is
    // the height above the bed, so at the wall top the trapezoid's half-width is 22 + 0.6·58 =
    // 34.8 + 22 = 56.8.
    const auto sideAt = [&](double y, double sign) {
        return QPointF(centre + sign * (halfBottom + z * (bottom - y)), y);
    };

    p.setFont(pictureFont(p, 11, false, true));
    centredLabel(p, QPointF(centre, 12),
                 trapezoidal ? QStringLiteral("Sección Trapezoidal") : QStringLiteral("Sección Rectangular"),
                 false);

    QPolygonF water;
    water << QPointF(left, bottom) << QPointF(right, bottom) << sideAt(level, 1) << sideAt(level, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(kWaterFill);
    p.drawPolygon(water);
    p.setPen(QPen(kWaterLine, 1.4));
    p.drawLine(sideAt(level, -1), sideAt(level, 1));

    QPolygonF walls;
    // The polyline adds a 9-unit lip outward at the top of each wall.
    walls << QPointF(sideAt(wallTop, -1).x() - 9, wallTop) << sideAt(wallTop, -1) << QPointF(left, bottom)
          << QPointF(right, bottom) << sideAt(wallTop, 1) << QPointF(sideAt(wallTop, 1).x() + 9, wallTop);
    p.setPen(QPen(kWall, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(walls);

    p.setFont(pictureFont(p, 11, true));
    dimension(p, QPointF(centre, level + 1), QPointF(centre, bottom - 1));
    centredLabel(p, QPointF(centre + 8, (level + bottom) / 2), QStringLiteral("y"), false);

    p.setPen(QPen(kDimension, 0.8, Qt::DashLine));
    p.drawLine(QPointF(left, bottom + 2), QPointF(left, 118));
    p.drawLine(QPointF(right, bottom + 2), QPointF(right, 118));
    dimension(p, QPointF(left, 112), QPointF(right, 112));
    centredLabel(p, QPointF(centre, 112), QStringLiteral("b"));

    if (trapezoidal) {
        // Slope triangle outside the left side: 1.0 up, z across.
        const QPointF low = sideAt(bottom - 18, -1);
        const QPointF high = sideAt(bottom - 44, -1);
        const QPointF corner(high.x(), low.y());
        p.setPen(QPen(kDimension, 1));
        p.drawLine(low, corner);
        p.drawLine(corner, high);
        centredLabel(p, QPointF(corner.x() - 9, (corner.y() + high.y()) / 2), QStringLiteral("1.0"), false);
        centredLabel(p, QPointF((low.x() + corner.x()) / 2, corner.y() + 8), QStringLiteral("z"), false);
    }
}

} // namespace

QPixmap jumpPicture(bool trapezoidal, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // All drawing uses the fixed 436×125 space. The scale maps it onto the requested size, so
    // another size stretches the whole picture.
    p.scale(size.width() / 436.0, size.height() / 125.0);
    drawJumpProfile(p);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // The grey line separates the jump profile from the section.
    p.drawLine(QPointF(296.5, 6), QPointF(296.5, 119));
    drawSection(p, trapezoidal);
    return pm;
}

// ---------------------------------------------------------------------------
// Form15

namespace {

// The array is indexed by box number. Entries 0 and 5 are null, so no pair is added for them; 1 to
// 4 are data and 6 to 14 results.
const char* const kCaptions[15] = {
    nullptr,
    "Caudal (m³/s):",
    "Talud, Z(H:V):",
    "Ancho de base (m):",
    "Tirante aguas arriba, y1:",
    nullptr,
    "Tirante aguas abajo, y2(m):",
    "Relación, y2/y1:",
    "Longitud del salto, L(m):",
    "Pérdida de energía, E(m):",
    "Número de Froude, F1:",
    "Número de Froude, F2:",
    "Eficiencia del resalto, Ef(%):",
    "Velocidad aguas arriba, V1(m/s):",
    "Velocidad aguas abajo, V2(m/s):",
};

} // namespace

ConjugateDepthsWindow::ConjugateDepthsWindow(Session& session, QWidget* parent)
    : CalculatorWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Tirantes Conjugados"));

    for (int i = 1; i <= 14; ++i)
        if (kCaptions[i])
            addPair(i, QString::fromUtf8(kCaptions[i]), i <= 4);
    // Only the side-slope box switches the picture.
    connect(text(2), &QLineEdit::textChanged, this, &ConjugateDepthsWindow::Text2_Change);

    const PairColumns data = {{1, 2, 3, 4}};
    QGroupBox* frame1 = pairsFrame(QStringLiteral("Datos:"), "Frame1", data);
    command1_ = createCalculateButton();
    connect(command1_, &QPushButton::clicked, this, &ConjugateDepthsWindow::Command1_Click);
    // The cast relies on pairsFrame giving the frame a QGridLayout; the button goes in row 4,
    // column 1.
    static_cast<QGridLayout*>(frame1->layout())->addWidget(command1_, 4, 1);

    // Both pictures share one place; the rectangular one lies on top until the side
    // slope is first typed, matching the empty box that reads as 0.
    auto* pictures = new QWidget(this);
    pictures->setFixedSize(436, 125);
    p11_ = new QLabel(pictures);
    p11_->setObjectName(QStringLiteral("P11"));
    // jumpPicture(true) is the trapezoidal picture, so P11 is trapezoidal and P22 rectangular, as
    // Text2_Change expects.
    p11_->setPixmap(jumpPicture(true));
    p11_->setGeometry(0, 0, 436, 125);
    p11_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p22_ = new QLabel(pictures);
    p22_->setObjectName(QStringLiteral("P22"));
    p22_->setPixmap(jumpPicture(false));
    p22_->setGeometry(0, 0, 436, 125);
    p22_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p22_->raise();

    auto* top = new QHBoxLayout;
    top->addWidget(frame1);
    top->addSpacing(6);
    top->addWidget(pictures, 0, Qt::AlignVCenter);

    const PairColumns results = {{6, 7, 8, 9, 12}, {10, 11, 13, 14}};
    QGroupBox* frame2 = pairsFrame(QStringLiteral("Resultados:"), "Frame2", results);

    body()->addLayout(top);
    body()->addWidget(frame2);

    // Tab walks the data top-down, "Calcular" right under them, then the results in
    // reading order.
    std::vector<QWidget*> order = boxesDownColumns(data);
    order.push_back(command1_);
    const std::vector<QWidget*> shown = boxesDownColumns(results);
    order.insert(order.end(), shown.begin(), shown.end());
    chainTabOrder(order);
    // Editing any data box empties the result boxes, so no result stays beside inputs it was not
    // computed from.
    clearResultsOnEdit({1, 2, 3, 4}, [this] { clearResults(); });
    finishLoad();
}

void ConjugateDepthsWindow::Text2_Change()
{
    // rectangularPicture gives false for a number too large to read, so such a text shows the
    // trapezoidal picture.
    const bool rectangular = rectangularPicture(ss(text(2)->text()));
    // Exactly one of the two pictures is visible after each change.
    p11_->setVisible(!rectangular);
    p22_->setVisible(rectangular);
}

void ConjugateDepthsWindow::clearResults()
{
    // Boxes 6 to 14 are the nine result boxes calculateJump can write.
    for (int number = 6; number <= 14; ++number)
        text(number)->clear();
}

void ConjugateDepthsWindow::Command1_Click()
{
    JumpInputs inputs;
    inputs.discharge = ss(text(1)->text());
    inputs.sideSlope = ss(text(2)->text());
    inputs.bottomWidth = ss(text(3)->text());
    inputs.depthBeforeJump = ss(text(4)->text());
    // No result of an earlier case may stand beside this one's message.
    clearResults();
    // The session's discharge, jump and profile are passed by reference, and calculateJump writes
    // them as it computes, before any box is filled here.
    const CalculatorOutput out = calculateJump(inputs, session_.state.Discharge, session_.state.jump, session_.state.profile);
    if (!out.failed) {
        // Each box is found by its object name, e.g. "Text6" for y2. On failure nothing is
        // written, so the boxes stay as cleared above.
        for (const BoxText& written : out.boxes)
            findChild<QLineEdit*>(qs(written.box))->setText(qs(written.text));
    }
    // A message can come with a success too: the jump-length notice when the length factor is not
    // positive.
    if (!out.message.empty())
        messages().inform(out.message);
}

} // namespace torlena
