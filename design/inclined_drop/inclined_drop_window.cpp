#include "design/inclined_drop/inclined_drop_window.h"

#include "app/checked.h"
#include "basins/basin_grid_widget.h"
#include "basins/basin_length.h"
#include "basins/basin_sheet_window.h"
#include "design/inclined_drop/inclined_drop_file.h"
#include "design/inclined_drop/inclined_drop_sketch_widget.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace torlena {

namespace {

const char* const kCaption = "Caída Inclinada";

// The box of each Text number in InclinedDropBoxes.
const BoxField<InclinedDropBoxes> kBoxFields[] = {
    {2, &InclinedDropBoxes::dropStartElevation},
    {3, &InclinedDropBoxes::submergencePercent},
    {4, &InclinedDropBoxes::outletElevation},
    {5, &InclinedDropBoxes::discharge},
    {6, &InclinedDropBoxes::upstreamBottomWidth},
    {7, &InclinedDropBoxes::upstreamSideSlope},
    {8, &InclinedDropBoxes::upstreamRoughness},
    {9, &InclinedDropBoxes::upstreamBedSlope},
    {16, &InclinedDropBoxes::downstreamBottomWidth},
    {18, &InclinedDropBoxes::downstreamSideSlope},
    {19, &InclinedDropBoxes::downstreamRoughness},
    {20, &InclinedDropBoxes::downstreamBedSlope},
    {21, &InclinedDropBoxes::entryRampSlope},
    {22, &InclinedDropBoxes::exitRampSlope},
    {23, &InclinedDropBoxes::basinWidth},
    {24, &InclinedDropBoxes::basinSideSlope},
    {25, &InclinedDropBoxes::startStation},
};

// Parts of the sketch that belong to one mode only.
const char* const kSupercriticalModeElements[] = {"Line49", "Line50", "Line51", "Line44", "Line37", "Line42",
                                                  "Line45", "Line46", "Line47", "Label36", "Label35", "Label45",
                                                  "Label46"};
const char* const kNormalModeElements[] = {"Line31", "Line3",  "Line15", "Line14", "Line1",   "Line9",
                                           "Line29", "Line30", "Line22", "Label62", "Label57"};

constexpr int kNarrowBoxWidth = 44;

} // namespace

const DesignWindowDescription kInclinedDropWindowDescription{Structure::InclinedDrop,
                                                            kDropDrawingMenuCaption,
                                                            kBasinParametersItem,
                                                            /*copyShortcut*/ "Ctrl+C",
                                                            /*fileButtonTips*/ false,
                                                            "de la caída inclinada",
                                                            kInclinedDropFileFormat,
                                                            /*cancelForgetsBasinType*/ true};

InclinedDropWindow::InclinedDropWindow(Session& session, QWidget* parent)
    : DesignWindowFrame(session, kInclinedDropWindowDescription, parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));

    grid_ = new BasinGridWidget(session, Structure::InclinedDrop, body());
    // A chosen basin type is saved with the design; a type too short to build is not
    // chosen, and the user is told why.
    connect(grid_, &BasinGridWidget::rowChosen, this, [this] { designChanged(); });
    connect(grid_, &BasinGridWidget::choiceRefused, this, [this](const QString& why) { messages().inform(ss(why)); });
    connect(grid_, &BasinGridWidget::tableMenuEnabled, this, &InclinedDropWindow::setTableMenuEnabled);

    auto* basinColumn = new QVBoxLayout;
    basinColumn->addWidget(buildBasinFrame());
    basinColumn->addWidget(buildControlSection());
    basinColumn->addStretch(1);

    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(14);
    for (QPushButton* b : {command3(), command2()}) {
        b->setFixedSize(101, 29);
        buttons->addWidget(b);
        buttons->addSpacing(22);
    }
    buttons->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildCanalFrame(), 0, Qt::AlignTop);
    middle->addLayout(basinColumn);
    middle->addSpacing(20);
    middle->addLayout(buttons);
    middle->addStretch(1);

    // The sketch spans the width of the grid and of the frames below it, measured once
    // the style has given every control its final metrics.
    body()->ensurePolished();
    const int width = std::max(grid_->sizeHint().width(), middle->sizeHint().width());

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 4, 8, 6);
    layout->addWidget(buildSketchFrame(width), 0, Qt::AlignLeft);
    layout->addLayout(middle);
    layout->addWidget(grid_, 0, Qt::AlignLeft);
    layout->addStretch(1);

    setupTabOrder();
    Form_Load();
}

QWidget* InclinedDropWindow::buildSketchFrame(int width)
{
    QGroupBox* frame2 = titledFrame(body(), QStringLiteral("Ingresar datos:"), "Frame2");
    frame2->ensurePolished();
    auto* frameLayout = new QVBoxLayout(frame2);
    constexpr int kMargin = 2;
    frameLayout->setContentsMargins(kMargin, 0, kMargin, kMargin);
    const QMargins frameMargins = frame2->contentsMargins();
    sketch_ = new InclinedDropSketchWidget(width - frameMargins.left() - frameMargins.right() - 2 * kMargin, frame2);
    frameLayout->addWidget(sketch_);
    InclinedDropSketchWidget* s = sketch_;

    // Discharge, station and the top of the drop.
    sketchRow(s, text_.make(5, s), {s->x(5150), s->y(160)}, QStringLiteral("Caudal (Q):"),
              QStringLiteral("Caudal de diseño"), QString::fromUtf8("m³/s"));
    sketchRow(s, text_.make(25, s), {s->x(5150), s->y(540)}, QStringLiteral("Progresiva(m):"),
              QStringLiteral("Progresiva de inicio de la caída"));
    sketchRow(s, text_.make(2, s), {s->x(5150), s->y(920)}, QString::fromUtf8("Elev. Inicio de Caída(m):"),
              QString::fromUtf8("Elevación de inicio de la caída"));
    box(2)->setToolTip(QString::fromUtf8("Cota de inicio de la caída inclinada"));

    // Outlet elevation and submergence.
    sketchRow(s, text_.make(4, s), {s->x(8650), s->y(160)}, QStringLiteral("Elev. Salida(m):"),
              QString::fromUtf8("Elevación del canal de salida"));
    box(4)->setToolTip(QStringLiteral("Cota de salida aguas abajo"));
    const QString submergenceTip = QStringLiteral("% ahogamiento, asegura un resalto sumergido");
    text_.make(3, s)->setFixedWidth(kNarrowBoxWidth);
    sketchRow(s, box(3), {s->x(7330), s->y(540)}, QStringLiteral("k="), submergenceTip,
              QStringLiteral("% de ahogamiento del resalto"));
    box(3)->setToolTip(submergenceTip);
    label29_ = makeLabel(s, QString(), "Label29", QStringLiteral("% ahogamiento que iguala los niveles de agua a la salida"));
    label29_->move(s->x(7080), s->y(960));
    label29_->setMinimumWidth(s->x(3000));

    // Legend of the energy levels.
    for (const auto& [caption, y] : {std::pair{"E2: Nivel de energía al final de resalto", 1330},
                                     std::pair{"Ew: Nivel de energía aguas abajo", 1560}}) {
        QLabel* legend = makeLabel(s, QString::fromUtf8(caption));
        legend->adjustSize();
        legend->move(s->x(4450), s->y(y));
    }

    // Ramp slopes: the box with "Talud" along the run of each slope triangle.
    sketchRow(s, text_.make(21, s), {s->x(4100), s->y(2830)}, QStringLiteral("Talud"),
              QStringLiteral("Talud de rampa de ingreso"));
    sketchRow(s, text_.make(22, s), {s->x(7850), s->y(3040)}, QStringLiteral("Talud"),
              QStringLiteral("Talud de rampa de salida"));
    box(21)->setToolTip(QStringLiteral("1.5 < Z < 2"));
    box(22)->setToolTip(QStringLiteral("0 < Z < 2"));
    setUpRampSlopeBoxes(box(21), box(22));
    box(3)->setText(QStringLiteral("10"));
    box(21)->setText(QStringLiteral("2"));
    box(22)->setText(QStringLiteral("1.5"));
    return frame2;
}

QGroupBox* InclinedDropWindow::buildCanalFrame()
{
    return torlena::buildCanalFrame(body(), text_, QStringLiteral("Pendiente(So):"));
}

QGroupBox* InclinedDropWindow::buildBasinFrame()
{
    QGroupBox* frame = titledFrame(body(), QStringLiteral("Ingresar datos de la poza de disipación:"), "Frame6");
    QGridLayout* grid = inputGrid(frame);
    grid->addWidget(makeLabel(frame, QStringLiteral("Ancho Tanque(B):"), nullptr,
                              QString::fromUtf8("Ancho de la poza ó tanque")),
                    0, 0);
    QLineEdit* width = text_.make(23, frame);
    // The suggested basin width, left of its box.
    command6_ = widthButton(frame, "Command6", QStringLiteral("B=(18.78 * Sqr(Q)) / (10.11 + Q)"),
                            width->sizeHint().height());
    connect(command6_, &QPushButton::clicked, this, &InclinedDropWindow::Command6_Click);

    grid->addWidget(command6_, 0, 1);
    grid->addWidget(width, 0, 2);
    grid->addWidget(makeLabel(frame, QStringLiteral("m")), 0, 3);
    grid->addWidget(makeLabel(frame, QStringLiteral("Talud(Z):"), nullptr,
                              QStringLiteral("Talud lateral de la poza, zH:1V")),
                    1, 0);
    grid->addWidget(text_.make(24, frame), 1, 2);
    box(23)->setToolTip(QStringLiteral("Ancho de Poza o Tanque"));
    box(24)->setToolTip(QStringLiteral("Talud de Poza o Tanque"));
    grid->setColumnStretch(4, 1);
    return frame;
}

QWidget* InclinedDropWindow::buildControlSection()
{
    const ControlSection section =
        torlena::buildControlSection(body(), "Label27", {{"Δ", "Label23"}, {"h", "Label26"}});
    section.caption->setObjectName(QStringLiteral("Label20"));
    section.unit->setObjectName(QStringLiteral("Label39"));
    section.label41->setContentsMargins(8, 0, 4, 0);
    // Label41, the supercritical warning, lies under Frame1 and is seen when the
    // frame is hidden.
    frame1_ = section.frame1;
    frame1_->setAutoFillBackground(true);
    frame1_->raise();
    label27_ = section.rise;
    label41_ = section.label41;
    return section.area;
}

void InclinedDropWindow::setupTabOrder()
{
    // Each frame top-down, the frames in reading order: the sketch's left column (the
    // discharge, the station, the top of the drop), its right one (the outlet, k) and the
    // ramps from upstream down; then the canals (upstream, then downstream), the basin
    // (its width button left of the box) and the buttons beside it.
    chainTabOrder({box(5),  box(25), box(2),  box(4),  box(3),  box(21),   box(22), box(6),  box(7),    box(8),
                   box(9),  box(16), box(18), box(19), box(20), command6_, box(23), box(24), command3(), command2()});
}

void InclinedDropWindow::Form_Load()
{
    // Change handling: the discharge has its own; the canal and basin boxes run the preview.
    connect(box(5), &QLineEdit::textChanged, this, &InclinedDropWindow::Text5_Change);
    for (int number : {6, 7, 8, 9, 23, 24})
        connect(box(number), &QLineEdit::textChanged, this, &InclinedDropWindow::updateControlSection);
    QList<QLineEdit*> inputs;
    for (const BoxField<InclinedDropBoxes>& f : kBoxFields) {
        selectAllOnFocus(box(f.number));
        inputs << box(f.number);
    }
    watchInputs(inputs);
    // The basin boxes also run the preview when they get the focus.
    for (int number : {23, 24})
        box(number)->installEventFilter(this);

    fitAndCentre();
    // The basin type belongs to this design: none is chosen until the grid is clicked.
    session().state.basin.Type.grid.reset();
    session().state.file.IsUntitled = true;
    greyResultMenus();
    // The sketch opens in the normal mode: its supercritical parts are hidden.
    session().basinDesignParameters.slopingChannelFreeboardCaption = kRampChannelFreeboardLabel;
    box(5)->setFocus();
}

InclinedDropBoxes InclinedDropWindow::boxes() const
{
    return text_.read(kBoxFields);
}

void InclinedDropWindow::setBoxes(const InclinedDropBoxes& boxes)
{
    text_.write(boxes, kBoxFields);
}

void InclinedDropWindow::nuevo()
{
    const OwnBoxWrites own(*this);
    for (int number : {5, 2, 25, 21, 22, 4, 3, 6, 7, 8, 9, 16, 18, 19, 20, 23, 24})
        box(number)->setText(QString());
    session().state.upstream.Froude = 0;
    previewState().upstream.Froude = 0;
    session().state.basin.Type.grid.reset();
    BasinGridContents contents = grid_->contents();
    clearBasinVerdicts(contents);
    for (int column = 0; column < kBasinGridColumns; ++column)
        contents.at(0, column).background = kButtonFace;
    grid_->show(contents);
    setWindowTitle(QString::fromUtf8(kCaption));
    greyResultMenus();
    session().state.file.IsUntitled = true;
    label41_->setText(QString());
    frame1_->setVisible(!isSupercriticalChecked());
}

inclined::ControlPreview InclinedDropWindow::shownPreview() const
{
    inclined::ControlPreview view;
    view.status = ss(statusText());
    view.riseText = ss(label27_->text());
    view.controlSectionShown = !frame1_->isHidden();
    view.supercriticalWarning = ss(label41_->text());
    // The control-section elements are switched together.
    view.controlElementsVisible = sketch_->isElementVisible(QLatin1String(inclined::kControlSectionElements[0]));
    view.levelBedLineVisible = sketch_->isElementVisible(QStringLiteral("Line43"));
    return view;
}

void InclinedDropWindow::showPreview(const inclined::ControlPreview& view)
{
    setStatusText(qs(view.status));
    label27_->setText(qs(view.riseText));
    label27_->adjustSize();
    frame1_->setVisible(view.controlSectionShown);
    label41_->setText(qs(view.supercriticalWarning));
    for (const auto& [name, visible] : view.sketchVisibility())
        sketch_->setElementVisible(qs(name), visible);
}

inclined::InclinedDropDisplay InclinedDropWindow::shownDisplay() const
{
    inclined::InclinedDropDisplay display;
    display.preview = shownPreview();
    display.levelMatchingSubmergence = ss(label29_->text());
    display.grid = grid_->contents();
    return display;
}

void InclinedDropWindow::showDisplay(const inclined::InclinedDropDisplay& display)
{
    showPreview(display.preview);
    label29_->setText(qs(display.levelMatchingSubmergence));
    label29_->adjustSize();
    grid_->show(display.grid);
}

void InclinedDropWindow::updateControlSection()
{
    DesignState& s = previewState();
    showPreview(inclined::updateControlSection(boxes(), isSupercriticalChecked(), s.Discharge, s.upstream, s.control,
                                               shownPreview()));
}

void InclinedDropWindow::Text5_Change()
{
    DesignState& s = previewState();
    showPreview(inclined::dischargeChanged(boxes(), isSupercriticalChecked(), s.Discharge, s.upstream, s.control,
                                           shownPreview()));
}

void InclinedDropWindow::Command6_Click()
{
    // Writing the box runs its change handling, hence the preview.
    const auto width = inclined::suggestBasinWidth(boxes(), previewState().Discharge);
    if (!width)
        return;
    box(23)->setText(qs(*width));
    // The width the next calculation's own check would refuse is said at once, after the
    // preview's status.
    if (const auto note = inclined::suggestedBasinWidthNote(boxes(), session().basinDesignParameters, isSupercriticalChecked(),
                                                            session().state))
        setStatusText(qs(*note));
}

void InclinedDropWindow::Text23_GotFocus()
{
    updateControlSection();
}

void InclinedDropWindow::Text24_GotFocus()
{
    updateControlSection();
}

bool InclinedDropWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == box(23))
            Text23_GotFocus();
        else if (watched == box(24))
            Text24_GotFocus();
    }
    return DesignWindowFrame::eventFilter(watched, event);
}

void InclinedDropWindow::clearShownResults()
{
    grid_->clearVerdicts();
    label29_->clear();
}

void InclinedDropWindow::Command3_Click()
{
    // The result menus come back only when this calculation completes.
    greyResultMenus();
    // No verdict, highlight or submergence of an earlier design may stand beside this
    // calculation's message.
    clearShownResults();
    const OwnBoxWrites own(*this);
    const inclined::InclinedDropOutcome outcome = inclined::calculateInclinedDrop(
        boxes(), session().basinDesignParameters, isSupercriticalChecked(), session().state, messages(), shownDisplay());
    showDisplay(outcome.display);
    // The boxes the supercritical mode writes have no change handling of their own.
    box(20)->setText(qs(outcome.boxes.downstreamBedSlope));
    box(4)->setText(qs(outcome.boxes.outletElevation));
    box(3)->setText(qs(outcome.boxes.submergencePercent));
    EnergyDifference_ = outcome.EnergyDifference;
    LevelMatchSubmergence_ = outcome.LevelMatchSubmergence;
    if (outcome.completed) {
        grid_->highlightChosenType(session().state.basin.Type.grid);
        session().designAtBasinWidth =
            inclined::inclinedDropAtBasinWidth(boxes(), session().basinDesignParameters, isSupercriticalChecked());
        calculationCompleted();
    }
}

void InclinedDropWindow::layOutMode(bool supercritical)
{
    for (const char* name : kSupercriticalModeElements)
        sketch_->setElementVisible(QLatin1String(name), supercritical);
    for (const char* name : kNormalModeElements)
        sketch_->setElementVisible(QLatin1String(name), !supercritical);
    // The outlet elevation and the downstream slope are the mode's results.
    box(4)->setEnabled(!supercritical);
    box(20)->setEnabled(!supercritical);
    frame1_->setVisible(!supercritical);
    if (supercritical) {
        // No control section and no level upstream bed.
        for (const char* name : inclined::kControlSectionElements)
            sketch_->setElementVisible(QLatin1String(name), false);
        sketch_->setElementVisible(QStringLiteral("Line43"), false);
    }
}

void InclinedDropWindow::layOutNormalMode()
{
    layOutMode(false);
    inclined::ControlPreview view = shownPreview();
    const float froude = previewState().upstream.Froude;
    if (froude > 1)
        inclined::applySupercriticalApproach(view);
    else if (froude < 1)
        inclined::applySubcriticalApproach(view);
    showPreview(view);
}

void InclinedDropWindow::mntabla_Click()
{
    setSheetBasinWidth(session().state.basin, Structure::InclinedDrop);
    showBasinTypeSheet(session(), basinTypeSheetToShow(session().state.basin, Structure::InclinedDrop), this);
}

void InclinedDropWindow::mnsuper_Click()
{
    DesignWindowFrame::mnsuper_Click(); // toggles the check mark
    // The mode decides what the calculation reads and computes.
    inputsChanged();
    if (isSupercriticalChecked())
        layOutMode(true);
    else
        layOutNormalMode();
}

void InclinedDropWindow::OpenDesignFile()
{
    Session& s = session();
    const auto design = openInclinedDropDesignFile(fileChooser(), messages(), fileSlot(), s.state.file, designFileFormats());
    if (!design)
        return;
    // The design is the file's from here on, however its recalculation ends.
    const SettleOnExit settle(*this);
    // The file does not record the mode: a design always opens in the normal mode,
    // and its boxes are previewed as such.
    setSupercriticalChecked(false);
    layOutMode(false);
    InclinedDropBoxes opened = boxes();
    applyInclinedDropDesign(*design, opened, s.basinDesignParameters, s.state.transitions, s.state.basin);
    setBoxes(opened);
    showFileCaption();

    Command3_Click();
    // A failed recalculation leaves the window as that failure does.
    if (resultMenusEnabled()) {
        try {
            // The stored type's row and basin length.
            grid_->highlightRow(gridRowOf(s.state.basin.Type.grid));
            applyBasinLengthRule(s.state.basin, s.state.jump, s.basinDesignParameters, s.state.basin.Type.grid);
        } catch (const CalcError& e) {
            messages().warn(e.what());
        }
    }
    layOutNormalMode();
}

bool InclinedDropWindow::writeDesignFile(bool saveAs)
{
    const auto save = saveAs ? saveInclinedDropDesignFileAs : saveInclinedDropDesignFile;
    return save(fileChooser(), messages(), fileSlot(), session().state.file, session().state.basin, boxes(),
                session().basinDesignParameters);
}

} // namespace torlena
