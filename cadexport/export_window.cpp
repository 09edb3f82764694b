/*
 * A Qt dialog that gathers the export options for one of the three structures and runs the shared
 * export. The constructor takes the object name, StructureExport and button positions from
 * layoutOf, places each widget in twips converted by px, and computes the plan axis once; if that
 * fails, the message is kept and shown on every export click. Command3_Click checks the boxes,
 * then calls runExport with the window itself as ProgressSink. setProgress lets the bar change at
 * most once every 20 ms, and flushProgress forces the pending value onto it.
 */
#include "cadexport/export_window.h"

#include "app/checked.h"
#include "app/twips.h"
#include "cadexport/export_box_check.h"
#include "drawing/frame/drawing_toolbar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace torlena {

namespace {

void place(QWidget* w, int left, int top, int width, int height)
{
    // All layout numbers are twips; px converts each of them to pixels.
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// A label as wide as its caption in the window's font, and never narrower than
// the screen font needs.
QLabel* autosizedLabel(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    // The width and height come from the export font's table, in twips like the other positions.
    place(label, left, top, static_cast<int>(WindowTextWidth(caption)), static_cast<int>(WindowTextHeight(caption)));
    // The label only grows to sizeHint when the screen font needs more room, and it never shrinks
    // below the measured width.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

QLineEdit* box(QWidget* parent, const char* name, const char* text, int top)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setObjectName(name);
    // Every box shares one column and size; only the top differs.
    place(edit, 2340, top, 855, 285);
    selectAllOnFocus(edit);
    return edit;
}

struct KindLayout {
    const char* name;
    StructureExport (*structure)();
    int command3Left;
    int command4Left;
};

KindLayout layoutOf(Structure kind)
{
    // The vertical drop, and any value the switch does not list, falls through to the return after
    // the switch.
    switch (kind) {
    case Structure::Chute:
        return {"Form12", chuteExport, 240, 4080};
    case Structure::InclinedDrop:
        return {"Form9", inclinedDropExport, 240, 4020};
    case Structure::VerticalDrop:
        break;
    }
    return {"Form18", verticalDropExport, 300, 4020};
}

constexpr qint64 kProgressInterval = 20; // ms

} // namespace

ExportWindow::ExportWindow(Session& session, Structure kind, QWidget* parent)
    : QDialog(parent), session_(session)
{
    const KindLayout layout = layoutOf(kind);
    // Built once here and reused by each export from this window.
    structure_ = layout.structure();
    setObjectName(layout.name);
    setWindowTitle(QString::fromUtf8("Exportar Diseño al AutoCAD 2010 "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The layout is measured in an 8-point sans serif; a close screen font keeps it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);

    auto* frame = new QGroupBox(QString::fromUtf8("Opciones Previos de Dibujo de la Cuadrícula"), this);
    frame->setObjectName("Frame4");
    place(frame, 169, 180, 5415, 2115);
    autosizedLabel(frame, "Label17", "Intervalo Vertical:", 240, 480);
    text10_ = box(frame, "Text10", "1", 480);
    autosizedLabel(frame, "Label19", "m", 3300, 480);
    autosizedLabel(frame, "Label18", "Intervalo Horizontal:", 240, 840);
    text11_ = box(frame, "Text11", "5", 840);
    autosizedLabel(frame, "Label20", "m", 3300, 900);
    autosizedLabel(frame, "Label21", "Altura de Texto:", 240, 1260);
    text12_ = box(frame, "Text12", "0.15", 1200);
    check1_ = new QCheckBox(QString::fromUtf8("Dibujar Línea Gradiente de Energía"), frame);
    check1_->setObjectName("Check1");
    place(check1_, 180, 1560, 3135, 435);

    auto* command3 = new QPushButton(QString::fromUtf8("OK, Exportar Dibujo al A&utoCad 2010"), this);
    command3->setObjectName("Command3");
    command3->setToolTip(QString::fromUtf8(kSavedAsDxf));
    place(command3, layout.command3Left, 2520, 5295, 435);
    connect(command3, &QPushButton::clicked, this, &ExportWindow::Command3_Click);

    progress_ = new QProgressBar(this);
    progress_->setObjectName("osProgress1");
    progress_->setRange(0, 1000); // tenths, so that 68.2 shows as it is
    progress_->setValue(0);
    progress_->setTextVisible(false);
    place(progress_, 120, 3060, 5535, 255);

    QLabel* label1 = autosizedLabel(this, "Label1", kSavedAsDxf, 180, 3480);
    QPalette blue = label1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label1->setPalette(blue);

    auto* command4 = new QPushButton(QString::fromUtf8("&Salir"), this);
    command4->setObjectName("Command4");
    place(command4, layout.command4Left, 3540, 1515, 435);
    connect(command4, &QPushButton::clicked, this, &ExportWindow::Command4_Click);

    // A fixed size in twips, so the dialog cannot be resized.
    setFixedSize(px(5760), px(4170));
    centerOnScreen(this);
    try {
        // Computed once at construction; every later export uses this stored value rather than
        // recomputing it from the state.
        planAxisY_ = structure_.planAxisY(session_.state);
    } catch (const CalcError& failure) {
        planAxisY_.reset(); // every export of this window fails
        planAxisFailure_ = exportFailureMessage(failure);
    }
}

ExportOptions ExportWindow::options() const
{
    ExportOptions o;
    o.elevationInterval = ss(text10_->text());
    o.stationInterval = ss(text11_->text());
    o.labelHeight = ss(text12_->text());
    o.energyLine = check1_->isChecked();
    return o;
}

void ExportWindow::Command3_Click()
{
    // The boxes are checked first, so a box error is reported even when the plan axis has failed.
    if (!boxesHold())
        return;
    if (!planAxisY_) {
        // With no plan axis, the bar is shown at zero and the stored message is given; nothing is
        // built.
        showProgress();
        setProgress(0);
        messages_->inform(planAxisFailure_);
        return;
    }
    runExport(structure_, session_, options(), *planAxisY_, *this, *chooser_, *messages_);
}

bool ExportWindow::boxesHold()
{
    std::optional<GridExtent> extent;
    try {
        // If the extent throws, extent stays empty and checkExportBoxes is called without it.
        extent = structure_.gridExtent(session_.state);
    } catch (const CalcError&) {
        // A grid that cannot be placed fails the export itself, with its message.
    }
    if (const std::optional<std::string> wrong = checkExportBoxes(options(), extent)) {
        messages_->inform(*wrong);
        return false;
    }
    return true;
}

void ExportWindow::Command4_Click()
{
    close();
}

void ExportWindow::showProgress()
{
    progress_->setVisible(true);
    progressShown_.invalidate(); // the export's first value shows at once
}

void ExportWindow::setProgress(double value)
{
    // The bar counts tenths, so 68.24 becomes 682 and 100 becomes the range's top of 1000.
    pendingProgress_ = static_cast<int>(std::lround(value * 10));
    // An export sets dozens of values in a few milliseconds; the bar takes one at
    // most every 20 ms.
    if (!progressShown_.isValid() || progressShown_.elapsed() >= kProgressInterval)
        flushProgress();
}

void ExportWindow::flushProgress()
{
    // The timer restarts even when the value is unchanged, so the next 20 ms window always counts
    // from the last flush.
    progressShown_.start();
    if (progress_->value() == pendingProgress_)
        return;
    // The bar would repaint at once on every value; it is painted with the window instead.
    progress_->setUpdatesEnabled(false);
    progress_->setValue(pendingProgress_);
    progress_->setUpdatesEnabled(true);
}

void ExportWindow::hideProgress()
{
    // Flushes first so that the bar holds the last pending value while it is hidden.
    flushProgress();
    progress_->setVisible(false);
}

void showExportWindow(Session& session, Structure kind, QWidget* parent)
{
    ExportWindow window(session, kind, parent);
    // exec runs the dialog modally, and the window on the stack is destroyed when exec returns.
    window.exec();
}

} // namespace torlena
