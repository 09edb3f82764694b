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

namespace torlena {

namespace {
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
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
    QAction* rapida = addItem(design, "mnrapida", QStringLiteral("Rápida"), QKeySequence(QStringLiteral("Ctrl+R")));
    QAction* inclinada = addItem(design, "mncaidainclinada", QStringLiteral("Caída Inclinada"),
                                 QKeySequence(QStringLiteral("Ctrl+I")));
    QAction* vertical = addItem(design, "mncaidavertical", QStringLiteral("Caída Vertical"),
                                QKeySequence(QStringLiteral("Ctrl+T")));
    addSeparator(design, "mnraya");
    QMenu* canal = design->addMenu(QStringLiteral("&Canal"));
    canal->setObjectName(QStringLiteral("mncanal"));
    canal->menuAction()->setObjectName(QStringLiteral("mncanal"));
    QAction* normal = addItem(canal, "mnnormal", QStringLiteral("Tirante Normal y Crítico"));
    QAction* conjugados = addItem(canal, "mnconjugados", QStringLiteral("Tirantes Conjugados"));
    addSeparator(design, "mnrrayya");
    QAction* salir = addItem(design, "mnsalir", QStringLiteral("&Salir"), QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Ay&uda"));
    help->setObjectName(QStringLiteral("fdf"));
    QAction* documento = addItem(help, "mndocumento", QStringLiteral("Documentación"));
    QAction* acerca = addItem(help, "mnacerca", QStringLiteral("Acerca de ..."));

    connect(rapida, &QAction::triggered, this, [this] { showModal(QStringLiteral("Form10")); });
    connect(inclinada, &QAction::triggered, this, [this] { showModal(QStringLiteral("Form1")); });
    connect(vertical, &QAction::triggered, this, [this] { showModal(QStringLiteral("Form16")); });
    connect(normal, &QAction::triggered, this, [this] { showModal(QStringLiteral("Form14")); });
    connect(conjugados, &QAction::triggered, this, [this] { showModal(QStringLiteral("Form15")); });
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
    const Button buttons[] = {
        {"rapida", QStringLiteral("Rápida"), &pictures::chute},
        {"caidainclinada", QStringLiteral("Caída Inclinada"), &pictures::inclinedDrop},
        {"caidavertical", QStringLiteral("Caída Vertical"), &pictures::verticalDrop},
        {"canal", QStringLiteral("Canal"), &pictures::canalSection},
    };
    for (const Button& b : buttons) {
        QAction* action = toolbar_->addAction(QIcon(b.picture(QSize(28, 24))), b.text);
        action->setObjectName(QLatin1String(b.key));
        connect(action, &QAction::triggered, this, [this, action] { Toolbar1_ButtonClick(action->objectName()); });
    }
}

void MainWindow::MDIForm_Load()
{
    centerOnScreen(this);
    // Pictures on the items of the first menu and of the help menu.
    const struct {
        const char* item;
        QPixmap (*picture)(QSize);
    } menuPictures[] = {
        {"mnrapida", &pictures::chute},
        {"mncaidainclinada", &pictures::inclinedDrop},
        {"mncaidavertical", &pictures::verticalDrop},
        {"mnsalir", &pictures::exitDoor},
        {"mndocumento", &pictures::document},
    };
    for (const auto& mp : menuPictures) {
        if (QAction* action = findChild<QAction*>(QLatin1String(mp.item)))
            action->setIcon(QIcon(mp.picture(QSize(18, 16))));
    }
    fillScaleSteps(session_.state);
    mnacerca_Click();
}

void MainWindow::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("rapida"))
        showModal(QStringLiteral("Form10"));
    else if (key == QLatin1String("caidainclinada"))
        showModal(QStringLiteral("Form1"));
    else if (key == QLatin1String("caidavertical"))
        showModal(QStringLiteral("Form16"));
    else if (key == QLatin1String("canal"))
        showModal(QStringLiteral("Form14"));
}

void MainWindow::mnacerca_Click()
{
    if (!about_)
        about_ = new AboutWindow(nullptr);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

QString MainWindow::manualPath() const
{
    if (!manualPath_.isEmpty())
        return manualPath_;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Manual del Usuario de TORLENA.pdf"));
}

void MainWindow::mndocumento_Click()
{
    const QString path = manualPath();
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
    if (about_)
        about_->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::showModal(const QString& formName)
{
    if (opener_) {
        opener_(formName);
        return;
    }
    QDialog* window = createMainMenuWindow(formName, session_);
    if (!window)
        return; // not part of the program yet
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
}

} // namespace torlena
