/*
 * Builds the vertical-drop design window: a sketch with input boxes placed at fixed coordinates
 * over the drawn profile, a canal grid, a basin-width row with a suggest button, and a
 * control-section area where a warning label lies over Frame1. makeBox registers every input box
 * in text_ under its number, and kBoxFields maps those numbers to VerticalDropBoxes members, so
 * boxes() and setTexts() move all values between widgets and that struct in one pass. Edits to the
 * discharge, upstream canal boxes and width recompute a preview through vertical::SECONTROL or
 * vertical::Text5_Change, which read and replace the status text, Label48, Frame1's visibility and
 * Label41. Command3_Click runs the full calculation, and opening a file fills the boxes, reapplies
 * the basin option and then calculates. Every frame must be built before setupTabOrder and
 * Form_Load, because both look boxes up by number.
 */
#include "design/vertical_drop_window.h"

#include "design/frame_pictures_ui.h"
#include "design/vertical_drop_calculation.h"
#include "design/vertical_drop_file.h"
#include "design/vertical_drop_sketch_widget.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace torlena {

namespace {

// Window title at construction, restored by nuevo; showFileCaption replaces it once a file is
// opened or saved.
const char* const kCaption = "Caída Vertical";

// The box of each Text number in VerticalDropBoxes.
struct BoxField {
    // The suffix of the box's object name "Text<number>" and its index in text_.
    int number;
    // Pointer to member, so one loop can read or write every field of a VerticalDropBoxes.
    std::string VerticalDropBoxes::*field;
};
// Fourteen boxes; the largest number is 25, so text_ must have at least 26 slots because makeBox
// stores through at().
const BoxField kBoxFields[] = {
    {2, &VerticalDropBoxes::Text2},   {4, &VerticalDropBoxes::Text4},   {5, &VerticalDropBoxes::Text5},
    {6, &VerticalDropBoxes::Text6},   {7, &VerticalDropBoxes::Text7},   {8, &VerticalDropBoxes::Text8},
    {9, &VerticalDropBoxes::Text9},   {16, &VerticalDropBoxes::Text16}, {18, &VerticalDropBoxes::Text18},
    {19, &VerticalDropBoxes::Text19}, {20, &VerticalDropBoxes::Text20}, {22, &VerticalDropBoxes::Text22},
    {23, &VerticalDropBoxes::Text23}, {25, &VerticalDropBoxes::Text25},
};

// Width of every sketch and grid box, and the offset sketchRow uses to place unit labels; the ramp
// box narrows itself to 44.
constexpr int kBoxWidth = 64;

QLabel* makeLabel(QWidget* parent, const QString& text, const QString& tip = {})
{
    auto* label = new QLabel(text, parent);
    // An empty tip leaves the label with no tooltip at all.
    if (!tip.isEmpty())
        label->setToolTip(tip);
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const char* caption, const char* name)
{
    // The caption is decoded as UTF-8 so the accented characters survive.
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

// A box of the sketch at (x, y), its caption right-aligned before it and its unit after it.
void sketchRow(QWidget* sketch, QLineEdit* box, int x, int y, const QString& caption, const QString& tip,
               const QString& unit = {})
{
    // The box height comes from its own size hint, so the centring below uses the height it will
    // really have.
    box->setGeometry(x, y, kBoxWidth, box->sizeHint().height());
    QLabel* label = makeLabel(sketch, caption, tip);
    label->adjustSize();
    // The label's right edge ends 4 px left of the box and is centred vertically on it: a 24 px
    // box and a 16 px label put the label at y + 4.
    label->move(x - 4 - label->width(), y + (box->height() - label->height()) / 2);
    if (!unit.isEmpty()) {
        QLabel* u = makeLabel(sketch, unit);
        u->adjustSize();
        // The unit sits 4 px past the box's right edge, on the caption's baseline row.
        u->move(x + kBoxWidth + 4, label->y());
    }
}

} // namespace

// The calculation and file functions take *messages_ and *chooser_, which here point at the
// message box and file dialog owned by this window.
VerticalDropWindow::VerticalDropWindow(Session& session, QWidget* parent)
    : DesignWindowFrame(session, DesignKind::VerticalDrop, parent),
      boxMessages_(this),
      messages_(&boxMessages_),
      dialogChooser_(this),
      chooser_(&dialogChooser_)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QString::fromUtf8(kCaption));

    auto* buttons = new QHBoxLayout;
    // Both command buttons come from the base frame and get the same fixed size.
    for (QPushButton* b : {command3(), command2()}) {
        b->setFixedSize(101, 29);
        buttons->addWidget(b);
    }
    buttons->setSpacing(30);
    buttons->addStretch(1);

    // Basin frame, then control section, then a stretch that pushes the buttons to the bottom of
    // the right column.
    auto* right = new QVBoxLayout;
    right->addWidget(buildBasinFrame());
    right->addWidget(buildControlSection());
    right->addStretch(1);
    right->addLayout(buttons);

    auto* lower = new QHBoxLayout;
    lower->addWidget(buildCanalFrame(), 0, Qt::AlignTop);
    lower->addLayout(right, 1);

    // The data frame spans the top, and the lower row takes any extra height.
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 4, 8, 6);
    layout->addWidget(buildDataFrame());
    layout->addLayout(lower, 1);

    // Run only after all frames exist, since both calls look boxes up in text_.
    setupTabOrder();
    Form_Load();
}

// Stores the box in text_ at its number; at() throws for a number beyond text_'s size, and reusing
// a number replaces the earlier pointer.
QLineEdit* VerticalDropWindow::makeBox(int number, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text%1").arg(number));
    box->setFixedWidth(kBoxWidth);
    text_.at(static_cast<size_t>(number)) = box;
    return box;
}

QGroupBox* VerticalDropWindow::buildDataFrame()
{
    QGroupBox* frame = makeFrame(body(), "Ingresar datos:", "Frame2");
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(4, 2, 4, 2);
    // The sketch has no layout, so its boxes and labels keep the absolute positions given below.
    sketch_ = new VerticalDropSketchWidget(frame);
    frameLayout->addWidget(sketch_);
    QWidget* sketch = sketch_;

    // Discharge and station.
    sketchRow(sketch, makeBox(5, sketch), 95, 6, QStringLiteral("Caudal (Q):"), QStringLiteral("Caudal de diseño"),
              QStringLiteral("m³/s"));
    sketchRow(sketch, makeBox(25, sketch), 95, 32, QStringLiteral("Progresiva(m):"),
              QStringLiteral("Progresiva de inicio de la caída"));
    // sketchRow puts the tip only on the caption label, so the box gets its own tooltip here.
    box(25)->setToolTip(QStringLiteral("Progresiva de inicio de la caída"));

    // The basin options.
    option1_ = new QRadioButton(QStringLiteral("Caída Vertical Sin Obstáculos"), sketch);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->adjustSize();
    option1_->move(470, 4);
    option2_ = new QRadioButton(QStringLiteral("Caída Vertical Con Obstáculos"), sketch);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->adjustSize();
    option2_->move(470, 26);
    // Option1 starts checked, matching the BasinType of 1 that Form_Load sets.
    option1_->setChecked(true);
    // Connected to clicked, which setChecked does not emit; selectBasinOption therefore calls
    // these handlers itself.
    connect(option1_, &QRadioButton::clicked, this, &VerticalDropWindow::Option1_Click);
    connect(option2_, &QRadioButton::clicked, this, &VerticalDropWindow::Option2_Click);

    // The elevations, each with a leader to its point of the profile.
    QLineEdit* start = makeBox(2, sketch);
    sketchRow(sketch, start, 165, 194, QStringLiteral("Elev. Inicio de Caída(m):"),
              QStringLiteral("Elevación de inicio de la caída"));
    start->setToolTip(QStringLiteral("Cota de inicio de la caída"));
    // The leader starts 3 px right of the box at its vertical centre and ends on the drop-start
    // point of the profile.
    sketch_->addLeader(QPointF(start->geometry().right() + 3, start->geometry().center().y()),
                       VerticalDropSketchWidget::dropStart());
    QLineEdit* outlet = makeBox(4, sketch);
    // Placed kBoxWidth + 14 px in from the sketch's right edge, using the sketch width as it
    // stands when this runs.
    sketchRow(sketch, outlet, sketch->width() - kBoxWidth - 14, 140, QStringLiteral("Elev. Salida(m):"),
              QStringLiteral("Elevación del canal de salida"));
    outlet->setToolTip(QStringLiteral("Cota de salida aguas abajo"));
    // The leader starts 8 px in from the box's left edge, just under its bottom, and ends on the
    // outlet point.
    sketch_->addLeader(QPointF(outlet->geometry().left() + 8, outlet->geometry().bottom() + 1),
                       VerticalDropSketchWidget::outlet());

    // Exit ramp: the slope box along the run of the slope triangle.
    QLineEdit* ramp = makeBox(22, sketch);
    const QPointF run = VerticalDropSketchWidget::exitRampRun();
    // Fixed width and resize together give the 44 px geometry before the move.
    ramp->setFixedWidth(44);
    ramp->resize(44, ramp->sizeHint().height());
    // The box sits 5 px below the run point of the slope triangle.
    ramp->move(static_cast<int>(run.x()), static_cast<int>(run.y()) + 5);
    ramp->setText(QStringLiteral("0"));
    ramp->setToolTip(QStringLiteral("Talud en la rampa de salida"));
    // Mouse tracking lets MouseMove reach eventFilter without a button held, which shows the
    // allowed range of the slope.
    ramp->setMouseTracking(true);
    ramp->installEventFilter(this);
    QLabel* talud = makeLabel(sketch, QStringLiteral("Talud"), QStringLiteral("Talud de rampa de salida"));
    talud->adjustSize();
    // The caption goes 5 px right of the ramp box, centred on its height.
    talud->move(ramp->geometry().right() + 5, ramp->y() + (ramp->height() - talud->height()) / 2);
    return frame;
}

QGroupBox* VerticalDropWindow::buildCanalFrame()
{
    QGroupBox* frame = makeFrame(body(), "Ingresar datos de canal :", "Frame5");
    // Columns: 0 captions, 1 upstream box, 2 its unit, 3 a gap, 4 downstream box, 5 its unit.
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    grid->addWidget(makeLabel(frame, QStringLiteral("Aguas arriba:")), 0, 1, 1, 2);
    grid->addWidget(makeLabel(frame, QStringLiteral("Aguas abajo:")), 0, 4, 1, 2);
    struct Row {
        const char* caption;
        const char* tip;
        int upstream;
        int downstream;
        const char* unit;
    };
    // Each row pairs an upstream and a downstream box number; an empty unit adds no unit labels,
    // and an empty tip adds no tooltip.
    const Row rows[] = {
        {"Ancho de base(b):", "Ancho de fondo del canal", 6, 16, "m"},
        {"Talud(Z):", "Talud lateral del canal, zH:1V", 7, 18, ""},
        {"Rugosidad(n):", "n de Manning para el canal", 8, 19, ""},
        {"Pendiente(S):", "", 9, 20, "m/m"},
    };
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(makeLabel(frame, QString::fromUtf8(row.caption), QString::fromUtf8(row.tip)), r, 0);
        grid->addWidget(makeBox(row.upstream, frame), r, 1);
        grid->addWidget(makeBox(row.downstream, frame), r, 4);
        if (*row.unit) {
            grid->addWidget(makeLabel(frame, QString::fromUtf8(row.unit)), r, 2);
            grid->addWidget(makeLabel(frame, QString::fromUtf8(row.unit)), r, 5);
        }
        ++r;
    }
    // Minimum widths keep the unit columns and the gap fixed whether or not a row has a unit.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(3, 10);
    grid->setColumnMinimumWidth(5, 24);
    return frame;
}

QGroupBox* VerticalDropWindow::buildBasinFrame()
{
    QGroupBox* frame = makeFrame(body(), "Ingresar datos de la poza de disipación:", "Frame6");
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(4);
    row->addWidget(makeLabel(frame, QStringLiteral("Ancho poza(B):")));
    QLineEdit* width = makeBox(23, frame);
    width->setToolTip(QStringLiteral("Ancho de Poza o Tanque"));
    row->addWidget(width);
    row->addWidget(makeLabel(frame, QStringLiteral("m")));
    command6_ = new QPushButton(frame);
    command6_->setObjectName(QStringLiteral("Command6"));
    command6_->setIcon(QIcon(framepictures::suggestWidth(QSize(16, 16))));
    command6_->setAutoDefault(false);
    // The button's height matches the width box next to it.
    command6_->setFixedSize(26, width->sizeHint().height());
    connect(command6_, &QPushButton::clicked, this, &VerticalDropWindow::Command6_Click);
    row->addSpacing(6);
    row->addWidget(command6_);
    row->addStretch(1);
    return frame;
}

QWidget* VerticalDropWindow::buildControlSection()
{
    // Frame1 and, over the same place, Label41, which carries the supercritical
    // warning while the frame is hidden.
    auto* area = new QWidget(body());
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);

    frame1_ = makeFrame(area, "Sección de control:", "Frame1");
    QSizePolicy policy = frame1_->sizePolicy();
    // Retaining size when hidden keeps the area's space while Frame1 is hidden, so Label41 in the
    // same cell keeps room and the layout does not jump.
    policy.setRetainSizeWhenHidden(true);
    frame1_->setSizePolicy(policy);
    auto* row = new QHBoxLayout(frame1_);
    QLabel* caption = makeLabel(frame1_, QStringLiteral("Sobre elevación(     ):"),
                                QStringLiteral("Sobre elevación en sección de control"));
    // The symbol Δh stands in the gap of the caption.
    auto* delta = new QLabel(QString::fromUtf8("Δh"), caption);
    const QFontMetrics metrics(caption->font());
    const int gapStart = metrics.horizontalAdvance(QStringLiteral("Sobre elevación("));
    const int gapWidth = metrics.horizontalAdvance(QStringLiteral("     "));
    delta->adjustSize();
    delta->move(gapStart + (gapWidth - delta->width()) / 2, (caption->sizeHint().height() - delta->height()) / 2);
    row->addWidget(caption);
    label48_ = makeLabel(frame1_, QString());
    label48_->setObjectName(QStringLiteral("Label48"));
    row->addWidget(label48_);
    row->addWidget(makeLabel(frame1_, QStringLiteral("m")));
    row->addStretch(1);
    stack->addWidget(frame1_, 0, 0);

    // Same grid cell as Frame1, so the label is drawn over it.
    label41_ = makeLabel(area, QString());
    label41_->setObjectName(QStringLiteral("Label41"));
    QPalette blue = label41_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label41_->setPalette(blue);
    label41_->setWordWrap(true);
    label41_->setAlignment(Qt::AlignCenter);
    // Clicks pass through the label to Frame1 below while both are shown.
    label41_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label41_->setContentsMargins(10, 0, 10, 0);
    stack->addWidget(label41_, 0, 0);
    return area;
}

void VerticalDropWindow::setupTabOrder()
{
    QWidget* order[] = {box(5),  box(2),  box(4),  command3(), box(25),   box(9),    box(8),
                        box(7),  box(6),  box(23), box(22),    box(16),   box(18),   box(19),
                        box(20), command6_, command2(), option1_, option2_};
    // n widgets give n − 1 links, each from the previous widget to the next.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void VerticalDropWindow::Form_Load()
{
    // Change handling: the discharge has its own; the canal boxes and the width run the preview.
    connect(box(5), &QLineEdit::textChanged, this, &VerticalDropWindow::Text5_Change);
    // Boxes 6 to 9 are the upstream canal; downstream boxes, the elevations, ramp and station do
    // not rerun the preview.
    for (int number : {6, 7, 8, 9, 23})
        connect(box(number), &QLineEdit::textChanged, this, &VerticalDropWindow::SECONTROL);
    for (const BoxField& f : kBoxFields)
        selectAllOnFocus(box(f.number));
    // Focus-in on the width box reruns SECONTROL through eventFilter.
    box(23)->installEventFilter(this);

    // Polishing and activating the layout first makes sizeHint reflect the built content; the
    // window is then fixed at that size.
    ensurePolished();
    layout()->activate();
    setFixedSize(sizeHint());
    centerOnScreen(this);
    // A window opened this way starts untitled.
    session().state.DesignIsUntitled = true;
    greyResultMenus();
    // The basin type is the option shown (Option1, without obstacles), not a code
    // another design window left.
    session().state.BasinType = 1;
    // Aeration by lateral contraction, its option shown selected in Form25, so that
    // the window, the calculation and the drawing agree.
    session().form25.disablePipeControls();
    session().form25.selectContraction(session().state);
    // The discharge box is first in the tab order.
    box(5)->setFocus();
}

VerticalDropBoxes VerticalDropWindow::boxes() const
{
    // Each text is converted with ss into its member; only the Option1 state is stored for the
    // basin choice.
    VerticalDropBoxes result;
    for (const BoxField& f : kBoxFields)
        result.*f.field = ss(box(f.number)->text());
    result.Option1 = option1_->isChecked();
    return result;
}

void VerticalDropWindow::setTexts(const VerticalDropBoxes& boxes)
{
    // Only the texts change here; the basin options stay as they are.
    for (const BoxField& f : kBoxFields)
        box(f.number)->setText(qs(boxes.*f.field));
}

void VerticalDropWindow::setBoxes(const VerticalDropBoxes& boxes)
{
    setTexts(boxes);
    // Switching only on a difference avoids rerunning the click handler when the shown option
    // already matches.
    if (boxes.Option1 != option1_->isChecked())
        selectBasinOption(boxes.Option1);
}

void VerticalDropWindow::selectBasinOption(bool withoutObstacles)
{
    if (withoutObstacles) {
        option1_->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly to update the sketch
        // and BasinType.
        Option1_Click();
    } else {
        option2_->setChecked(true);
        Option2_Click();
    }
}

void VerticalDropWindow::nuevo()
{
    // The same fourteen boxes as kBoxFields; the ramp box, which starts at "0", is left empty.
    for (int number : {5, 25, 2, 4, 22, 6, 7, 8, 9, 16, 18, 19, 20, 23})
        box(number)->setText(QString());
    setWindowTitle(QString::fromUtf8(kCaption));
    greyResultMenus();
    session().state.DesignIsUntitled = true;
    // Label41 is emptied and Frame1 shown again; Label48 and the basin option are left as they
    // are.
    label41_->setText(QString());
    frame1_->setVisible(true);
}

void VerticalDropWindow::Option1_Click()
{
    // BasinType 1 pairs with the sketch without blocks, 0 with blocks.
    sketch_->showBasinWithBlocks(false);
    session().state.BasinType = 1;
}

void VerticalDropWindow::Option2_Click()
{
    sketch_->showBasinWithBlocks(true);
    session().state.BasinType = 0;
}

void VerticalDropWindow::Command3_Click()
{
    // Greyed first so the menus stay grey unless this calculation's outcome enables them.
    greyResultMenus();
    const vertical::CalculationOutcome outcome =
        vertical::CalculateVerticalDrop(boxes(), session().form25, session().state, *messages_);
    // The status text changes only when the outcome supplies one.
    if (outcome.statusPanel1)
        setStatusText(qs(*outcome.statusPanel1));
    if (outcome.resultMenusEnabled)
        enableResultMenus();
}

void VerticalDropWindow::showFileCaption()
{
    setWindowTitle(qs(designCaption(kVerticalDropFileFormat, session().state)));
}

void VerticalDropWindow::OpenDesignFile()
{
    DesignState& state = session().state;
    // Nothing changes when no design is returned.
    const auto design = openVerticalDropDesignFile(*chooser_, *messages_, fileSlot_, state);
    if (!design)
        return;
    // The file's boxes, Form25's boxes, angle, pipe data and aeration option, and
    // the variables of its number lines.
    VerticalDropBoxes read = boxes();
    applyVerticalDropDesign(*design, read, session().form25, state);
    setTexts(read);
    showFileCaption();
    // The basin option of the file, as a click on it; other codes leave the options.
    if (state.BasinType == 1 || state.BasinType == 0)
        selectBasinOption(state.BasinType == 1);
    // Calculates at once so the results match the loaded values.
    Command3_Click();
}

void VerticalDropWindow::Guardar_Archivo()
{
    // The caption changes only when the save reports success.
    if (saveVerticalDropDesignFile(*chooser_, *messages_, fileSlot_, session().state, boxes(), session().form25))
        showFileCaption();
}

void VerticalDropWindow::Guardarcomo_Archivo()
{
    if (saveVerticalDropDesignFileAs(*chooser_, *messages_, fileSlot_, session().state, boxes(), session().form25))
        showFileCaption();
}

vertical::ControlPreview VerticalDropWindow::shownPreview() const
{
    // The shown preview is passed to the calculation so it can start from what is on screen.
    vertical::ControlPreview view;
    view.status = ss(statusText());
    view.Label48 = ss(label48_->text());
    // isHidden rather than isVisible, so the answer does not depend on whether the window itself
    // is shown.
    view.Frame1Visible = !frame1_->isHidden();
    view.Label41 = ss(label41_->text());
    return view;
}

void VerticalDropWindow::showPreview(const vertical::ControlPreview& view)
{
    setStatusText(qs(view.status));
    label48_->setText(qs(view.Label48));
    frame1_->setVisible(view.Frame1Visible);
    label41_->setText(qs(view.Label41));
}

void VerticalDropWindow::SECONTROL()
{
    // Reads every box on each change of a connected box.
    showPreview(vertical::SECONTROL(boxes(), session().state, shownPreview()));
}

void VerticalDropWindow::Text5_Change()
{
    showPreview(vertical::Text5_Change(boxes(), session().state, shownPreview()));
}

void VerticalDropWindow::Command6_Click()
{
    // Writing the width runs its change handling, hence the preview, when the text changes.
    if (const auto width = vertical::Command6_Click(boxes(), session().state))
        box(23)->setText(qs(*width));
}

void VerticalDropWindow::Text23_GotFocus()
{
    SECONTROL();
}

void VerticalDropWindow::Text22_MouseMove()
{
    // The range appears both as the tooltip and in the status bar.
    box(22)->setToolTip(QStringLiteral("0 < Z2 < 2"));
    setStatusText(QStringLiteral("0 < Z2 < 2"));
}

bool VerticalDropWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Neither event is consumed: both handlers run, then the base filter still receives the event.
    if (event->type() == QEvent::FocusIn && watched == box(23))
        Text23_GotFocus();
    else if (event->type() == QEvent::MouseMove && watched == box(22))
        Text22_MouseMove();
    return DesignWindowFrame::eventFilter(watched, event);
}

} // namespace torlena
