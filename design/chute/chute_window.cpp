/*
 * The chute design window lays out 27 numbered input boxes, a few buttons and a basin-type grid
 * around a sketch of the chute's longitudinal profile. It also wires the boxes' change and focus
 * handling and shows what the calculation returns. boxes() reads every box into a ChuteBoxes
 * through kBoxFields, and Command3_Click passes that, with the session state and what the window
 * currently shows, to calculateChute. The parts of the outcome are then written back: control
 * section, corrected ramp slope, submergence caption and grid. Edits to the discharge and boxes
 * 6–11 rerun only the control-section preview. The read-only reach count (box 17) changes only
 * through the arrow buttons, and ApplyReachCount greys the controls of reaches it excludes.
 */
#include "design/chute/chute_window.h"

#include "app/checked.h"
#include "app/common_widget.h"
#include "app/numtext.h"
#include "basins/basin_grid_widget.h"
#include "basins/basin_length.h"
#include "basins/basin_sheet_window.h"
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_file.h"
#include "design/chute/chute_sketch_widget.h"
#include "sheets/flow_stability_window.h"
#include "sheets/profile_table_window.h"
#include "sheets/trajectory_window.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace torlena {

namespace {

// The box of each Text number in ChuteBoxes.
const BoxField<ChuteBoxes> kBoxFields[] = {
    {1, &ChuteBoxes::chuteStartElevation},
    {2, &ChuteBoxes::trajectoryStartElevation},
    {3, &ChuteBoxes::reach2StartElevation},
    {4, &ChuteBoxes::outletElevation},
    {5, &ChuteBoxes::discharge},
    {6, &ChuteBoxes::upstreamBottomWidth},
    {7, &ChuteBoxes::upstreamSideSlope},
    {8, &ChuteBoxes::upstreamRoughness},
    {9, &ChuteBoxes::upstreamBedSlope},
    {10, &ChuteBoxes::chuteBottomWidth},
    {11, &ChuteBoxes::chuteSideSlope},
    {12, &ChuteBoxes::chuteRoughness},
    {13, &ChuteBoxes::slopeReach1},
    {14, &ChuteBoxes::slopeReach3},
    {15, &ChuteBoxes::slopeReach2},
    {16, &ChuteBoxes::downstreamBottomWidth},
    {17, &ChuteBoxes::reachCount},
    {18, &ChuteBoxes::downstreamSideSlope},
    {19, &ChuteBoxes::downstreamRoughness},
    {20, &ChuteBoxes::downstreamBedSlope},
    {21, &ChuteBoxes::entryRampSlope},
    {22, &ChuteBoxes::exitRampSlope},
    {23, &ChuteBoxes::basinWidth},
    {24, &ChuteBoxes::basinSideSlope},
    {25, &ChuteBoxes::startStation},
    {26, &ChuteBoxes::submergencePercent},
    {27, &ChuteBoxes::reach3StartElevation},
};

// The controls of each reach beyond the first, greyed while the chute has fewer reaches.
struct ReachGroup {
    // Box numbers of the reach's slope and start elevation: reach 2 uses 15 (slopeReach2) and 3
    // (reach2StartElevation), reach 3 uses 14 and 27.
    int boxes[2];
    // Object names that setReachGroupEnabled looks up with findChild. Each must match a name given
    // in buildSketch (elevation captions, slope letters and indexes) or buildChuteFrame (slope row
    // caption and unit).
    const char* labels[5];
};
const ReachGroup kReach2{{15, 3}, {"Label36", "Label81", "Label82", "Label76", "Label75"}};
const ReachGroup kReach3{{14, 27}, {"Label79", "Label78", "Label80", "Label45", "Label46"}};

// Text colour of a greyed reach's labels; enabled labels take the application palette's ButtonText
// instead.
const QColor kGreyText(128, 128, 128);

// Places a label of the sketch with its top-left corner at (x, y), sized to its text.
QLabel* sketchLabel(QWidget* sketch, const QString& text, int x, int y, const char* name = nullptr,
                    const QString& tip = {})
{
    // adjustSize runs before move so the label's size fits its text and only its top-left corner
    // is fixed by (x, y).
    QLabel* label = makeLabel(sketch, text, name, tip);
    label->adjustSize();
    label->move(x, y);
    return label;
}

// A small index ("1", "2", "w") beside a letter of the sketch.
QLabel* indexLabel(QWidget* sketch, const QString& text, QLabel* letter, const char* name = nullptr)
{
    QLabel* index = makeLabel(sketch, text, name);
    QFont font = index->font();
    // The index is drawn at three quarters of the label font's point size.
    font.setPointSizeF(font.pointSizeF() * 0.75);
    index->setFont(font);
    index->adjustSize();
    // Sets the index just right of the letter, bottom-aligned a few pixels below the letter's
    // bottom, so it reads as a subscript.
    index->move(letter->geometry().right() + 1, letter->geometry().bottom() - index->height() + 3);
    return index;
}

} // namespace

// Fixes the structure, the graph title, the file format and the flags that DesignWindowFrame reads
// for this window.
const DesignWindowDescription kChuteWindowDescription{Structure::Chute,
                                                     "Gráfico Perfil Hidráulico de la Rápida",
                                                     kBasinParametersItem,
                                                     /*copyShortcut*/ nullptr,
                                                     /*fileButtonTips*/ true,
                                                     "de la rápida",
                                                     kChuteFileFormat,
                                                     /*cancelForgetsBasinType*/ true};

ChuteWindow::ChuteWindow(Session& session, QWidget* parent)
    : DesignWindowFrame(session, kChuteWindowDescription, parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Rápida"));

    grid_ = new BasinGridWidget(session, Structure::Chute, body());
    // A chosen basin type is saved with the design; a type too short to build is not
    // chosen, and the user is told why.
    connect(grid_, &BasinGridWidget::rowChosen, this, [this] { designChanged(); });
    // A refused basin type is not chosen; the reason arrives as a signal and is told to the user
    // through the window's messages.
    connect(grid_, &BasinGridWidget::choiceRefused, this, [this](const QString& why) { messages().inform(ss(why)); });
    connect(grid_, &BasinGridWidget::tableMenuEnabled, this, &ChuteWindow::setTableMenuEnabled);

    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(12);
    // Command3 (the calculation) and Command2 share one fixed size and are stacked with 14-pixel
    // gaps.
    for (QPushButton* b : {command3(), command2()}) {
        b->setFixedSize(101, 29);
        buttons->addWidget(b);
        buttons->addSpacing(14);
    }
    buttons->addStretch(1);

    auto* top = new QHBoxLayout;
    // The frames are built before the sketch because the sketch's width comes from the finished
    // lower layout's size hint.
    top->addWidget(buildCanalFrame(), 0, Qt::AlignTop);
    top->addWidget(buildBasinFrame(), 0, Qt::AlignTop);
    top->addSpacing(24);
    top->addLayout(buttons);
    top->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);
    right->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(buildChuteFrame());
    left->addWidget(buildControlSection());
    left->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addLayout(left);
    lower->addLayout(right, 1);

    // The sketch spans the width that the frames and the grid below need, measured
    // once the style has given every control its final metrics.
    ensurePolished();
    QGroupBox* frame2 = titledFrame(body(), QStringLiteral("Ingresar datos:"), "Frame2");
    auto* frame2Layout = new QVBoxLayout(frame2);
    frame2Layout->setContentsMargins(4, 2, 4, 2);
    // The 10 pixels taken off leave room for the group box margins. A hint of 1210 gives 1200
    // pixels, a stretch of 1.2 and a sketch 1200 pixels wide.
    frame2Layout->addWidget(buildSketch(lower->sizeHint().width() - 10));

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(frame2);
    layout->addLayout(lower, 1);

    // Tab order and Form_Load come last because both reach every numbered box, which only exists
    // once all builders have run.
    setupTabOrder();
    Form_Load();
}

QWidget* ChuteWindow::buildSketch(int width)
{
    // The stretch never drops below 1, so a narrow layout still gets the full 1000-unit plan. The
    // sketch has no parent until frame2's layout takes it.
    auto* sketch = new ChuteSketch(std::max(1.0, width / 1000.0), nullptr);
    using S = ChuteSketch;
    // Converts a plan x to pixels. Texts and boxes are placed in pixels, while paintEvent draws in
    // plan units scaled by the stretch.
    const auto X = [sketch](double x) { return sketch->X(x); };
    const auto text = [sketch, &X](const char* caption, double x, int y, const char* name = nullptr,
                                   const QString& tip = {}) {
        return sketchLabel(sketch, QString::fromUtf8(caption), X(x), y, name, tip);
    };

    // Discharge, station and submergence.
    sketchRow(sketch, text_.make(5, sketch), {X(95), 6}, QStringLiteral("Caudal (Q):"),
              QStringLiteral("Caudal de diseño"), QStringLiteral("m³/s"));
    sketchRow(sketch, text_.make(25, sketch), {X(95), 32}, QStringLiteral("Progresiva(m):"),
              QStringLiteral("Progresiva de inicio del canal de la rápida"));
    box(25)->setToolTip(QStringLiteral("Progresiva de inicio del canal de la rápida"));
    // Left edge of the sketch's right-hand column (plan x 640). k, its submergence caption and the
    // energy-level legends line up under it.
    const int kX = X(640);
    sketchRow(sketch, text_.make(26, sketch), {kX, 6}, QStringLiteral("k="),
              QStringLiteral("% ahogamiento, asegura un resalto sumergido"), QStringLiteral("% de ahogamiento del resalto"));
    box(26)->setText(QStringLiteral("10"));
    // Stays empty until a calculation returns a submergence caption; clearShownResults empties it
    // again.
    label35_ = makeLabel(sketch, QString(), "Label35",
                         QStringLiteral("% ahogamiento que iguala los niveles de agua a la salida"));
    label35_->move(kX, 34);
    label35_->adjustSize();
    sketchLabel(sketch, QStringLiteral("E2: Nivel de energía al final de resalto"), kX, 58);
    sketchLabel(sketch, QStringLiteral("Ew: Nivel de energía aguas abajo"), kX, 74);

    // The elevations, each with a leader to its point of the profile.
    struct Elevation {
        int number;
        const char* caption;
        const char* tip;
        const char* unit;
        const char* labelName;
        QPointF point;
    };
    // Listed top-down; each row sits 28 pixels below the previous one, from y 152 (152, 180, 208,
    // 236).
    const Elevation elevations[] = {
        {1, "Elev. inicio de la rápida:", "Elevación de inicio del canal de la rápida", "m", nullptr, S::kChuteStart},
        {3, "Elev. inicio 2do tramo(m):", "Elevación de inicio del 2do tramo", "", "Label36", S::kReach2Start},
        {27, "Elev. inicio 3er tramo(m):", "Elevación de inicio del 3er tramo", "", "Label80", S::kReach3Start},
        {2, "Elev. inicio de trayectoria(m):", "Elevación de inicio de la trayectoria", "", nullptr,
         S::kTrajectoryStart},
    };
    int y = 152;
    for (const Elevation& e : elevations) {
        QLineEdit* b = text_.make(e.number, sketch);
        sketchRow(sketch, b, {X(180), y}, QString::fromUtf8(e.caption), QString::fromUtf8(e.tip),
                  QString::fromUtf8(e.unit), e.labelName);
        // A leader starts 18 pixels past the box when a unit label follows it, to clear that
        // label, and 3 pixels past it otherwise.
        const int from = b->geometry().right() + (*e.unit ? 18 : 3);
        // The start is stored in plan units because paintEvent scales x by the stretch. With
        // stretch 1.2, pixel 300 becomes plan 250; y is unscaled.
        sketch->leaders.push_back({QPointF(sketch->planX(from), b->geometry().center().y()), e.point});
        y += 28;
    }
    QLineEdit* outlet = text_.make(4, sketch);
    // X(1000) is the sketch's width, so the outlet box keeps an 8-pixel margin at the right edge
    // whatever its own width.
    sketchRow(sketch, outlet, {X(1000) - outlet->width() - 8, 104}, QStringLiteral("Elev. Salida(m):"),
              QStringLiteral("Elevación del canal de salida aguas abajo"));
    sketch->leaders.push_back(
        {QPointF(sketch->planX(outlet->geometry().left() + 8), outlet->geometry().bottom() + 1), S::kOutlet});

    // Names of the parts, from upstream to downstream.
    text("Aguas Arriba", 22, 106);
    text("Transición", 124, 106);
    text("entrada -", 124, 120);
    text("Sección", 196, 38);
    text("control", 196, 52);
    text("Δh", 166, 80, nullptr, QStringLiteral("Sobre elevación"));
    text("Canal de la rápida", 300, 116);
    text("Trayectoria", 664, 166);
    text("Poza/Tanque", 772, 260);
    text("Trans. salida", 920, 236);
    text("Aguas Abajo", 926, 252);

    // Slope marks of the reaches; those of reaches 2 and 3 grey with their reach.
    struct SlopeMark {
        const char* index;
        const char* letterName;
        const char* indexName;
        QPointF at;
    };
    const SlopeMark slopes[] = {
        {"1", nullptr, nullptr, {318, 78}},
        {"2", "Label82", "Label81", {484, 120}},
        {"3", "Label46", "Label45", {604, 148}},
    };
    // The letters and indexes of slopes 2 and 3 get names so setReachGroupEnabled can grey them
    // with their reach.
    for (const SlopeMark& m : slopes)
        indexLabel(sketch, QLatin1String(m.index), text("S", m.at.x(), int(m.at.y()), m.letterName), m.indexName);

    // Depths and energy levels of the jump.
    indexLabel(sketch, QStringLiteral("1"), text("Y", S::rampFoot().x() + 10, 232));
    indexLabel(sketch, QStringLiteral("2"), text("Y", 839, 208));
    text("h", 866, 236);
    indexLabel(sketch, QStringLiteral("w"), text("Y", 958, 204));
    indexLabel(sketch, QStringLiteral("2"), text("E", 770, 174));
    text("Ew", 958, 142);
    indexLabel(sketch, QStringLiteral("2"), text("k% . E", 900, 163));

    // Ramp slopes: "1" for the rise, the box with "Talud" for the run.
    text("1", 690, 268);
    sketchRow(sketch, text_.make(21, sketch), {X(700), 296}, QStringLiteral("Talud"),
              QStringLiteral("Talud de rampa de ingreso"));
    // The entry ramp defaults to 2 and the exit ramp to 1.5. nuevo leaves both as they are.
    box(21)->setText(QStringLiteral("2"));
    text("1", 922, 266);
    sketchRow(sketch, text_.make(22, sketch), {X(880), 296}, QStringLiteral("Talud"),
              QStringLiteral("Talud de rampa de salida"));
    box(22)->setText(QStringLiteral("1.5"));
    setUpRampSlopeBoxes(box(21), box(22));
    return sketch;
}

QGroupBox* ChuteWindow::buildChuteFrame()
{
    QGroupBox* frame = titledFrame(body(), QStringLiteral("Ingresar datos canal de la rápida:"), "Frame3");
    QGridLayout* grid = inputGrid(frame);

    // Number of reaches: a read-only box and the arrows beside it.
    grid->addWidget(makeLabel(frame, QStringLiteral("Número de tramos:"), nullptr,
                              QStringLiteral("Número de tramos con diferente pendiente")),
                    0, 0);
    // Read-only: only UpDown1_UpClick writes this box, so the count stays a whole number from 1 to
    // 3 unless a file sets it.
    QLineEdit* count = text_.make(17, frame);
    count->setReadOnly(true);
    count->setText(QStringLiteral("1"));
    count->setToolTip(QStringLiteral("Número de tramo(s) del canal de la rápida"));
    grid->addWidget(count, 0, 1);
    auto* upDown = new QWidget(frame);
    upDown->setObjectName(QStringLiteral("UpDown1"));
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    upArrow_ = new QToolButton(upDown);
    upArrow_->setObjectName(QStringLiteral("UpDown1Up"));
    upArrow_->setArrowType(Qt::UpArrow);
    downArrow_ = new QToolButton(upDown);
    downArrow_->setObjectName(QStringLiteral("UpDown1Down"));
    downArrow_->setArrowType(Qt::DownArrow);
    // Each arrow is half the count box's height, so the pair stacks to the box's height beside it.
    const int half = count->sizeHint().height() / 2;
    for (QToolButton* arrow : {upArrow_, downArrow_}) {
        arrow->setFixedSize(18, half);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Auto-repeat steps the count while an arrow is held; the clamps below stop it at 1 and 3.
        arrow->setAutoRepeat(true);
        arrows->addWidget(arrow);
    }
    connect(upArrow_, &QToolButton::clicked, this, [this] {
        // Clamped before the shared writer runs. At 3, another up click writes 3 again and changes
        // nothing.
        upDownValue_ = std::min(upDownValue_ + 1, 3);
        UpDown1_UpClick();
    });
    connect(downArrow_, &QToolButton::clicked, this, [this] {
        upDownValue_ = std::max(upDownValue_ - 1, 1);
        UpDown1_DownClick();
    });
    grid->addWidget(upDown, 0, 2, Qt::AlignLeft);

    struct Row {
        int number;
        const char* caption;
        const char* tip;
        const char* unit;
        const char* labelName;
        const char* unitName;
    };
    // Grid rows 1 to 6 in reading order. Box 15 (S2) comes before box 14 (S3), so screen order
    // does not follow box numbers. The named labels and units are the ones greyed with their
    // reach.
    const Row rows[] = {
        {10, "Ancho de basel(b):", "Ancho de fondo del canal de la rápida", "m", nullptr, nullptr},
        {11, "Talud(Z):", "Talud lateral del canal, zH:1V", "m/m", nullptr, nullptr},
        {12, "Rugosidad(n):", "n Manning del canal de la rápida", "", nullptr, nullptr},
        {13, "Pendiente tramo 1(S1):", "Pendiente (1er tramo) el canal de la rápida", "m/m", nullptr, nullptr},
        {15, "Pendiente tramo 2(S2):", "Pendiente del 2do tramo del canal de la rápida", "m/m", "Label76", "Label75"},
        {14, "Pendiente tramo 3(S3):", "Pendiente del 3er tramo del canal de la rápida", "m/m", "Label79", "Label78"},
    };
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(makeLabel(frame, QString::fromUtf8(row.caption), row.labelName, QString::fromUtf8(row.tip)),
                        r, 0);
        grid->addWidget(text_.make(row.number, frame), r, 1);
        if (*row.unit)
            grid->addWidget(makeLabel(frame, QString::fromUtf8(row.unit), row.unitName), r, 2);
        ++r;
    }
    // The suggested chute width beside its box.
    command1_ = widthButton(frame, "Command1", QStringLiteral("b=0.765*Q^0.4, Ecuación Dadenkov"),
                            box(10)->sizeHint().height());
    connect(command1_, &QPushButton::clicked, this, &ChuteWindow::Command1_Click);
    grid->addWidget(command1_, 1, 3);
    // The empty stretching column 4 keeps the labels, boxes and units packed to the left.
    grid->setColumnStretch(4, 1);
    return frame;
}

QGroupBox* ChuteWindow::buildCanalFrame()
{
    QGroupBox* frame = torlena::buildCanalFrame(body(), text_, QStringLiteral("Pendiente(S):"),
                                                QStringLiteral("Pendiente del canal aguas arriba"));
    // Box 20 is the downstream bed slope in kBoxFields, so it gets its own tip beside the upstream
    // one passed to the shared builder.
    box(20)->setToolTip(QStringLiteral("Pendiente del canal aguas abajo"));
    return frame;
}

QGroupBox* ChuteWindow::buildBasinFrame()
{
    QGroupBox* frame = titledFrame(body(), QStringLiteral("Ingresar datos de la poza de disipación:"), "Frame6");
    QGridLayout* grid = inputGrid(frame);
    grid->addWidget(makeLabel(frame, QStringLiteral("Ancho Tanque(B):"), nullptr,
                              QStringLiteral("Ancho de la Poza ó Tanque")),
                    0, 0);
    grid->addWidget(text_.make(23, frame), 0, 1);
    grid->addWidget(makeLabel(frame, QStringLiteral("m")), 0, 2);
    // The suggested width fills box 23 and is placed on that box's row.
    command6_ = widthButton(frame, "Command6", QStringLiteral("B=(18.78 * Sqr(Q)) / (10.11 + Q)"),
                            box(23)->sizeHint().height());
    connect(command6_, &QPushButton::clicked, this, &ChuteWindow::Command6_Click);
    grid->addWidget(command6_, 0, 3);
    grid->addWidget(makeLabel(frame, QStringLiteral("Talud(Z):"), nullptr,
                              QStringLiteral("Talud lateral de la pozal, zH:1V")),
                    1, 0);
    grid->addWidget(text_.make(24, frame), 1, 1);
    return frame;
}

QWidget* ChuteWindow::buildControlSection()
{
    const ControlSection section = torlena::buildControlSection(body(), "Label27");
    section.caption->setToolTip(QStringLiteral("Sobre elevación en la sección de control"));
    section.label41->setContentsMargins(14, 0, 4, 0);
    // The control-section widgets are kept so shownControlSection and showControlSection can read
    // and rewrite them.
    frame1_ = section.frame1;
    label27_ = section.rise;
    label41_ = section.label41;
    return section.area;
}

void ChuteWindow::setupTabOrder()
{
    // Each frame top-down, the frames in reading order: the sketch's left column (the
    // discharge, the station, the elevations down the chute) and its right one (k, the
    // outlet, the ramps); then the chute channel, the canals (upstream, then downstream),
    // the basin and the buttons beside it.
    chainTabOrder({box(5),   box(25),   box(1),   box(3),     box(27),    box(2),  box(26), box(4),  box(21),
                   box(22),  box(17),   box(10),  command1_,  box(11),    box(12), box(13), box(15), box(14),
                   box(6),   box(7),    box(8),   box(9),     box(16),    box(18), box(19), box(20), box(23),
                   command6_, box(24), command3(), command2()});
}

void ChuteWindow::Form_Load()
{
    // Change handling: the discharge has its own; the canal and chute-channel boxes run the preview.
    connect(box(5), &QLineEdit::textChanged, this, &ChuteWindow::Text5_Change);
    // Each keystroke in boxes 6–11 reruns the control-section preview; the discharge goes through
    // Text5_Change instead.
    for (int number : {6, 7, 8, 9, 10, 11})
        connect(box(number), &QLineEdit::textChanged, this, &ChuteWindow::updateControlSection);
    // Every box but the reach count selects its text on focus; three also show a width hint.
    for (int number : {10, 23, 24})
        box(number)->installEventFilter(this);
    for (int number = 1; number <= 27; ++number) {
        // Box 17 is read-only and is left out of select-on-focus.
        if (number != 17)
            selectAllOnFocus(box(number));
    }
    // The calculation reads every box, the reach count included.
    QList<QLineEdit*> inputs;
    for (int number = 1; number <= 27; ++number)
        inputs << box(number);
    watchInputs(inputs);

    // This first fit happens before the window is shown; showEvent fits once more when the layouts
    // have settled.
    fitAndCentre();
    // A new window starts with one reach, matching the "1" in box 17.
    setReachGroupEnabled(2, false);
    setReachGroupEnabled(3, false);
    session().state.file.IsUntitled = true;
    greyResultMenus();
    // Caption that the shared basin design parameters use for freeboard in a sloping channel.
    session().basinDesignParameters.slopingChannelFreeboardCaption = "En canal rápida:";
    // The basin type belongs to this window: none is chosen yet.
    session().state.basin.Type.grid.reset();
    // Every design window opens in its discharge, the box a design starts from.
    box(5)->setFocus();
}

void ChuteWindow::showEvent(QShowEvent* event)
{
    // The layouts settle their sizes only when the window is first shown.
    if (!fitted_) {
        // The flag limits this re-fit to the first show, so later shows keep any size or position
        // the user gave.
        fitted_ = true;
        fitAndCentre();
    }
    DesignWindowFrame::showEvent(event);
}

ChuteBoxes ChuteWindow::boxes() const
{
    // kBoxFields is the only link between box numbers and ChuteBoxes fields, for reading and
    // writing alike.
    return text_.read(kBoxFields);
}

void ChuteWindow::setBoxes(const ChuteBoxes& boxes)
{
    text_.write(boxes, kBoxFields);
}

void ChuteWindow::nuevo()
{
    const OwnBoxWrites own(*this);
    // Every box is emptied except 17 (reset below) and the ramp slopes 21 and 22, which keep their
    // values.
    for (int number : {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 16, 18, 19, 20, 23, 24, 1, 3, 27, 2, 4, 25, 26})
        box(number)->setText(QString());
    box(17)->setText(QStringLiteral("1"));
    // The session's reach count is reset to the box's new value of 1.
    session().state.chute.ReachCount = toInt16(Val(ss(box(17)->text())));
    // Greys the reach 2 and 3 controls to match the single reach.
    ApplyReachCount();
    grid_->clearVerdicts();
    setWindowTitle(QStringLiteral("Rápida"));
    greyResultMenus();
    session().state.file.IsUntitled = true;
    label41_->setText(QString());
    frame1_->setVisible(true);
    // The basin type belongs to this window: a new design has none chosen.
    session().state.basin.Type.grid.reset();
}

void ChuteWindow::clearShownResults()
{
    grid_->clearVerdicts();
    label35_->clear();
}

void ChuteWindow::Command3_Click()
{
    // Result menus are greyed first, so a calculation that stops early leaves them disabled.
    greyResultMenus();
    // No verdict, highlight or submergence of an earlier design may stand beside this
    // calculation's message.
    clearShownResults();
    const OwnBoxWrites own(*this);
    // The shown control section and grid are captured before the calculation and passed with it.
    const ChuteShown shown{shownControlSection(), grid_->contents()};
    const ChuteOutcome outcome = calculateChute(boxes(), session().basinDesignParameters, session().state, messages(), shown);
    showControlSection(outcome.controlSection);
    // Text21 has no change handling: the corrected slope only waits for the next calculation.
    if (outcome.correctedEntryRampSlope)
        box(21)->setText(qs(*outcome.correctedEntryRampSlope));
    if (outcome.submergenceCaption) {
        label35_->setText(qs(*outcome.submergenceCaption));
        label35_->adjustSize();
    }
    if (outcome.grid)
        grid_->show(*outcome.grid);
    // The chosen type is highlighted and the design at basin width kept only for a completed
    // calculation. Menus are enabled on their own flag.
    if (outcome.completed()) {
        grid_->highlightChosenType(session().state.basin.Type.grid);
        session().designAtBasinWidth = chuteAtBasinWidth(boxes(), session().basinDesignParameters, shown);
    }
    if (outcome.resultMenusEnabled)
        calculationCompleted();
}

void ChuteWindow::OpenDesignFile()
{
    DesignState& state = session().state;
    // The whole file is read and checked first; on any failure nothing has changed.
    const std::optional<ChuteDesign> design =
        openChuteDesignFile(fileChooser(), messages(), fileSlot(), state.file, designFileFormats());
    if (!design)
        return;
    // The design is the file's from here on, however its recalculation ends.
    const SettleOnExit settle(*this);
    // Starts from the current boxes so applyChuteDesign can fill them from the file before they
    // are written back in one call.
    ChuteBoxes read = boxes();
    applyChuteDesign(*design, read, session().basinDesignParameters, state.basin, state.chute);
    showFileCaption();
    setBoxes(read);
    // The design belongs to the file from here on, even when a step below fails.
    try {
        // The reach controls are set from the file's count before the calculation reads the boxes.
        ApplyReachCount();
        Command3_Click();
        // A failed recalculation leaves the window as that failure does.
        if (!resultMenusEnabled())
            return;
        // These steps run only after a recalculation that enabled the result menus.
        grid_->highlightRow(gridRowOf(state.basin.Type.grid));
        applyBasinLengthRule(state.basin, state.jump, session().basinDesignParameters, state.basin.Type.grid);
    } catch (const CalcError& failure) {
        messages().warn(failure.what());
    }
}

bool ChuteWindow::writeDesignFile(bool saveAs)
{
    // The same arguments serve both saves; only the function chosen differs.
    const auto save = saveAs ? saveChuteDesignFileAs : saveChuteDesignFile;
    return save(fileChooser(), messages(), fileSlot(), session().state.file, session().state.basin, boxes(),
                session().basinDesignParameters);
}

void ChuteWindow::mntabla_Click()
{
    // The sheet's basin width is set in the session state before the type sheet is chosen and
    // shown.
    setSheetBasinWidth(session().state.basin, Structure::Chute);
    showBasinTypeSheet(session(), basinTypeSheetToShow(session().state.basin, Structure::Chute), this);
}

void ChuteWindow::mntperfil_Click()
{
    showProfileTable(session());
}

void ChuteWindow::mntrayectoria_Click()
{
    showTrajectory(session());
}

void ChuteWindow::mnformondas_Click()
{
    showFlowStability(session());
}

void ChuteWindow::setReachGroupEnabled(int reach, bool enabled)
{
    // Any reach other than 2 selects reach 3's controls.
    const ReachGroup& group = reach == 2 ? kReach2 : kReach3;
    for (int number : group.boxes)
        box(number)->setEnabled(enabled);
    // Enabled labels return to the application palette's ButtonText colour, not to a colour stored
    // earlier.
    const QColor colour = enabled ? QApplication::palette().color(QPalette::ButtonText) : kGreyText;
    for (const char* name : group.labels) {
        QLabel* label = findChild<QLabel*>(QLatin1String(name));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void ChuteWindow::ApplyReachCount()
{
    // The count shown: chute.ReachCount stays the calculated design's until the next calculation.
    switch (toInt16(Val(ss(box(17)->text())))) {
    case 1:
        setReachGroupEnabled(2, false);
        setReachGroupEnabled(3, false);
        break;
    case 2:
        setReachGroupEnabled(3, false);
        setReachGroupEnabled(2, true);
        break;
    case 3:
        setReachGroupEnabled(3, true);
        setReachGroupEnabled(2, true);
        break;
    default:
        break;
    }
}

void ChuteWindow::UpDown1_UpClick()
{
    // Writes the already-clamped upDownValue_ for both arrows, then greys the reaches to match.
    box(17)->setText(QString::number(upDownValue_));
    ApplyReachCount();
}

void ChuteWindow::UpDown1_DownClick()
{
    // The down arrow has already lowered and clamped upDownValue_, so writing it is all that
    // remains.
    UpDown1_UpClick();
}

ControlSectionView ChuteWindow::shownControlSection() const
{
    ControlSectionView view;
    view.status = ss(statusText());
    view.riseText = ss(label27_->text());
    // isHidden reflects an explicit hide, so this reads correctly even before the window is first
    // shown.
    view.controlSectionShown = !frame1_->isHidden();
    view.supercriticalWarning = ss(label41_->text());
    return view;
}

void ChuteWindow::showControlSection(const ControlSectionView& view)
{
    setStatusText(qs(view.status));
    label27_->setText(qs(view.riseText));
    frame1_->setVisible(view.controlSectionShown);
    label41_->setText(qs(view.supercriticalWarning));
}

void ChuteWindow::updateControlSection()
{
    DesignState& s = previewState();
    // The shared preview receives the view as currently shown along with the preview state, and
    // its result replaces what is displayed.
    showControlSection(
        torlena::updateControlSection(boxes(), s.Discharge, s.upstream, s.control, shownControlSection()));
}

void ChuteWindow::Text5_Change()
{
    DesignState& s = previewState();
    showControlSection(dischargeChanged(boxes(), s.Discharge, s.upstream, s.control, shownControlSection()));
}

void ChuteWindow::Command1_Click()
{
    // The status text and the width are applied independently; either may be absent.
    const SuggestedChuteWidth width = suggestChuteWidth(boxes(), previewState().Discharge);
    if (width.status)
        setStatusText(qs(*width.status));
    if (width.chuteBottomWidth)
        box(10)->setText(qs(*width.chuteBottomWidth));
}

void ChuteWindow::Command6_Click()
{
    const auto width = suggestBasinWidth(boxes(), previewState().Discharge);
    // Without a suggestion, box 23 and the status text stay as they were.
    if (!width)
        return;
    box(23)->setText(qs(*width));
    // The width the next calculation's own check would refuse is said at once.
    const ChuteShown shown{shownControlSection(), grid_->contents()};
    // The note, when there is one, replaces the status text right after the suggested width is
    // written.
    if (const auto note = suggestedBasinWidthNote(boxes(), session().basinDesignParameters, shown, session().state))
        setStatusText(qs(*note));
}

void ChuteWindow::applyHint(const std::optional<std::string>& hint)
{
    if (hint)
        setStatusText(qs(*hint));
}

void ChuteWindow::Text10_GotFocus()
{
    applyHint(chuteWidthHint(boxes(), previewState().Discharge));
}

void ChuteWindow::Text23_GotFocus()
{
    // Boxes 23 and 24 show the same basin-width hint.
    applyHint(basinWidthHint(boxes(), previewState().Discharge));
}

void ChuteWindow::Text24_GotFocus()
{
    applyHint(basinWidthHint(boxes(), previewState().Discharge));
}

bool ChuteWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == box(10))
            Text10_GotFocus();
        else if (watched == box(23))
            Text23_GotFocus();
        else if (watched == box(24))
            Text24_GotFocus();
    }
    // Focus events are passed on, not consumed, so the box still takes focus and selects its text.
    return DesignWindowFrame::eventFilter(watched, event);
}

} // namespace torlena
