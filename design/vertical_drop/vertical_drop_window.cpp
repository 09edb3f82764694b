#include "design/vertical_drop/vertical_drop_window.h"

#include "basins/basin_type.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_file.h"
#include "design/vertical_drop/vertical_drop_sketch_widget.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace torlena {

namespace {

const char* const kCaption = "Caída Vertical";

// The box of each Text number in VerticalDropBoxes.
const BoxField<VerticalDropBoxes> kBoxFields[] = {
    {2, &VerticalDropBoxes::dropStartElevation},
    {4, &VerticalDropBoxes::outletElevation},
    {5, &VerticalDropBoxes::discharge},
    {6, &VerticalDropBoxes::upstreamBottomWidth},
    {7, &VerticalDropBoxes::upstreamSideSlope},
    {8, &VerticalDropBoxes::upstreamRoughness},
    {9, &VerticalDropBoxes::upstreamBedSlope},
    {16, &VerticalDropBoxes::downstreamBottomWidth},
    {18, &VerticalDropBoxes::downstreamSideSlope},
    {19, &VerticalDropBoxes::downstreamRoughness},
    {20, &VerticalDropBoxes::downstreamBedSlope},
    {22, &VerticalDropBoxes::exitRampSlope},
    {23, &VerticalDropBoxes::basinWidth},
    {25, &VerticalDropBoxes::startStation},
};

// A pool's option button: its caption and its place among the options, top down; the
// button is named "Option" with its place counted from 1.
struct PoolOptionButton {
    const char* caption;
    int place;
};

constexpr PoolOptionButton poolOptionButton(PoolBasin pool)
{
    switch (pool) {
    case PoolBasin::Plain: return {"Caída Vertical Sin Obstáculos", 0};
    case PoolBasin::FloorBlocks: break;
    }
    return {"Caída Vertical Con Obstáculos", 1};
}

constexpr int poolsPlacedAt(int place)
{
    int pools = 0;
    for (PoolBasin pool : kPoolBasins)
        if (poolOptionButton(pool).place == place)
            ++pools;
    return pools;
}

constexpr bool poolOptionsPlacedOnce()
{
    for (int place = 0; place < kPoolBasinTypes; ++place)
        if (poolsPlacedAt(place) != 1)
            return false;
    return true;
}
static_assert(poolOptionsPlacedOnce(), "each pool's option has a place of its own");

// The pool whose option stands at `place`.
PoolBasin poolOptionAt(int place)
{
    for (PoolBasin pool : kPoolBasins)
        if (poolOptionButton(pool).place == place)
            return pool;
    return kPoolBasins[0]; // not reached: every place holds one
}

} // namespace

const DesignWindowDescription kVerticalDropWindowDescription{Structure::VerticalDrop,
                                                            kDropDrawingMenuCaption,
                                                            kPoolParametersItem,
                                                            /*copyShortcut*/ nullptr,
                                                            /*fileButtonTips*/ false,
                                                            "de la caída vertical",
                                                            kVerticalDropFileFormat,
                                                            /*cancelForgetsBasinType*/ false};

VerticalDropWindow::VerticalDropWindow(Session& session, QWidget* parent)
    : DesignWindowFrame(session, kVerticalDropWindowDescription, parent)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QString::fromUtf8(kCaption));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {command3(), command2()}) {
        b->setFixedSize(101, 29);
        buttons->addWidget(b);
    }
    buttons->setSpacing(30);
    buttons->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(buildBasinFrame());
    right->addWidget(buildControlSection());
    right->addStretch(1);
    right->addLayout(buttons);

    auto* lower = new QHBoxLayout;
    lower->addWidget(buildCanalFrame(), 0, Qt::AlignTop);
    lower->addLayout(right, 1);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 4, 8, 6);
    layout->addWidget(buildDataFrame());
    layout->addLayout(lower, 1);

    setupTabOrder();
    Form_Load();
}

QGroupBox* VerticalDropWindow::buildDataFrame()
{
    QGroupBox* frame = titledFrame(body(), QStringLiteral("Ingresar datos:"), "Frame2");
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(4, 2, 4, 2);
    sketch_ = new VerticalDropSketchWidget(frame);
    frameLayout->addWidget(sketch_);
    QWidget* sketch = sketch_;

    // Discharge and station.
    sketchRow(sketch, text_.make(5, sketch), {95, 6}, QStringLiteral("Caudal (Q):"),
              QStringLiteral("Caudal de diseño"), QStringLiteral("m³/s"));
    sketchRow(sketch, text_.make(25, sketch), {95, 32}, QStringLiteral("Progresiva(m):"),
              QStringLiteral("Progresiva de inicio de la caída"));
    box(25)->setToolTip(QStringLiteral("Progresiva de inicio de la caída"));

    // The basin options, top down.
    for (int place = 0; place < kPoolBasinTypes; ++place) {
        const PoolBasin pool = poolOptionAt(place);
        QRadioButton* option = new QRadioButton(QString::fromUtf8(poolOptionButton(pool).caption), sketch);
        option->setObjectName(QStringLiteral("Option%1").arg(place + 1));
        option->adjustSize();
        option->move(470, 4 + 22 * place);
        connect(option, &QRadioButton::clicked, this, [this, pool] { PoolOption_Click(pool); });
        poolOptions_[static_cast<size_t>(place)] = option;
    }
    poolOption(PoolBasin::Plain)->setChecked(true);

    // The elevations, each with a leader to its point of the profile.
    QLineEdit* start = text_.make(2, sketch);
    sketchRow(sketch, start, {150, 194}, QStringLiteral("Elev. Inicio de Caída(m):"),
              QStringLiteral("Elevación de inicio de la caída"));
    start->setToolTip(QStringLiteral("Cota de inicio de la caída"));
    sketch_->addLeader(QPointF(start->geometry().right() + 3, start->geometry().center().y()),
                       VerticalDropSketchWidget::dropStart());
    QLineEdit* outlet = text_.make(4, sketch);
    sketchRow(sketch, outlet, {sketch->width() - outlet->width() - 14, 140}, QStringLiteral("Elev. Salida(m):"),
              QStringLiteral("Elevación del canal de salida"));
    outlet->setToolTip(QStringLiteral("Cota de salida aguas abajo"));
    sketch_->addLeader(QPointF(outlet->geometry().left() + 8, outlet->geometry().bottom() + 1),
                       VerticalDropSketchWidget::outlet());

    // Exit ramp: the slope box along the run of the slope triangle.
    QLineEdit* ramp = text_.make(22, sketch);
    const QPointF run = VerticalDropSketchWidget::exitRampRun();
    setUpRampSlopeBoxes(nullptr, ramp);
    ramp->move(static_cast<int>(run.x()), static_cast<int>(run.y()) + 5);
    ramp->setText(QStringLiteral("0"));
    ramp->setToolTip(QStringLiteral("Talud en la rampa de salida"));
    QLabel* talud = makeLabel(sketch, QStringLiteral("Talud"), nullptr, QStringLiteral("Talud de rampa de salida"));
    talud->adjustSize();
    talud->move(ramp->geometry().right() + 5, ramp->y() + (ramp->height() - talud->height()) / 2);
    return frame;
}

QGroupBox* VerticalDropWindow::buildCanalFrame()
{
    return torlena::buildCanalFrame(body(), text_, QStringLiteral("Pendiente(S):"));
}

QGroupBox* VerticalDropWindow::buildBasinFrame()
{
    QGroupBox* frame = titledFrame(body(), QStringLiteral("Ingresar datos de la poza de disipación:"), "Frame6");
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(4);
    row->addWidget(makeLabel(frame, QStringLiteral("Ancho poza(B):")));
    QLineEdit* width = text_.make(23, frame);
    width->setToolTip(QStringLiteral("Ancho de Poza o Tanque"));
    row->addWidget(width);
    row->addWidget(makeLabel(frame, QStringLiteral("m")));
    command6_ = widthButton(frame, "Command6", QString(), width->sizeHint().height());
    connect(command6_, &QPushButton::clicked, this, &VerticalDropWindow::Command6_Click);
    row->addSpacing(6);
    row->addWidget(command6_);
    row->addStretch(1);
    return frame;
}

QWidget* VerticalDropWindow::buildControlSection()
{
    const ControlSection section = torlena::buildControlSection(body(), "Label48");
    section.caption->setToolTip(QStringLiteral("Sobre elevación en sección de control"));
    section.label41->setAlignment(Qt::AlignCenter);
    section.label41->setContentsMargins(10, 0, 10, 0);
    frame1_ = section.frame1;
    label48_ = section.rise;
    label41_ = section.label41;
    return section.area;
}

void VerticalDropWindow::setupTabOrder()
{
    // Each frame top-down, the frames in reading order: the sketch's left column (the
    // discharge, the station, the top of the drop) and its right one (the basin options,
    // the outlet, the exit ramp); then the canals (upstream, then downstream), the pool and
    // the buttons below it.
    std::vector<QWidget*> order{box(5), box(25), box(2)};
    order.insert(order.end(), poolOptions_.begin(), poolOptions_.end());
    tabStopsAtCheckedOption({poolOptions_.begin(), poolOptions_.end()});
    order.insert(order.end(), {box(4), box(22), box(6), box(7), box(8), box(9), box(16), box(18), box(19), box(20),
                               box(23), command6_, command3(), command2()});
    chainTabOrder(order);
}

void VerticalDropWindow::Form_Load()
{
    // Change handling: the discharge has its own; the canal boxes and the width run the preview.
    connect(box(5), &QLineEdit::textChanged, this, &VerticalDropWindow::Text5_Change);
    for (int number : {6, 7, 8, 9, 23})
        connect(box(number), &QLineEdit::textChanged, this, &VerticalDropWindow::updateControlSection);
    QList<QLineEdit*> inputs;
    for (const BoxField<VerticalDropBoxes>& f : kBoxFields) {
        selectAllOnFocus(box(f.number));
        inputs << box(f.number);
    }
    watchInputs(inputs);
    // The basin option is read by the calculation too; a click on the option already
    // chosen changes nothing.
    for (QRadioButton* option : poolOptions_)
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                inputsChanged();
        });
    box(23)->installEventFilter(this);

    fitAndCentre();
    session().state.file.IsUntitled = true;
    greyResultMenus();
    // The basin type is the option shown (without obstacles).
    session().state.basin.Type.pool = PoolBasin::Plain;
    // Aeration by lateral contraction, its option shown selected in Form25, so that
    // the window, the calculation and the drawing agree.
    session().verticalDropParameters.disablePipeControls();
    session().verticalDropParameters.selectContraction();
    session().state.verticalDrop.AerationMode = Aeration::LateralContraction;
    session().state.verticalDrop.VentPipeDiameterText = session().verticalDropParameters.ventPipeDiameter;
    box(5)->setFocus();
}

VerticalDropBoxes VerticalDropWindow::boxes() const
{
    VerticalDropBoxes result = text_.read(kBoxFields);
    for (PoolBasin pool : kPoolBasins)
        if (poolOption(pool)->isChecked())
            result.pool = pool;
    return result;
}

void VerticalDropWindow::setTexts(const VerticalDropBoxes& boxes)
{
    text_.write(boxes, kBoxFields);
}

void VerticalDropWindow::setBoxes(const VerticalDropBoxes& boxes)
{
    setTexts(boxes);
    if (!poolOption(boxes.pool)->isChecked())
        selectBasinOption(boxes.pool);
}

QRadioButton* VerticalDropWindow::poolOption(PoolBasin pool) const
{
    return poolOptions_.at(static_cast<size_t>(poolOptionButton(pool).place));
}

// As a click on the pool's option.
void VerticalDropWindow::selectBasinOption(PoolBasin pool)
{
    poolOption(pool)->setChecked(true);
    PoolOption_Click(pool);
}

void VerticalDropWindow::nuevo()
{
    const OwnBoxWrites own(*this);
    for (int number : {5, 25, 2, 4, 22, 6, 7, 8, 9, 16, 18, 19, 20, 23})
        box(number)->setText(QString());
    setWindowTitle(QString::fromUtf8(kCaption));
    greyResultMenus();
    session().state.file.IsUntitled = true;
    label41_->setText(QString());
    frame1_->setVisible(true);
}

// The options change the sketch only: the design's pool stays the calculated one's
// until the next calculation takes the option shown.
void VerticalDropWindow::PoolOption_Click(PoolBasin pool)
{
    sketch_->showBasinWithBlocks(hasFloorBlocks(pool));
}

void VerticalDropWindow::Command3_Click()
{
    greyResultMenus();
    const vertical::CalculationOutcome outcome =
        vertical::CalculateVerticalDrop(boxes(), session().verticalDropParameters, session().state, messages());
    if (outcome.statusPanel1)
        setStatusText(qs(*outcome.statusPanel1));
    if (outcome.resultMenusEnabled)
        calculationCompleted();
}

void VerticalDropWindow::OpenDesignFile()
{
    DesignState& state = session().state;
    const auto design = openVerticalDropDesignFile(fileChooser(), messages(), fileSlot(), state.file, designFileFormats());
    if (!design)
        return;
    // The design is the file's from here on, however its recalculation ends.
    const SettleOnExit settle(*this);
    // The file's boxes, Form25's boxes, angle, pipe data and aeration option, and
    // the variables of its number lines.
    VerticalDropBoxes read = boxes();
    applyVerticalDropDesign(*design, read, session().verticalDropParameters, state.transitions, state.verticalDrop,
                            state.basin);
    setTexts(read);
    showFileCaption();
    // The basin option of the file, as a click on it.
    selectBasinOption(read.pool);
    Command3_Click();
}

bool VerticalDropWindow::writeDesignFile(bool saveAs)
{
    const auto save = saveAs ? saveVerticalDropDesignFileAs : saveVerticalDropDesignFile;
    return save(fileChooser(), messages(), fileSlot(), session().state.file, boxes(), session().verticalDropParameters);
}

vertical::ControlPreview VerticalDropWindow::shownPreview() const
{
    vertical::ControlPreview view;
    view.status = ss(statusText());
    view.riseText = ss(label48_->text());
    view.controlSectionShown = !frame1_->isHidden();
    view.supercriticalWarning = ss(label41_->text());
    return view;
}

void VerticalDropWindow::showPreview(const vertical::ControlPreview& view)
{
    setStatusText(qs(view.status));
    label48_->setText(qs(view.riseText));
    frame1_->setVisible(view.controlSectionShown);
    label41_->setText(qs(view.supercriticalWarning));
}

void VerticalDropWindow::updateControlSection()
{
    DesignState& s = previewState();
    showPreview(vertical::updateControlSection(boxes(), s.Discharge, s.upstream, s.control, shownPreview()));
}

void VerticalDropWindow::Text5_Change()
{
    DesignState& s = previewState();
    showPreview(vertical::dischargeChanged(boxes(), s.Discharge, s.upstream, s.control, shownPreview()));
}

void VerticalDropWindow::Command6_Click()
{
    const auto width = vertical::suggestBasinWidth(boxes(), previewState().Discharge, previewState().upstream);
    if (!width)
        return;
    // The width the next calculation keeps without a notice of its approach, else the
    // suggested one with what that calculation will ask of it, said after the preview's status.
    const vertical::SuggestedPoolWidth written =
        vertical::poolWidthToSuggest(boxes(), *width, session().verticalDropParameters, session().state);
    // Writing the width runs its change handling, hence the preview, when the text changes.
    box(23)->setText(qs(written.width));
    if (written.note)
        setStatusText(qs(*written.note));
}

void VerticalDropWindow::Text23_GotFocus()
{
    updateControlSection();
}

bool VerticalDropWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == box(23))
        Text23_GotFocus();
    return DesignWindowFrame::eventFilter(watched, event);
}

} // namespace torlena
