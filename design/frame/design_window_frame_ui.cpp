#include "design/frame/design_window_frame_ui.h"

#include "app/common_widget.h"
#include "app/pictures_ui.h"
#include "basins/basin_type.h"
#include "drawing/structures/drawing_window.h"
#include "sheets/basin_check_window.h"
#include "sheets/cross_section_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace torlena {

namespace {

using Handler = void (DesignWindowFrame::*)();

// Which windows carry a menu item.
enum Kinds : unsigned { kChute = 1, kInclined = 2, kVertical = 4, kAll = 7 };

unsigned bit(Structure kind)
{
    switch (kind) {
    case Structure::Chute:
        return kChute;
    case Structure::InclinedDrop:
        return kInclined;
    case Structure::VerticalDrop:
        return kVertical;
    }
    return 0;
}

struct Item {
    const char* name;
    const char* caption; // nullptr: a separator
    unsigned kinds;
    Handler handler = nullptr;
    const char* shortcut = nullptr;
};

// A focused text box claims Ctrl+A (and Ctrl+C) for itself through the shortcut
// override; in a design window the menu shortcuts win, whatever box has the focus.
class ShortcutOverrideFilter : public QObject {
public:
    ShortcutOverrideFilter(QWidget* window, std::function<bool(const QKeySequence&)> isMenuShortcut)
        : QObject(window), window_(window), isMenuShortcut_(std::move(isMenuShortcut))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_ &&
            isMenuShortcut_(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
            event->ignore(); // not overridden: the shortcut goes to the menu item
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<bool(const QKeySequence&)> isMenuShortcut_;
};

const char* const kResultItems[] = {"mngrafico",     "mntperfil", "mnst",     "mnseccion",
                                    "mntrayectoria", "mntabla",   "mntanque", "mnformondas"};

} // namespace

DesignWindowFrame::DesignWindowFrame(Session& session, const DesignWindowDescription& description, QWidget* parent)
    : QDialog(parent), session_(session), description_(description), previewState_(session.state)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildMenus();
    buildToolBar();

    // The body lies in a scroll area, which shows its scroll bars only on a screen too
    // small for the whole window (fitAndCentre).
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("bodyScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("body"));
    scrollArea_->setWidget(body_);
    layout->addWidget(scrollArea_, 1);

    command3_ = new QPushButton(QStringLiteral("OK"), body_);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setToolTip(QStringLiteral("Aceptar y calcular"));
    command2_ = new QPushButton(QStringLiteral("&Cancelar"), body_);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setToolTip(QStringLiteral("Cancelar y cerrar"));
    for (QPushButton* button : {command3_, command2_}) {
        // Neither button is pressed by Enter.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar->setSizeGripEnabled(false);
    // A permanent widget: temporary messages (menu status tips) never hide it.
    statusPanel_ = new QLabel(statusBar);
    statusPanel_->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    statusPanel_->setMinimumWidth(1);
    statusPanel_->setTextFormat(Qt::PlainText);
    // Its width decides where a long note is cut; a click on a cut note shows it whole.
    statusPanel_->installEventFilter(this);
    statusBar->addPermanentWidget(statusPanel_, 1);
    layout->addWidget(statusBar);

    pressFocusedButtonOnEnter(this);

    // Every design window opens with its result menus greyed: nothing is calculated yet.
    greyResultMenus();

    // Any text box of this window may hold the focus when a menu shortcut is pressed.
    shortcutFilter_ = new ShortcutOverrideFilter(this, [this](const QKeySequence& keys) { return isMenuShortcut(keys); });
    qApp->installEventFilter(shortcutFilter_);
}

DesignWindowFrame::~DesignWindowFrame()
{
    qApp->removeEventFilter(shortcutFilter_);
}

void DesignWindowFrame::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);

    const Item archivo[] = {
        {"mnnuevo", "Nuevo", kAll, &DesignWindowFrame::newDesign, "Ctrl+N"},
        {"mnabrir", "Abrir", kAll, &DesignWindowFrame::openDesign, "Ctrl+A"},
        {"mnrray", nullptr, kAll},
        {"mnguardar", "Guardar", kAll, &DesignWindowFrame::Guardar_Archivo, "Ctrl+G"},
        {"mnguardarcomo", "Guardar como...", kAll, &DesignWindowFrame::Guardarcomo_Archivo},
        {"ry", nullptr, kAll},
        {"mnimprimir", "Imprimir ", kAll, &DesignWindowFrame::mnimprimir_Click, "Ctrl+P"},
        {"mncopiar", "Copiar Ventana al Portapales", kAll, &DesignWindowFrame::mncopiar_Click,
         description_.copyShortcut},
        {"mnraya", nullptr, kAll},
        {"mncerrar", "Cerrar", kAll, &DesignWindowFrame::mncerrar_Click},
    };
    const Item resultados[] = {
        {"mngrafico", "", kAll, &DesignWindowFrame::mngrafico_Click},
        {"mntperfil", "Tabla Perfil Hidráulico de la Rápida", kChute, &DesignWindowFrame::mntperfil_Click},
        {"mnst", "Secciones Transversales", kChute | kInclined, &DesignWindowFrame::mnst_Click},
        {"mnseccion", "Secciones Transversales", kVertical, &DesignWindowFrame::mnseccion_Click},
        {"mntrayectoria", "Trayectoria de la Rápida", kChute, &DesignWindowFrame::mntrayectoria_Click},
        {"mntabla", "Dimensiones de los Bloques del Tanque Amortiguador", kChute | kInclined,
         &DesignWindowFrame::mntabla_Click},
        {"mnrayas", nullptr, kAll},
        {"mntanque", "Verificación del Funcionamiento del Tanque", kAll, &DesignWindowFrame::mntanque_Click},
        {"mnformondas", "Verificación de la Estabilidad del Flujo en el Canal de la Rápida", kChute,
         &DesignWindowFrame::mnformondas_Click},
    };
    const Item opciones[] = {
        {"mnparam", "", kAll, &DesignWindowFrame::mnparam_Click},
        {"mnn", nullptr, kInclined},
        {"mnsuper", "Calcular en Régimen Supercrítico y Elevación de Salida", kInclined},
    };

    const auto addMenu = [&](const char* name, const QString& caption, const auto& items) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        for (const Item& item : items) {
            if (!(item.kinds & bit(kind())))
                continue;
            QAction* a = item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
            a->setObjectName(QLatin1String(item.name));
            if (item.shortcut) {
                a->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
                shortcutActions_.append(a);
            }
            if (item.handler)
                connect(a, &QAction::triggered, this, [this, h = item.handler] { (this->*h)(); });
        }
    };
    addMenu("mnarchivo", QStringLiteral("Archivo"), archivo);
    addMenu("mnresultados", QStringLiteral("Resultados/Gráficos"), resultados);
    addMenu("mnopciones", QStringLiteral("Opciones"), opciones);
    action("mngrafico")->setText(QString::fromUtf8(description_.drawingMenuCaption));
    action("mnparam")->setText(QString::fromUtf8(description_.parameterWindow.menuCaption));

    if (QAction* super = action("mnsuper")) {
        super->setCheckable(true);
        // The handler decides the check mark: undo the toggle the click made on its own first.
        connect(super, &QAction::triggered, this, [this, super](bool checked) {
            super->setChecked(!checked);
            mnsuper_Click();
        });
    }
}

void DesignWindowFrame::buildToolBar()
{
    auto* toolbar = new QToolBar(QStringLiteral("Toolbar1"), this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(20, 20));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    const bool tips = description_.fileButtonTips;
    struct Button {
        const char* key;
        QPixmap (*picture)(QSize);
        QString toolTip;
        bool spaceBefore;
    };
    const Button buttons[] = {
        {"nuevo", &pictures::newDesign, QStringLiteral("Limpiar entrada de datos"), false},
        {"abrir", &pictures::openFile, tips ? QStringLiteral("Abrir archivo") : QString(), false},
        {"guardar", &pictures::saveFile, tips ? QStringLiteral("Guardar datos") : QString(), false},
        {"imprimir", &pictures::printWindow, QStringLiteral("Imprimir Ventana"), true},
        {"Copiar", &pictures::copyWindow, QStringLiteral("Copiar Ventana al Portapapeles"), false},
    };
    for (const Button& b : buttons) {
        if (b.spaceBefore)
            toolbar->addSeparator();
        // No text: a button without a tool tip of its own shows none.
        QAction* a = toolbar->addAction(QIcon(b.picture(QSize(20, 20))), QString());
        a->setObjectName(QLatin1String(b.key));
        a->setToolTip(b.toolTip);
        connect(a, &QAction::triggered, this, [this, a] { Toolbar1_ButtonClick(a->objectName()); });
    }
    layout()->addWidget(toolbar);
}

QAction* DesignWindowFrame::action(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name));
}

void DesignWindowFrame::setStatusText(const QString& text)
{
    statusNote_ = text;
    // Its tip shows the note whole, also where its line shows it cut.
    statusPanel_->setToolTip(text);
    showStatusNote();
}

QString DesignWindowFrame::statusText() const
{
    return statusNote_;
}

bool DesignWindowFrame::statusNoteCut() const
{
    return statusPanel_->text() != statusNote_;
}

void DesignWindowFrame::showStatusNote()
{
    // A note longer than its line ends at a word, with "…"; a click shows it whole.
    const int width = statusPanel_->contentsRect().width() - 2 * std::max(0, statusPanel_->indent());
    statusPanel_->setText(elideAtWord(statusNote_, statusPanel_->fontMetrics(), width));
    if (statusNoteCut())
        statusPanel_->setCursor(Qt::PointingHandCursor);
    else
        statusPanel_->unsetCursor();
}

QStringList DesignWindowFrame::resultMenuItems() const
{
    QStringList names;
    for (const char* name : kResultItems) {
        if (action(name))
            names << QLatin1String(name);
    }
    return names;
}

void DesignWindowFrame::greyResultMenus()
{
    for (const QString& name : resultMenuItems())
        action(name.toLatin1().constData())->setEnabled(false);
}

void DesignWindowFrame::enableResultMenus()
{
    for (const QString& name : resultMenuItems())
        action(name.toLatin1().constData())->setEnabled(true);
    setTableMenuEnabled(basinBlocksOf(kind(), session_.state.basin.Type).appurtenances.has_value());
}

bool DesignWindowFrame::resultMenusEnabled() const
{
    return action("mngrafico")->isEnabled();
}

void DesignWindowFrame::setTableMenuEnabled(bool enabled)
{
    if (QAction* tabla = action("mntabla"))
        tabla->setEnabled(enabled && resultMenusEnabled());
}

void DesignWindowFrame::calculationCompleted()
{
    enableResultMenus();
    previewState_ = session_.state;
}

void DesignWindowFrame::inputsChanged()
{
    if (ownBoxWrites_ > 0)
        return;
    designChanged();
    greyResultMenus();
    clearShownResults();
}

void DesignWindowFrame::watchInputs(const QList<QLineEdit*>& boxes)
{
    for (QLineEdit* box : boxes)
        connect(box, &QLineEdit::textChanged, this, &DesignWindowFrame::inputsChanged);
}

bool DesignWindowFrame::isSupercriticalChecked() const
{
    const QAction* super = action("mnsuper");
    return super && super->isChecked();
}

void DesignWindowFrame::setSupercriticalChecked(bool checked)
{
    if (QAction* super = action("mnsuper"))
        super->setChecked(checked);
}

void DesignWindowFrame::mnsuper_Click()
{
    setSupercriticalChecked(!isSupercriticalChecked());
}

void DesignWindowFrame::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("nuevo"))
        newDesign();
    else if (key == QLatin1String("abrir"))
        openDesign();
    else if (key == QLatin1String("guardar"))
        Guardar_Archivo();
    else if (key == QLatin1String("Copiar"))
        mncopiar_Click();
    else if (key == QLatin1String("imprimir"))
        mnimprimir_Click();
}

void DesignWindowFrame::Guardar_Archivo()
{
    if (writeDesignFile(false)) {
        showFileCaption();
        designSettled();
    }
}

void DesignWindowFrame::Guardarcomo_Archivo()
{
    if (writeDesignFile(true)) {
        showFileCaption();
        designSettled();
    }
}

void DesignWindowFrame::newDesign()
{
    if (!mayLeaveDesign())
        return;
    nuevo();
    designSettled();
}

void DesignWindowFrame::openDesign()
{
    // The window's open settles the design once a file is read; a cancelled or failed
    // open leaves the design as changed as it was.
    if (mayLeaveDesign())
        OpenDesignFile();
}

std::string DesignWindowFrame::saveQuestion() const
{
    if (session_.state.file.IsUntitled) {
        return std::string("¿Guardar los cambios del diseño ") + description_.designName +
               " sin nombre?";
    }
    return "¿Guardar los cambios en " + ss(QFileInfo(qs(fileSlot_.fullName)).fileName()) + "?";
}

bool DesignWindowFrame::mayLeaveDesign()
{
    if (!changedSinceSaved_)
        return true;
    switch (messages().askYesNoCancel(saveQuestion())) {
    case Messages::Answer::Yes:
        // Save as while untitled; a cancelled or failed save keeps the design here.
        Guardar_Archivo();
        return !changedSinceSaved_;
    case Messages::Answer::No:
        return true;
    case Messages::Answer::Cancel:
        break;
    }
    return false;
}

void DesignWindowFrame::closeEvent(QCloseEvent* event)
{
    if (leaving_ || mayLeaveDesign())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void DesignWindowFrame::showFileCaption()
{
    setWindowTitle(qs(designCaption(description_.fileFormat, session_.state.file)));
}

QSize DesignWindowFrame::naturalSize()
{
    ensurePolished();
    layout()->activate();
    // The size of the whole window: the scroll area's own hint is bounded, the body's is not.
    const QSize bodySize = body_->sizeHint();
    const QSize hint = sizeHint();
    return QSize(std::max(hint.width(), bodySize.width()),
                 hint.height() - scrollArea_->sizeHint().height() + bodySize.height());
}

QSize DesignWindowFrame::sizeWithin(QSize natural, QSize room) const
{
    if (natural.width() <= room.width() && natural.height() <= room.height())
        return natural;
    // On a small screen the window takes the free area and its controls scroll, so that
    // every box can be reached; menus, tool bar and status bar (which carries the
    // suggested widths) stay in view.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = natural;
    if (natural.height() > room.height())
        size.rwidth() += bar;
    if (natural.width() > room.width())
        size.rheight() += bar;
    return size.boundedTo(room);
}

QRect DesignWindowFrame::availableArea() const
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void DesignWindowFrame::fitAndCentre()
{
    const QSize natural = naturalSize();
    QRect available = availableArea();
    if (!available.isValid())
        available = QRect(QPoint(0, 0), natural);
    // The title bar and borders; before the window system has given them, a title bar
    // of the style's height and thin borders, checked again once they are known.
    QSize decoration = frameGeometry().size() - geometry().size();
    decorationGuessed_ = decoration.isEmpty();
    if (decorationGuessed_)
        decoration = QSize(8, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    const QSize size = sizeWithin(natural, available.size() - decoration);
    setFixedSize(size);
    centerOnScreen(this);
    if (size == natural)
        return;
    // Centring is on the whole screen; the window, its title bar included, must stay
    // within the free area.
    placeFrameWithin(QRect(pos(), size + decoration), available);
}

void DesignWindowFrame::fitToKnownFrame()
{
    QWindow* window = windowHandle();
    if (!decorationGuessed_ || !window || window->frameMargins().isNull())
        return;
    // Once only: later the user places the window.
    decorationGuessed_ = false;
    const QRect available = availableArea();
    if (!available.isValid() || available.contains(window->frameGeometry()))
        return;
    const QMargins margins = window->frameMargins();
    const QSize decoration(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize size = sizeWithin(naturalSize(), available.size() - decoration);
    setFixedSize(size);
    placeFrameWithin(QRect(window->framePosition(), size + decoration), available);
}

void DesignWindowFrame::placeFrameWithin(const QRect& frame, const QRect& area)
{
    moveFrameTo(QPoint(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                       std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()))));
}

void DesignWindowFrame::showEvent(QShowEvent* event)
{
    // The window system tells the frame's size only once the window is on screen.
    if (QWindow* window = windowHandle(); window && !watchingFrame_) {
        watchingFrame_ = true;
        window->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

void DesignWindowFrame::moveFrameTo(QPoint topLeft)
{
    // Once the window exists, a move places its inside whenever the window system has not
    // yet told the frame's size (until the window is first shown): the title bar would
    // end above `topLeft`. Its window places the frame itself.
    if (testAttribute(Qt::WA_WState_Created) && windowHandle())
        windowHandle()->setFramePosition(topLeft);
    else
        move(topLeft);
}

void DesignWindowFrame::setUpRampSlopeBoxes(QLineEdit* entry, QLineEdit* exit)
{
    entryRampBox_ = entry;
    exitRampBox_ = exit;
    for (QLineEdit* box : {entry, exit}) {
        if (!box)
            continue;
        box->setFixedWidth(44);
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }
}

void DesignWindowFrame::Text21_MouseMove()
{
    if (!entryRampBox_)
        return;
    entryRampBox_->setToolTip(QStringLiteral("1.5 < Z1 < 2"));
    setStatusText(QStringLiteral("1.5 <= Z1 <= 2"));
}

void DesignWindowFrame::Text22_MouseMove()
{
    if (!exitRampBox_)
        return;
    exitRampBox_->setToolTip(QStringLiteral("0 < Z2 < 2"));
    setStatusText(QStringLiteral("0 < Z2 < 2"));
}

bool DesignWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitToKnownFrame();
    if (watched == statusPanel_) {
        if (event->type() == QEvent::Resize)
            showStatusNote();
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && statusNoteCut())
            messages().inform(ss(statusNote_));
    }
    if (event->type() == QEvent::MouseMove && watched) {
        if (watched == entryRampBox_)
            Text21_MouseMove();
        else if (watched == exitRampBox_)
            Text22_MouseMove();
    }
    return QDialog::eventFilter(watched, event);
}

void DesignWindowFrame::mnimprimir_Click()
{
    printWindow(this, &session_.state.file);
}

void DesignWindowFrame::mntanque_Click()
{
    showBasinCheck(this, session_, kind(), messages());
}

void DesignWindowFrame::mncopiar_Click()
{
    copyWindow(this);
}

void DesignWindowFrame::Command2_Click()
{
    // Asked before the basin type is forgotten: Cancelar in the question keeps it.
    if (!mayLeaveDesign())
        return;
    if (description_.cancelForgetsBasinType)
        session_.state.basin.Type.grid.reset();
    leaving_ = true;
    close();
    leaving_ = false;
}

void DesignWindowFrame::mncerrar_Click()
{
    close();
}

void DesignWindowFrame::mnparam_Click()
{
    // The window keeps every edit whichever button hides it: a changed value the
    // calculation reads is a change of the inputs.
    if (description_.parameterWindow.edit(session_, this))
        inputsChanged();
}

void DesignWindowFrame::keyPressEvent(QKeyEvent* event)
{
    // Enter in a box or on an option calculates, as in the canal calculators; they pass
    // the key on to their window (a focused button is pressed before it gets here).
    // QDialog would also close on Escape: a design window does not, so the dialog's own
    // key handling is passed over.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (qobject_cast<QLineEdit*>(focusWidget()) || qobject_cast<QRadioButton*>(focusWidget()))) {
        command3_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DesignWindowFrame::isMenuShortcut(const QKeySequence& keys) const
{
    for (const QAction* a : shortcutActions_) {
        if (a->isEnabled() && a->shortcut() == keys)
            return true;
    }
    return false;
}

void DesignWindowFrame::mngrafico_Click()
{
    DrawingWindow::showModal(session_, kind(), drawingTools_, &messages());
}

void DesignWindowFrame::mnst_Click()
{
    CrossSectionWindow::showModal(session_, kind(), this);
}

void DesignWindowFrame::mnseccion_Click()
{
    CrossSectionWindow::showModal(session_, Structure::VerticalDrop, this);
}

} // namespace torlena
