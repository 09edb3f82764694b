/*
 * Qt Test UI tests of the main window: the names, captions and shortcuts of its menus, where each
 * menu item and tool-bar key sends its request, the non-modal About box at start-up, the About
 * labels, and the Documentación message. setWindowOpener swaps in a recorder, so triggering an
 * action lists the window asked for instead of opening it. Each test builds its own Session and
 * MainWindow, and startup needs MDIForm_Load called after show.
 */
#include "shell/about_window.h"
#include "shell/main_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QtTest>

#include <vector>

using namespace torlena;

namespace {
// The windows as the main window asks for them.
const MainMenuWindow kChute = Structure::Chute;
const MainMenuWindow kInclinedDrop = Structure::InclinedDrop;
const MainMenuWindow kVerticalDrop = Structure::VerticalDrop;
const MainMenuWindow kNormalCritical = CanalCalculator::NormalCritical;
const MainMenuWindow kConjugateDepths = CanalCalculator::ConjugateDepths;
} // namespace

// Every private slot is one test; QTEST_MAIN runs them in order.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndMenus()
    {
        Session session;
        MainWindow w(session);
        QCOMPARE(w.objectName(), QStringLiteral("frmMain"));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Diseño Hidráulico de Estructuras de Disipación de Energía en Canales -"));

        auto* design = w.findChild<QMenu*>(QStringLiteral("mnarchivo"));
        QVERIFY(design);
        QCOMPARE(design->title(), QStringLiteral("&Diseño Hidráulico"));
        struct Item {
            const char* name;
            const char* caption;
            const char* shortcut;
        };
        // An empty caption marks a separator, which is why the loop compares isSeparator against
        // it; "&Canal" is the submenu item, with no shortcut.
        const Item expected[] = {
            {"mnrapida", "Rápida", "Ctrl+R"},
            {"mncaidainclinada", "Caída Inclinada", "Ctrl+I"},
            {"mncaidavertical", "Caída Vertical", "Ctrl+T"},
            {"mnraya", "", ""},
            {"mncanal", "&Canal", ""},
            {"mnrrayya", "", ""},
            {"mnsalir", "&Salir", "Ctrl+Q"},
        };
        const auto actions = design->actions();
        // An exact count, so an added or dropped item fails here rather than shifting the
        // comparisons.
        QCOMPARE(actions.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(actions[i]->objectName(), QString::fromUtf8(expected[i].name));
            QCOMPARE(actions[i]->isSeparator(), QByteArray(expected[i].caption).isEmpty());
            if (!actions[i]->isSeparator()) {
                QCOMPARE(actions[i]->text(), QString::fromUtf8(expected[i].caption));
                // An empty expected shortcut matches an action with no key sequence, whose string
                // form is empty.
                QCOMPARE(actions[i]->shortcut().toString(), QString::fromUtf8(expected[i].shortcut));
            }
        }
        auto* canal = w.findChild<QMenu*>(QStringLiteral("mncanal"));
        QVERIFY(canal);
        QCOMPARE(canal->actions().size(), 2);
        QCOMPARE(canal->actions()[0]->text(), QStringLiteral("Tirante Normal y Crítico"));
        QCOMPARE(canal->actions()[1]->text(), QStringLiteral("Tirantes Conjugados"));

        // The Help menu is found by the object name "fdf" exactly as it stands.
        auto* help = w.findChild<QMenu*>(QStringLiteral("fdf"));
        QVERIFY(help);
        QCOMPARE(help->title(), QStringLiteral("Ay&uda"));
        QCOMPARE(help->actions().size(), 2);
        QCOMPARE(help->actions()[0]->objectName(), QStringLiteral("mndocumento"));
        QCOMPARE(help->actions()[0]->text(), QStringLiteral("Documentación"));
        QCOMPARE(help->actions()[1]->objectName(), QStringLiteral("mnacerca"));
        QCOMPARE(help->actions()[1]->text(), QStringLiteral("Acerca de ..."));
    }

    void menuItemsAndToolbarOpenTheirWindows()
    {
        Session session;
        MainWindow w(session);
        std::vector<MainMenuWindow> opened;
        w.setWindowOpener([&](MainMenuWindow window) { opened.push_back(window); });
        for (const char* item : {"mnrapida", "mncaidainclinada", "mncaidavertical", "mnnormal", "mnconjugados"})
            w.findChild<QAction*>(QLatin1String(item))->trigger();
        QVERIFY(opened == std::vector<MainMenuWindow>({kChute, kInclinedDrop, kVerticalDrop, kNormalCritical, kConjugateDepths}));

        opened.clear();
        // The "canal" key opens the first window of the Canal submenu, NormalCritical.
        for (const char* key : {"rapida", "caidainclinada", "caidavertical", "canal"})
            w.Toolbar1_ButtonClick(QLatin1String(key));
        QVERIFY(opened == std::vector<MainMenuWindow>({kChute, kInclinedDrop, kVerticalDrop, kNormalCritical}));

        // A key that differs in any way, letter case included, does nothing.
        opened.clear();
        // Keys are compared exactly: a change of case, a trailing space, an empty key or a bare
        // prefix all open nothing.
        for (const char* key : {"Rapida", "CANAL", "canal ", "", "caida"})
            w.Toolbar1_ButtonClick(QLatin1String(key));
        QVERIFY(opened.empty());

        // The tool-bar buttons carry their keys.
        auto* button = w.findChild<QAction*>(QStringLiteral("canal"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Canal"));
        button->trigger();
        QVERIFY(opened == std::vector<MainMenuWindow>({kNormalCritical}));
    }

    void startUpShowsAboutWithoutBlockingAndFillsScaleSteps()
    {
        Session session;
        MainWindow w(session);
        w.show();
        w.MDIForm_Load();
        AboutWindow* about = w.aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("Acerca de Torlena"));
        // Checks that MDIForm_Load fills the session's scale table, here at index 1 and index 31.
        QCOMPARE(session.state.view.ScaleSteps[1], 0.0001f);
        QCOMPARE(session.state.view.ScaleSteps[31], 1000000.0f);
        // The main window still works while the About box is up.
        std::vector<MainMenuWindow> opened;
        w.setWindowOpener([&](MainMenuWindow window) { opened.push_back(window); });
        // The About box is not modal, so menu actions still reach the opener.
        w.findChild<QAction*>(QStringLiteral("mnrapida"))->trigger();
        QVERIFY(opened == std::vector<MainMenuWindow>({kChute}));
        // "Acerca de ..." brings the same box to the front.
        w.mnacerca_Click();
        // A second request reuses the open box rather than making another.
        QCOMPARE(w.aboutWindow(), about);
        // "Aceptar" closes it; the next request loads it afresh.
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // QTRY_VERIFY keeps processing events until the pointer clears or its timeout runs out.
        QTRY_VERIFY(!w.aboutWindow());
        w.mnacerca_Click();
        QVERIFY(w.aboutWindow());
        QVERIFY(w.aboutWindow()->isVisible());
        // The box has no owner, so the test deletes the one it reopened.
        delete w.aboutWindow();
    }

    void closingTheMainWindowClosesTheAboutBox()
    {
        // The About box has no owner; left open it would keep the program running
        // after its main window is gone.
        Session session;
        MainWindow w(session);
        w.show();
        w.MDIForm_Load();
        QVERIFY(w.aboutWindow() && w.aboutWindow()->isVisible());
        // close() returns true once the window accepts the close.
        QVERIFY(w.close());
        QTRY_VERIFY(!w.aboutWindow());
    }

    void aboutSubtitleOnTwoLinesInOnePairOfQuotes()
    {
        // Built on its own, without a main window, since only its labels are read.
        AboutWindow about;
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("TORLENA"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("\u201CDiseño Hidráulico de Estructuras"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                 QStringLiteral("de Disipación de Energía en Canales\u201D"));
    }

    // "Documentación" names the manual; when the manual is not installed it says so.
    void documentationSaysWhenTheManualIsMissing()
    {
        Session session;
        MainWindow w(session);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file does not exist yet, so the first request must report it missing.
        const QString manual = dir.filePath(QStringLiteral("Manual del Usuario de TORLENA.pdf"));
        w.setManualPath(manual);
        // mndocumento_Click shows a modal box whose own event loop blocks; the zero-delay timer
        // runs inside that loop, copies the active box's text and accepts it so the call returns.
        // If no modal box is up, text stays empty.
        const auto shownText = [&w] {
            QString text;
            QTimer::singleShot(0, [&text] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                text = box->text();
                box->accept();
            });
            w.mndocumento_Click();
            return text;
        };
        QCOMPARE(shownText(), QStringLiteral("No se encuentra el Manual del Usuario: el archivo ") +
                                  QDir::toNativeSeparators(manual) + QStringLiteral(" no está instalado."));
        QFile file(manual);
        // An empty file is enough to count as installed; that message names only the file, not its
        // folder.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(shownText(),
                 QStringLiteral("El Manual del Usuario se adjunta al Software: Ver Manual del Usuario de TORLENA.pdf"));
    }
};

// QTEST_MAIN supplies main() and the QApplication; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "main_window_uitest.moc"
