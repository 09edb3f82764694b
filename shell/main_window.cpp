/*
 * Builds frmMain's menus and tool bar from one entry per structure, so each structure's menu item,
 * tool-bar button, caption, shortcut and picture stay together. Every item ends in showModal. That
 * hands the request to a test's opener when one is set, and otherwise creates the window through
 * createMainMenuWindow and runs it modally until it is closed. MDIForm_Load must follow the
 * constructor: it finds menu items by the object names given here to set their pictures, and it
 * opens the About box, which aboutWindow() returns only from then on.
 */
#include "shell/main_window.h"

#include "app/common_widget.h"
#include "app/pictures_ui.h"
#include "shell/about_window.h"
#include "shell/window_factory_ui.h"

#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace torlena {

namespace {
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // An empty sequence leaves the item without a shortcut, as with the Canal items and the help
    // items.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

// What the main window shows of a structure: its menu item and tool-bar button, with
// the caption and picture they share.
struct StructureEntry {
    // Object name of the menu item, by which MDIForm_Load finds it to set its picture.
    const char* menuItem;
    // Object name of the tool-bar button, and the key that Toolbar1_ButtonClick compares.
    const char* toolbarKey;
    QString caption;
    QKeySequence shortcut;
    // Makes the picture at the size asked: 28×24 for the tool bar, 18×16 for the menu.
    QPixmap (*picture)(QSize);
};

StructureEntry structureEntry(Structure structure)
{
    switch (structure) {
    case Structure::Chute:
        return {"mnrapida", "rapida", QStringLiteral("Rápida"), QKeySequence(QStringLiteral("Ctrl+R")), &pictures::chute};
    case Structure::InclinedDrop:
        return {"mncaidainclinada", "caidainclinada", QStringLiteral("Caída Inclinada"),
                QKeySequence(QStringLiteral("Ctrl+I")), &pictures::inclinedDrop};
    case Structure::VerticalDrop:
        return {"mncaidavertical", "caidavertical", QStringLiteral("Caída Vertical"),
                QKeySequence(QStringLiteral("Ctrl+T")), &pictures::verticalDrop};
    }
    return {};
}
} // namespace

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Diseño Hidráulico de Estructuras de Disipación de Energía en Canales -"));
    setWindowIcon(pictures::programIcon());
    resize(960, 640);
    // A multiple-document frame: every window opens over it, none inside it.
    auto* area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area);

    QMenu* design = menuBar()->addMenu(QStringLiteral("&Diseño Hidráulico"));
    design->setObjectName(QStringLiteral("mnarchivo"));
    for (Structure structure : kStructures) {
        const StructureEntry entry = structureEntry(structure);
        QAction* item = addItem(design, entry.menuItem, entry.caption, entry.shortcut);
        // The structure is captured by value, so each item opens its own design window.
        connect(item, &QAction::triggered, this, [this, structure] { showModal(structure); });
    }
    addSeparator(design, "mnraya");
    QMenu* canal = design->addMenu(QStringLiteral("&Canal"));
    canal->setObjectName(QStringLiteral("mncanal"));
    // The submenu's item in the parent menu gets the same name as the submenu.
    canal->menuAction()->setObjectName(QStringLiteral("mncanal"));
    QAction* normal = addItem(canal, "mnnormal", QStringLiteral("Tirante Normal y Crítico"));
    QAction* conjugados = addItem(canal, "mnconjugados", QStringLiteral("Tirantes Conjugados"));
    addSeparator(design, "mnrrayya");
    QAction* salir = addItem(design, "mnsalir", QStringLiteral("&Salir"), QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Ay&uda"));
    help->setObjectName(QStringLiteral("fdf"));
    QAction* documento = addItem(help, "mndocumento", QStringLiteral("Documentación"));
    QAction* acerca = addItem(help, "mnacerca", QStringLiteral("Acerca de ..."));

    connect(normal, &QAction::triggered, this, [this] { showModal(CanalCalculator::NormalCritical); });
    connect(conjugados, &QAction::triggered, this, [this] { showModal(CanalCalculator::ConjugateDepths); });
    // Ends the program at once, without closing events of any window.
    connect(salir, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
    connect(documento, &QAction::triggered, this, &MainWindow::mndocumento_Click);
    connect(acerca, &QAction::triggered, this, &MainWindow::mnacerca_Click);

    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(28, 24));
    struct Button {
        const char* key;
        QString text;
        QPixmap (*picture)(QSize);
    };
    std::vector<Button> buttons;
    for (Structure structure : kStructures) {
        const StructureEntry entry = structureEntry(structure);
        buttons.push_back({entry.toolbarKey, entry.caption, entry.picture});
    }
    buttons.push_back({"canal", QStringLiteral("Canal"), &pictures::canalSection});
    for (const Button& b : buttons) {
        QAction* action = toolbar_->addAction(QIcon(b.picture(QSize(28, 24))), b.text);
        action->setObjectName(QLatin1String(b.key));
        // The button's object name is its key, so a click goes through the same dispatch as a
        // direct call of Toolbar1_ButtonClick. The Canal button opens the normal and critical
        // depth calculator.
        connect(action, &QAction::triggered, this, [this, action] { Toolbar1_ButtonClick(action->objectName()); });
    }
}

void MainWindow::MDIForm_Load()
{
    centerOnScreen(this);
    // Pictures on the items of the first menu and of the help menu.
    struct MenuPicture {
        const char* item;
        QPixmap (*picture)(QSize);
    };
    std::vector<MenuPicture> menuPictures;
    for (Structure structure : kStructures)
        menuPictures.push_back({structureEntry(structure).menuItem, structureEntry(structure).picture});
    menuPictures.push_back({"mnsalir", &pictures::exitDoor});
    menuPictures.push_back({"mndocumento", &pictures::document});
    for (const auto& mp : menuPictures) {
        // findChild searches all descendants by object name; a name not found is skipped, and that
        // item keeps no picture.
        if (QAction* action = findChild<QAction*>(QLatin1String(mp.item)))
            action->setIcon(QIcon(mp.picture(QSize(18, 16))));
    }
    fillScaleSteps(session_.state.view);
    // Opens the About box at every start, ownerless and without blocking.
    mnacerca_Click();
}

void MainWindow::Toolbar1_ButtonClick(const QString& key)
{
    for (Structure structure : kStructures)
        if (key == QLatin1String(structureEntry(structure).toolbarKey)) {
            showModal(structure);
            return;
        }
    if (key == QLatin1String("canal"))
        showModal(CanalCalculator::NormalCritical);
}

void MainWindow::mnacerca_Click()
{
    // about_ is null before the first request, and again once the box has been closed, since
    // closing deletes it. Otherwise the open box is raised and focused rather than duplicated.
    if (!about_)
        about_ = new AboutWindow(nullptr);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

QString MainWindow::manualPath() const
{
    // A path set by setManualPath wins; an empty one means the file beside the executable.
    if (!manualPath_.isEmpty())
        return manualPath_;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Manual del Usuario de TORLENA.pdf"));
}

void MainWindow::mndocumento_Click()
{
    const QString path = manualPath();
    // isFile is false both for a missing path and for a directory, so both get the not-installed
    // message.
    if (QFileInfo(path).isFile()) {
        MessageBoxMessages(this).inform(
            "El Manual del Usuario se adjunta al Software: Ver Manual del Usuario de TORLENA.pdf");
        return;
    }
    // A user sent to a file that is not there must learn so at once.
    MessageBoxMessages(this).inform("No se encuentra el Manual del Usuario: el archivo " +
                                    ss(QDir::toNativeSeparators(path)) + " no está instalado.");
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Null when the box was already closed and so deleted.
    if (about_)
        about_->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::showModal(MainMenuWindow which)
{
    // A set opener takes every request, and no window is created.
    if (opener_) {
        opener_(which);
        return;
    }
    QDialog* window = createMainMenuWindow(which, session_);
    // The window has no parent, so deletion on close is what frees it. exec blocks until then, and
    // the pointer must not be used afterwards.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
}

} // namespace torlena
