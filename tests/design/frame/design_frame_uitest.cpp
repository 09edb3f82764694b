// The frame shared by the design windows: menus per kind, result-menu greying,
// tool-bar dispatch, cancel and close, keys, and the status panel.
#include "basins/basin_grid.h"
#include "design/chute/chute_window.h"
#include "design/frame/design_window_frame_ui.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "tests/support/design_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

using namespace torlena;
using torlena::testing::item;

namespace {

// Records which of the window's own commands the frame runs.
class RecordingFrame : public DesignWindowFrame {
public:
    // The frame as the structure's window builds it, with that window's description.
    RecordingFrame(Session& session, Structure kind)
        : DesignWindowFrame(session, rowOf(kind, kChuteWindowDescription, kInclinedDropWindowDescription,
                                           kVerticalDropWindowDescription))
    {
        // A text box in the frame's body gives the key tests a field that can take focus. Its
        // geometry keeps it above the two buttons placed below it.
        box = new QLineEdit(body());
        box->setObjectName(QStringLiteral("Text5"));
        box->setGeometry(10, 10, 100, 24);
        // The OK and cancel buttons get explicit side-by-side positions under the box, and the
        // window is sized to hold them. This lets a mouse click or focus change reach a visible
        // button once the frame is shown.
        command3()->setGeometry(10, 50, 100, 28);
        command2()->setGeometry(120, 50, 100, 28);
        resize(400, 300);
    }
    // Each override records its own name in calls instead of doing the window's work. A test can
    // then compare exactly which commands the frame dispatched, and in what order.
    void nuevo() override { calls << "nuevo"; }
    void Command3_Click() override { calls << "Command3_Click"; }
    void OpenDesignFile() override { calls << "OpenDesignFile"; }
    void Guardar_Archivo() override { calls << "Guardar_Archivo"; }
    void Guardarcomo_Archivo() override { calls << "Guardarcomo_Archivo"; }
    void mnimprimir_Click() override { calls << "mnimprimir_Click"; }
    void mncopiar_Click() override { calls << "mncopiar_Click"; }
    void mngrafico_Click() override { calls << "mngrafico_Click"; }
    void mntperfil_Click() override { calls << "mntperfil_Click"; }
    void mnst_Click() override { calls << "mnst_Click"; }
    void mnseccion_Click() override { calls << "mnseccion_Click"; }
    void mntrayectoria_Click() override { calls << "mntrayectoria_Click"; }
    void mntabla_Click() override { calls << "mntabla_Click"; }
    void mntanque_Click() override { calls << "mntanque_Click"; }
    void mnformondas_Click() override { calls << "mnformondas_Click"; }

    // Parented to body(), so Qt deletes it together with the frame.
    QLineEdit* box;
    // The overrides above append to this in call order. Tests that reuse one frame clear it
    // between cases, so each comparison sees only its own calls.
    QStringList calls;
};

// Returns the object names of every action in the named menu, in menu order, whatever kind of
// action each is. For example, the Archivo list below includes "ry" and "mnraya" between the
// command items.
QStringList menuItems(QWidget* w, const char* menu)
{
    QStringList names;
    for (QAction* a : w->findChild<QMenu*>(QLatin1String(menu))->actions())
        names << a->objectName();
    return names;
}

} // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data supplies the rows that
// its namesake fetches with QFETCH.
class DesignFrameTest : public QObject {
    Q_OBJECT
private slots:
    void menusPerKind_data();
    void menusPerKind();
    void captionsAndShortcuts();
    void resultMenusStartGreyAndFollowTheCalculation_data();
    void resultMenusStartGreyAndFollowTheCalculation();
    void menuItemsRunTheirCommands();
    void toolBarDispatch();
    void toolTipsPerKind();
    void cancelAndClose_data();
    void cancelAndClose();
    void buttons();
    void enterInABoxRunsOkAndEscapeDoesNothing();
    void menuShortcutsWorkInATextBox();
    void supercriticalCheckMark();
    void statusPanelKeepsItsText();
    void parameterWindowPerKind_data();
    void parameterWindowPerKind();
};

// Each row is a structure kind tagged with its window's form name, plus the exact item lists
// expected in Resultados and Opciones. Only the inclined drop has the extra options mnn and
// mnsuper. Only the vertical drop uses mnseccion instead of the chute's mnst.
void DesignFrameTest::menusPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("Form10") << int(Structure::Chute)
                            << QStringList{"mngrafico", "mntperfil", "mnst",     "mntrayectoria",
                                           "mntabla",   "mnrayas",   "mntanque", "mnformondas"}
                            << QStringList{"mnparam"};
    QTest::newRow("Form1") << int(Structure::InclinedDrop)
                           << QStringList{"mngrafico", "mnst", "mntabla", "mnrayas", "mntanque"}
                           << QStringList{"mnparam", "mnn", "mnsuper"};
    QTest::newRow("Form16") << int(Structure::VerticalDrop)
                            << QStringList{"mngrafico", "mnseccion", "mnrayas", "mntanque"}
                            << QStringList{"mnparam"};
}

// Archivo is the same list for every kind. The Resultados and Opciones lists are compared with
// order included, so reordering a menu breaks this test.
void DesignFrameTest::menusPerKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, results);
    QFETCH(QStringList, options);
    Session session;
    RecordingFrame w(session, Structure(kind));
    QCOMPARE(menuItems(&w, "mnarchivo"),
             (QStringList{"mnnuevo", "mnabrir", "mnrray", "mnguardar", "mnguardarcomo", "ry", "mnimprimir",
                          "mncopiar", "mnraya", "mncerrar"}));
    QCOMPARE(menuItems(&w, "mnresultados"), results);
    QCOMPARE(menuItems(&w, "mnopciones"), options);
    QCOMPARE(item(&w, "mnarchivo")->text(), QStringLiteral("Archivo"));
    QCOMPARE(item(&w, "mnresultados")->text(), QStringLiteral("Resultados/Gráficos"));
    QCOMPARE(item(&w, "mnopciones")->text(), QStringLiteral("Opciones"));
}

// One frame of each kind shares a session, so captions and shortcuts can be compared across kinds
// side by side.
void DesignFrameTest::captionsAndShortcuts()
{
    Session session;
    RecordingFrame chute(session, Structure::Chute);
    RecordingFrame inclined(session, Structure::InclinedDrop);
    RecordingFrame vertical(session, Structure::VerticalDrop);
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } archivo[] = {
        {"mnnuevo", "Nuevo", "Ctrl+N"},
        {"mnabrir", "Abrir", "Ctrl+A"},
        {"mnguardar", "Guardar", "Ctrl+G"},
        {"mnguardarcomo", "Guardar como...", ""},
        {"mnimprimir", "Imprimir ", "Ctrl+P"},
        {"mncerrar", "Cerrar", ""},
    };
    // Checks the Archivo captions and shortcuts common to all three kinds. An empty shortcut
    // string yields an empty QKeySequence, so "Guardar como..." and "Cerrar" must have none.
    // "Imprimir " must keep its trailing space.
    for (RecordingFrame* w : {&chute, &inclined, &vertical}) {
        for (const auto& a : archivo) {
            QCOMPARE(item(w, a.name)->text(), QString::fromUtf8(a.caption));
            QCOMPARE(item(w, a.name)->shortcut(), QKeySequence(QLatin1String(a.shortcut)));
        }
        QCOMPARE(item(w, "mncopiar")->text(), QStringLiteral("Copiar Ventana al Portapales"));
    }
    // Ctrl+C copies the window in the inclined drop only.
    QCOMPARE(item(&inclined, "mncopiar")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    // The chute and vertical drop leave Ctrl+C unbound, so in a text box it stays a plain copy
    // (see menuShortcutsWorkInATextBox).
    QVERIFY(item(&chute, "mncopiar")->shortcut().isEmpty());
    QVERIFY(item(&vertical, "mncopiar")->shortcut().isEmpty());

    // The graph caption names the structure: "Rápida" for the chute and "Caída" for both drops.
    QCOMPARE(item(&chute, "mngrafico")->text(), QStringLiteral("Gráfico Perfil Hidráulico de la Rápida"));
    QCOMPARE(item(&inclined, "mngrafico")->text(), QStringLiteral("Gráfico Perfil Hidráulico de la Caída"));
    QCOMPARE(item(&vertical, "mngrafico")->text(), QStringLiteral("Gráfico Perfil Hidráulico de la Caída"));
    QCOMPARE(item(&chute, "mntperfil")->text(), QStringLiteral("Tabla Perfil Hidráulico de la Rápida"));
    QCOMPARE(item(&chute, "mnst")->text(), QStringLiteral("Secciones Transversales"));
    QCOMPARE(item(&vertical, "mnseccion")->text(), QStringLiteral("Secciones Transversales"));
    QCOMPARE(item(&chute, "mntrayectoria")->text(), QStringLiteral("Trayectoria de la Rápida"));
    QCOMPARE(item(&chute, "mntabla")->text(), QStringLiteral("Dimensiones de los Bloques del Tanque Amortiguador"));
    QCOMPARE(item(&chute, "mntanque")->text(), QStringLiteral("Verificación del Funcionamiento del Tanque"));
    QCOMPARE(item(&chute, "mnformondas")->text(),
             QStringLiteral("Verificación de la Estabilidad del Flujo en el Canal de la Rápida"));
    QCOMPARE(item(&chute, "mnparam")->text(), QStringLiteral("Bordo Libre, Transición y Tanque Amortiguador"));
    QCOMPARE(item(&inclined, "mnparam")->text(), QStringLiteral("Bordo Libre, Transición y Tanque Amortiguador"));
    QCOMPARE(item(&vertical, "mnparam")->text(), QStringLiteral("Bordo Libre, Transición, Poza y Ventilación"));
    QCOMPARE(item(&inclined, "mnsuper")->text(),
             QStringLiteral("Calcular en Régimen Supercrítico y Elevación de Salida"));
}

// basinRow picks a grid basin through gridBasinAtRow, and tabla says whether mntabla ends up
// enabled. Going by the rows, rows 2, 3 and 5 enable it for the chute and row 4 for the inclined
// drop. Rows 0, 1 and 6 leave it grey.
void DesignFrameTest::resultMenusStartGreyAndFollowTheCalculation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("basinRow"); // of the grid, 0 none
    QTest::addColumn<bool>("tabla");
    QTest::newRow("chute, no type") << int(Structure::Chute) << 0 << false;
    QTest::newRow("chute, rectangular") << int(Structure::Chute) << 1 << false;
    QTest::newRow("chute, USBR I") << int(Structure::Chute) << 2 << true;
    QTest::newRow("chute, USBR II") << int(Structure::Chute) << 3 << true;
    QTest::newRow("chute, SAF") << int(Structure::Chute) << 5 << true;
    QTest::newRow("chute, trapezoidal") << int(Structure::Chute) << 6 << false;
    QTest::newRow("inclined, USBR III") << int(Structure::InclinedDrop) << 4 << true;
    QTest::newRow("inclined, no type") << int(Structure::InclinedDrop) << 0 << false;
    QTest::newRow("vertical") << int(Structure::VerticalDrop) << 0 << false;
}

// Checks each result item through three states: grey after construction, enabled after
// enableResultMenus, and grey again after greyResultMenus.
void DesignFrameTest::resultMenusStartGreyAndFollowTheCalculation()
{
    QFETCH(int, kind);
    QFETCH(int, basinRow);
    QFETCH(bool, tabla);
    Session session;
    RecordingFrame w(session, Structure(kind));
    // resultMenuItems is the frame's own list of result items. Requiring it to be non-empty keeps
    // the loops below from passing without checking anything.
    const QStringList results = w.resultMenuItems();
    QVERIFY(!results.isEmpty());
    for (const QString& name : results)
        QVERIFY2(!item(&w, name.toLatin1())->isEnabled(), qPrintable(name));

    // The basin type is set before enableResultMenus because mntabla's state follows the grid
    // basin chosen in the session.
    session.state.basin.Type.grid = gridBasinAtRow(basinRow);
    w.enableResultMenus();
    for (const QString& name : results)
        QCOMPARE(item(&w, name.toLatin1())->isEnabled(), name == "mntabla" ? tabla : true);

    // A calculation that starts greys them all again until it completes.
    w.greyResultMenus();
    // greyResultMenus disables every result item, mntabla included, whatever the basin was.
    for (const QString& name : results)
        QVERIFY(!item(&w, name.toLatin1())->isEnabled());

    // "Archivo" and "Opciones" are never greyed.
    for (const char* name : {"mnarchivo", "mnnuevo", "mnabrir", "mnguardar", "mnguardarcomo", "mnimprimir",
                             "mncopiar", "mncerrar", "mnopciones", "mnparam"})
        QVERIFY(item(&w, name)->isEnabled());
}

// Triggers each chute menu item once and expects one recorded call per item, in trigger order.
void DesignFrameTest::menuItemsRunTheirCommands()
{
    Session session;
    RecordingFrame w(session, Structure::Chute);
    // Result items start grey, so they are enabled first. setTableMenuEnabled(true) enables
    // mntabla even though the session has no basin type that would enable it.
    w.enableResultMenus();
    w.setTableMenuEnabled(true);
    // Listed in the same order as the triggers below, so each item must map to exactly its own
    // command.
    const QStringList expected{"nuevo",           "OpenDesignFile",      "Guardar_Archivo", "Guardarcomo_Archivo",
                               "mnimprimir_Click", "mncopiar_Click",      "mngrafico_Click", "mntperfil_Click",
                               "mnst_Click",       "mntrayectoria_Click", "mntabla_Click",   "mntanque_Click",
                               "mnformondas_Click"};
    for (const char* name : {"mnnuevo", "mnabrir", "mnguardar", "mnguardarcomo", "mnimprimir", "mncopiar",
                             "mngrafico", "mntperfil", "mnst", "mntrayectoria", "mntabla", "mntanque",
                             "mnformondas"})
        item(&w, name)->trigger();
    QCOMPARE(w.calls, expected);

    // mnseccion exists only on the vertical drop, so it is checked on a separate frame of that
    // kind.
    RecordingFrame vertical(session, Structure::VerticalDrop);
    vertical.enableResultMenus();
    item(&vertical, "mnseccion")->trigger();
    QCOMPARE(vertical.calls, QStringList{"mnseccion_Click"});
}

// Drives Toolbar1_ButtonClick directly with key strings, then triggers the real tool-bar actions
// and expects the same commands.
void DesignFrameTest::toolBarDispatch()
{
    Session session;
    RecordingFrame w(session, Structure::Chute);
    const struct {
        const char* key;
        const char* call; // nullptr: nothing runs
    } cases[] = {
        {"nuevo", "nuevo"},
        {"abrir", "OpenDesignFile"},
        {"guardar", "Guardar_Archivo"},
        {"Copiar", "mncopiar_Click"},
        {"imprimir", "mnimprimir_Click"},
        // Compared exactly, letter case included.
        {"copiar", nullptr},
        {"Nuevo", nullptr},
        {"Imprimir", nullptr},
        {"guardarcomo", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        w.calls.clear();
        // Each case starts from an empty call list, so the comparison holds exactly one command,
        // or none for an unmatched key.
        w.Toolbar1_ButtonClick(QLatin1String(c.key));
        QCOMPARE(w.calls, c.call ? QStringList{QLatin1String(c.call)} : QStringList{});
    }

    // The buttons, left to right, carry these keys.
    QToolBar* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QVERIFY(bar);
    QStringList keys;
    w.calls.clear();
    // Separators are skipped. Each remaining action's object name is its key, and triggering it
    // must run the same command as the matching key above.
    for (QAction* a : bar->actions()) {
        if (a->isSeparator())
            continue;
        keys << a->objectName();
        a->trigger();
    }
    // The button order puts imprimir before Copiar, unlike the order of the case table.
    QCOMPARE(keys, (QStringList{"nuevo", "abrir", "guardar", "imprimir", "Copiar"}));
    QCOMPARE(w.calls,
             (QStringList{"nuevo", "OpenDesignFile", "Guardar_Archivo", "mnimprimir_Click", "mncopiar_Click"}));
}

// Tool tips come from the tool-bar items found by key name. They differ by kind: the vertical
// drop's abrir and guardar have an empty tool tip.
void DesignFrameTest::toolTipsPerKind()
{
    Session session;
    RecordingFrame chute(session, Structure::Chute);
    RecordingFrame vertical(session, Structure::VerticalDrop);
    const auto tip = [](QWidget* w, const char* key) {
        return item(w, key)->toolTip();
    };
    QCOMPARE(tip(&chute, "nuevo"), QStringLiteral("Limpiar entrada de datos"));
    QCOMPARE(tip(&chute, "abrir"), QStringLiteral("Abrir archivo"));
    QCOMPARE(tip(&chute, "guardar"), QStringLiteral("Guardar datos"));
    QCOMPARE(tip(&chute, "imprimir"), QStringLiteral("Imprimir Ventana"));
    QCOMPARE(tip(&chute, "Copiar"), QStringLiteral("Copiar Ventana al Portapapeles"));
    QCOMPARE(tip(&vertical, "nuevo"), QStringLiteral("Limpiar entrada de datos"));
    QCOMPARE(tip(&vertical, "abrir"), QString());
    QCOMPARE(tip(&vertical, "guardar"), QString());
    QCOMPARE(tip(&vertical, "Copiar"), QStringLiteral("Copiar Ventana al Portapapeles"));
}

// how picks the cancel button, the Cerrar menu item, or the window's close. typeKept says whether
// the session's grid basin survives. Only cancelling the chute or inclined drop clears it.
void DesignFrameTest::cancelAndClose_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("typeKept");
    QTest::newRow("Form10 cancel") << int(Structure::Chute) << "Command2" << false;
    QTest::newRow("Form1 cancel") << int(Structure::InclinedDrop) << "Command2" << false;
    QTest::newRow("Form16 cancel") << int(Structure::VerticalDrop) << "Command2" << true;
    QTest::newRow("Form10 Cerrar") << int(Structure::Chute) << "mncerrar" << true;
    QTest::newRow("Form1 Cerrar") << int(Structure::InclinedDrop) << "mncerrar" << true;
    QTest::newRow("Form10 close box") << int(Structure::Chute) << "close" << true;
}

void DesignFrameTest::cancelAndClose()
{
    QFETCH(int, kind);
    QFETCH(QString, how);
    QFETCH(bool, typeKept);
    Session session;
    // Setting both grid and pool shows which one a close path clears: the grid may be cleared, the
    // pool never.
    session.state.basin.Type.grid = GridBasin::UsbrII;
    session.state.basin.Type.pool = PoolBasin::Plain;
    RecordingFrame w(session, Structure(kind));
    // The frame is shown and exposed first, so the click lands on a visible button and the hidden
    // state checked below is a real change.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (how == "Command2")
        QTest::mouseClick(w.command2(), Qt::LeftButton);
    else if (how == "mncerrar")
        item(&w, "mncerrar")->trigger();
    else
        w.close();
    // Every path hides the window without running any recorded command.
    QVERIFY(!w.isVisible());
    QCOMPARE(session.state.basin.Type.grid == GridBasin::UsbrII, typeKept);
    QVERIFY(session.state.basin.Type.pool == PoolBasin::Plain); // the vertical drop's pool is never forgotten
    QVERIFY(w.calls.isEmpty());
}

// Checks the OK and cancel buttons' captions, tool tips, object names and default flags, then
// clicks OK.
void DesignFrameTest::buttons()
{
    Session session;
    RecordingFrame w(session, Structure::Chute);
    QCOMPARE(w.command3()->text(), QStringLiteral("OK"));
    QCOMPARE(w.command3()->toolTip(), QStringLiteral("Aceptar y calcular"));
    QCOMPARE(w.command2()->text(), QStringLiteral("&Cancelar"));
    QCOMPARE(w.command2()->toolTip(), QStringLiteral("Cancelar y cerrar"));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Command3")), w.command3());
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Command2")), w.command2());
    // Neither button is default or auto-default, so Enter is not handled through Qt's
    // default-button mechanism. Enter in a box is left to the frame's own key handling.
    for (QPushButton* b : {w.command3(), w.command2()})
        QVERIFY(!b->isDefault() && !b->autoDefault());
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QCOMPARE(w.calls, QStringList{"Command3_Click"});
}

// As in the canal calculators, Enter in a box calculates; Escape closes nothing, in a
// box or on a button, and Enter on "OK" presses it (keyboard_uitest presses the others).
void DesignFrameTest::enterInABoxRunsOkAndEscapeDoesNothing()
{
    // Checks Enter and Escape in the text box and on each button, and that none of these keys
    // closes the window.
    Session session;
    // A grid basin is set so the last check can show that Escape, unlike cancel, leaves it in
    // place.
    session.state.basin.Type.grid = GridBasin::UsbrII;
    RecordingFrame w(session, Structure::Chute);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.box->setFocus();
    // Return and Enter each run Command3_Click once and Escape runs nothing, so the box yields
    // exactly two calls.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(w.box, key);
    QCOMPARE(w.calls, (QStringList{"Command3_Click", "Command3_Click"}));
    // Escape on either button also runs nothing. The window stays visible and result() stays 0, so
    // no reject took place.
    for (QPushButton* button : {w.command3(), w.command2()}) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Escape);
    }
    QVERIFY(w.isVisible());
    QCOMPARE(w.result(), 0);
    QCOMPARE(w.calls.size(), 2);
    w.command3()->setFocus();
    // Return on the focused OK button presses it, adding a third call without closing the window.
    QTest::keyClick(w.command3(), Qt::Key_Return);
    QCOMPARE(w.calls.size(), 3);
    QVERIFY(w.isVisible());
    QCOMPARE(session.state.basin.Type.grid, std::optional(GridBasin::UsbrII));
}

// Ctrl+key in a focused text box must run the menu shortcut when one is bound. Otherwise the box
// keeps the key.
void DesignFrameTest::menuShortcutsWorkInATextBox()
{
    Session session;
    const struct {
        Structure kind;
        Qt::Key key;
        const char* call; // nullptr: the box keeps the key
    } cases[] = {
        {Structure::Chute, Qt::Key_N, "nuevo"},
        {Structure::Chute, Qt::Key_A, "OpenDesignFile"},
        {Structure::Chute, Qt::Key_G, "Guardar_Archivo"},
        {Structure::Chute, Qt::Key_P, "mnimprimir_Click"},
        {Structure::Chute, Qt::Key_C, nullptr},
        {Structure::VerticalDrop, Qt::Key_C, nullptr},
        {Structure::InclinedDrop, Qt::Key_C, "mncopiar_Click"},
        {Structure::InclinedDrop, Qt::Key_A, "OpenDesignFile"},
    };
    // A fresh frame per case starts with an empty call list and its own focus. The session is
    // shared because nothing here changes it.
    for (const auto& c : cases) {
        RecordingFrame w(session, c.kind);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The text and cursor are set so that any character the key inserted would change the
        // text. Comparing the text afterwards shows the key was consumed by the shortcut, or only
        // copied when Ctrl+C is unbound.
        w.box->setText(QStringLiteral("12.5"));
        w.box->setFocus();
        w.box->setCursorPosition(0);
        QTest::keyClick(w.box, c.key, Qt::ControlModifier);
        QCOMPARE(w.calls, c.call ? QStringList{QLatin1String(c.call)} : QStringList{});
        QCOMPARE(w.box->text(), QStringLiteral("12.5"));
    }
}

// mnsuper is a checkable action, and isSupercriticalChecked follows its check state. Each trigger
// toggles it, so two triggers return it to unchecked.
void DesignFrameTest::supercriticalCheckMark()
{
    Session session;
    RecordingFrame w(session, Structure::InclinedDrop);
    QAction* super = item(&w, "mnsuper");
    QVERIFY(super->isCheckable());
    QVERIFY(!w.isSupercriticalChecked());
    super->trigger();
    QVERIFY(w.isSupercriticalChecked());
    super->trigger();
    QVERIFY(!w.isSupercriticalChecked());
    QVERIFY(!item(&w, "mnsuper")->isChecked());

    RecordingFrame chute(session, Structure::Chute);
    // item yields null for names a kind does not have: the chute has neither mnsuper nor mnn.
    QVERIFY(!item(&chute, "mnsuper"));
    QVERIFY(!item(&chute, "mnn"));
}

// statusText reads the frame's first status panel. It starts empty and keeps whatever
// setStatusText wrote.
void DesignFrameTest::statusPanelKeepsItsText()
{
    Session session;
    RecordingFrame w(session, Structure::Chute);
    QCOMPARE(w.statusText(), QString());
    w.setStatusText(QStringLiteral("Ancho canal rápida calculado(b): 0.765"));
    QStatusBar* bar = w.findChild<QStatusBar*>(QStringLiteral("sbStatusBar"));
    QVERIFY(bar);
    // A menu status tip is a temporary message: the hint stays in panel 1.
    bar->showMessage(QStringLiteral("tip"));
    bar->clearMessage();
    QCOMPARE(w.statusText(), QStringLiteral("Ancho canal rápida calculado(b): 0.765"));
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"))->isVisibleTo(&w));
}

// The chute and inclined drop open the same parameter window, Form2. The vertical drop opens
// Form25.
void DesignFrameTest::parameterWindowPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("form");
    QTest::newRow("Form10") << int(Structure::Chute) << "Form2";
    QTest::newRow("Form1") << int(Structure::InclinedDrop) << "Form2";
    QTest::newRow("Form16") << int(Structure::VerticalDrop) << "Form25";
}

void DesignFrameTest::parameterWindowPerKind()
{
    QFETCH(int, kind);
    QFETCH(QString, form);
    Session session;
    RecordingFrame w(session, Structure(kind));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The parameter window is modal: look at it while it shows, then hide it as its buttons do.
    QString shown;
    // The zero-delay timer fires inside the modal event loop that trigger starts. It records the
    // active modal widget's object name and hides it so trigger can return. If no modal window
    // appears, shown stays empty and the comparison fails.
    QTimer::singleShot(0, this, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->hide();
        }
    });
    item(&w, "mnparam")->trigger();
    QCOMPARE(shown, form);
    // Opening and closing the parameter window leaves the design window itself visible.
    QVERIFY(w.isVisible());
}

// QTEST_MAIN supplies main(). The moc include compiles the meta-object code for the Q_OBJECT class
// declared in this source file.
QTEST_MAIN(DesignFrameTest)
#include "design_frame_uitest.moc"
