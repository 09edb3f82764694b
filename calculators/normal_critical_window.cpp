/*
 * Builds the Form14 window: five data boxes, three mode buttons with the calculate button, the
 * sketch P1 and the result pairs. A mode switch relabels and shows or hides pairs through
 * channelModeLayout and empties the result boxes; Calcular reads the five texts, clears results
 * and sketch, runs calculateChannel, and copies its written texts and sketch in only when it did
 * not fail. Its message is shown in either case, and the discharge is stored in the session's
 * design state.
 */
#include "calculators/normal_critical_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace torlena {

// ---------------------------------------------------------------------------
// P1

SectionSketchWidget::SectionSketchWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("P1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // The picture is 233 by 149 pixels; paintEvent scales the sketch onto its contents inside the
    // one-pixel frame.
    setFixedSize(233, 149);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void SectionSketchWidget::setSketch(const SectionSketch& sketch)
{
    sketch_ = sketch;
    update();
}

void SectionSketchWidget::clear()
{
    sketch_.reset();
    update();
}

void SectionSketchWidget::paintEvent(QPaintEvent* event)
{
    // The base class paints the sunken frame first; the sketch is drawn over the white background.
    QFrame::paintEvent(event);
    if (!sketch_)
        return;
    const SectionSketch& s = *sketch_;
    const QRectF area = contentsRect();
    // x goes linearly from [left, right] onto the contents width and y is flipped so that top
    // meets the upper edge; with left -2 and right 2 on 231 pixels of width, x = 0 lands 115.5
    // pixels in.
    const auto map = [&](const SketchPoint& p) {
        return QPointF(area.left() + (p.x - s.left) / (s.right - s.left) * area.width(),
                       area.top() + (s.top - p.y) / (s.top - s.bottom) * area.height());
    };
    const auto line = [&](QPainter& painter, const SketchSegment& seg) {
        painter.drawLine(map(seg.from), map(seg.to));
    };

    QPainter painter(this);
    // Clipping keeps lines that leave the scaled range off the frame border.
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashDotLine)); // channel axis
    line(painter, s.axis);
    painter.setPen(QPen(QColor(255, 0, 0), 1)); // first level (the normal depth)
    line(painter, s.levelA);
    // Drawn after the red level, so where both depths coincide the green line is the one seen.
    painter.setPen(QPen(QColor(0, 255, 0), 1)); // second level (the critical depth)
    line(painter, s.levelB);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    QPolygonF banks;
    for (const SketchPoint& p : s.banks)
        banks << map(p);
    painter.drawPolyline(banks);
}

// ---------------------------------------------------------------------------
// Form14

namespace {

// Entry 0 is empty so that the index equals the control number: 1 to 5 are data, 6 to 14 results.
const char* const kLoadCaptions[15] = {
    nullptr,
    "Caudal (m³/s):",
    "Talud(Z):",
    "Ancho de Base (m):",
    "n de Manning:",
    "Pendiente (m/m):",
    "Tirante Crítico (m):",
    "Altura de velocidad (m):",
    "Número de Froude:",
    "Espejo de agua (m):",
    "Radio hidráulico (m):",
    "Tirante Normal(m):",
    "Area (m²):",
    "Velocidad (m/s):",
    "Pendiente Crítica(m/m):",
};

// Hidden controls keep their place, so the window does not jump between modes.
void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

NormalCriticalWindow::NormalCriticalWindow(Session& session, QWidget* parent)
    : CalculatorWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Hidráulica de Canales"));

    for (int i = 1; i <= 14; ++i) {
        // Only boxes 1 to 5 are inputs that select their whole text on focus.
        addPair(i, QString::fromUtf8(kLoadCaptions[i]), i <= 5);
        keepPlaceWhenHidden(label(i));
        keepPlaceWhenHidden(text(i));
    }

    // Labels whose caption changes with the mode are as wide as their longest caption.
    for (int i : {1, 6, 7, 8}) {
        // Each of these labels gets the width of its widest caption over the load text and all
        // three modes; an absent caption counts as an empty one and does not widen it.
        int width = label(i)->fontMetrics().horizontalAdvance(label(i)->text());
        for (ChannelMode mode : {ChannelMode::Parameters, ChannelMode::CriticalDepth, ChannelMode::NormalDepth}) {
            const ChannelModeLayout l = channelModeLayout(mode);
            const std::string caption = i == 1   ? l.dischargeOrDepthCaption
                                        : i == 6 ? l.criticalDepthOrRadiusCaption
                                        : i == 7 ? l.velocityHeadOrPerimeterCaption
                                                 : l.perimeterOrFroudeCaption.value_or("");
            width = std::max(width, label(i)->fontMetrics().horizontalAdvance(qs(caption)));
        }
        label(i)->setMinimumWidth(width);
    }

    const PairColumns data = {{1, 2, 3, 4, 5}};
    QGroupBox* frame1 = pairsFrame(QStringLiteral("Datos:"), "Frame1", data);

    option1_ = new QRadioButton(QStringLiteral("Parámetros"), this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(QStringLiteral("Tirante Crítico"), this);
    option2_->setObjectName(QStringLiteral("Option2"));
    option3_ = new QRadioButton(QStringLiteral("Tirante Normal"), this);
    option3_->setObjectName(QStringLiteral("Option3"));
    // Checked before the toggled signals are connected, so Option3_Click does not run at load and
    // the load captions stay.
    option3_->setChecked(true);
    // toggled fires for the button turning off as well; the check runs the mode's handler once per
    // switch.
    connect(option1_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(option2_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(option3_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });

    command1_ = createCalculateButton();
    connect(command1_, &QPushButton::clicked, this, &NormalCriticalWindow::Command1_Click);

    auto* options = new QVBoxLayout;
    options->addWidget(option1_);
    options->addWidget(option2_);
    options->addWidget(option3_);
    options->addStretch();
    options->addWidget(command1_);

    p1_ = new SectionSketchWidget(this);

    auto* top = new QHBoxLayout;
    top->addWidget(frame1);
    top->addSpacing(6);
    top->addLayout(options);
    top->addSpacing(6);
    top->addWidget(p1_, 0, Qt::AlignTop);

    // Results in two columns; the boxes of the narrower modes sit at the ends.
    const PairColumns results = {{6, 12, 9, 10, 11}, {7, 8, 13, 14}};
    QGroupBox* frame2 = pairsFrame(QStringLiteral("Resultados:"), "Frame2", results);

    body()->addLayout(top);
    body()->addWidget(frame2);

    // Tab walks the data top-down, the chosen mode beside them, "Calcular" under it, then
    // the results in reading order.
    std::vector<QWidget*> order = boxesDownColumns(data);
    order.insert(order.end(), {option1_, option2_, option3_, command1_});
    tabStopsAtCheckedOption({option1_, option2_, option3_});
    const std::vector<QWidget*> shown = boxesDownColumns(results);
    order.insert(order.end(), shown.begin(), shown.end());
    chainTabOrder(order);
    // Any edit of a data box empties the results and the sketch.
    clearResultsOnEdit({1, 2, 3, 4, 5}, [this] { clearResults(); });
    finishLoad();
}

void NormalCriticalWindow::clearResults()
{
    for (const std::string& name : channelResultBoxes())
        box(name)->clear();
    p1_->clear();
}

QLineEdit* NormalCriticalWindow::box(const std::string& name) const
{
    // Finds a result box by object name, so the names from channelResultBoxes must match the
    // Text<number> names given in addPair.
    return findChild<QLineEdit*>(qs(name));
}

void NormalCriticalWindow::applyMode(ChannelMode mode)
{
    const ChannelModeLayout l = channelModeLayout(mode);
    label(1)->setText(qs(l.dischargeOrDepthCaption));
    label(6)->setText(qs(l.criticalDepthOrRadiusCaption));
    label(7)->setText(qs(l.velocityHeadOrPerimeterCaption));
    // Without a caption for this mode, label 8 keeps the caption of the mode before.
    if (l.perimeterOrFroudeCaption)
        label(8)->setText(qs(*l.perimeterOrFroudeCaption));
    const auto showPair = [this](int i, bool shown) {
        label(i)->setVisible(shown);
        text(i)->setVisible(shown);
    };
    showPair(4, l.showRoughnessAndSlope);
    showPair(5, l.showRoughnessAndSlope);
    showPair(8, l.showPerimeterOrFroude);
    showPair(10, l.showRadiusAndVelocity);
    showPair(13, l.showRadiusAndVelocity);
    showPair(11, l.showNormalDepthAndCriticalSlope);
    showPair(14, l.showNormalDepthAndCriticalSlope);
    // Only the result boxes are emptied here; the sketch keeps what it shows.
    for (const std::string& name : channelResultBoxes())
        box(name)->clear();
}

void NormalCriticalWindow::Option1_Click()
{
    applyMode(ChannelMode::Parameters);
}

void NormalCriticalWindow::Option2_Click()
{
    applyMode(ChannelMode::CriticalDepth);
}

void NormalCriticalWindow::Option3_Click()
{
    applyMode(ChannelMode::NormalDepth);
}

void NormalCriticalWindow::Command1_Click()
{
    ChannelMode mode;
    // With no mode button checked the click does nothing.
    if (option1_->isChecked())
        mode = ChannelMode::Parameters;
    else if (option2_->isChecked())
        mode = ChannelMode::CriticalDepth;
    else if (option3_->isChecked())
        mode = ChannelMode::NormalDepth;
    else
        return;
    ChannelInputs inputs;
    inputs.dischargeOrDepth = ss(text(1)->text());
    inputs.sideSlope = ss(text(2)->text());
    inputs.bottomWidth = ss(text(3)->text());
    inputs.roughness = ss(text(4)->text());
    inputs.bedSlope = ss(text(5)->text());

    // No result of an earlier case may stand beside this one's message, and a failed
    // case shows none of its own half-done values either.
    clearResults();
    // The discharge goes into the session by reference; in the two modes that take one it stays
    // there, also when the calculation fails.
    const ChannelOutput out = calculateChannel(mode, inputs, session_.state.Discharge);
    // After a failure none of the texts written before it are copied, so the boxes stay empty from
    // clearResults.
    if (!out.failed) {
        for (const BoxText& written : out.boxes)
            box(written.box)->setText(qs(written.text));
        if (out.sketch)
            p1_->setSketch(*out.sketch);
    }
    // The message comes after the boxes are written, whether or not the case failed; an empty one
    // shows nothing.
    if (!out.message.empty())
        messages().inform(out.message);
}

} // namespace torlena
