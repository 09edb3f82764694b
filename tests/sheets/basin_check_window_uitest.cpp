// The basin performance sheets as windows: opened by mntanque of each design window
// after a calculation, ten rows and the verdict, print and copy, and a fresh
// computation at every opening. The numbers shown are the hand-calculated rows of
// basin_check_sheets_test.cpp for the same example designs.
#include "app/common_widget.h"
#include "app/numtext.h"
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "app/masks.h"
#include "sheets/basin_check_routines.h"
#include "sheets/basin_check_window.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"
#include "tests/support/screenshots.h"
#include "tests/support/vertical_drop_reference.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <QTemporaryDir>

#include <functional>

using namespace torlena;
using namespace torlena::testing;

namespace {

// Finds the sheet's table by its object name "Grid1"; it returns null when there is none, and cell
// uses the result without testing it, so the table must exist.
QTableWidget* grid(QWidget* w)
{
    return w->findChild<QTableWidget*>(QStringLiteral("Grid1"));
}

QString cell(QWidget* w, int row, int column)
{
    // item returns null for a cell never filled, so a blank cell reads as an empty QString; the
    // empty length cells of the no-basin sheet are compared that way.
    const QTableWidgetItem* item = grid(w)->item(row, column);
    return item ? item->text() : QString();
}

// Triggers the design window's mntanque and runs `whileShown` on the modal sheet, then
// closes it with "&Cerrar". Returns the sheet's object name.
template <class Window>
QString openSheet(Window& window, const std::function<void(QWidget*)>& whileShown)
{
    QString name;
    // The sheet is modal, so trigger() below does not return until it closes. This zero-delay
    // timer is queued first and fires inside the sheet's event loop: it records the name, runs
    // whileShown and clicks Command1 to end that loop. Queued after trigger(), it would fire too
    // late.
    QTimer::singleShot(0, [&] {
        QWidget* sheet = QApplication::activeModalWidget();
        if (!sheet)
            return;
        name = sheet->objectName();
        whileShown(sheet);
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    QAction* action = item(&window, "mntanque");
    // A greyed action returns a marker text in place of a name, so the caller's comparison shows
    // why it failed; the queued timer then finds no modal widget and does nothing.
    if (!action->isEnabled())
        return QStringLiteral("mntanque greyed");
    action->trigger();
    // name was filled by the timer lambda while trigger() ran the modal loop, so it is already set
    // here.
    return name;
}

void pressOk(DesignWindowFrame& window)
{
    // command3 is pressed as the design's OK, so the session holds a calculated design before
    // openSheet reads it.
    QTest::mouseClick(window.command3(), Qt::LeftButton);
}

} // namespace

class BasinCheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layoutOfTheSheets_data();
    void layoutOfTheSheets();
    void chuteMenuOpensForm13AndReopeningRecomputes();
    void inclinedDropMenuOpensForm7();
    void verticalDropMenuOpensForm26();
    void printAndCopy();
    void screenshots();
};

// Each row gives a structure, the object name its sheet must take and the text expected in row 1,
// column 6; only the vertical drop reads "DE POZA".
void BasinCheckWindowTest::layoutOfTheSheets_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lengthHeader");
    QTest::newRow("Form13") << int(Structure::Chute) << "Form13" << "DE RESALTO";
    QTest::newRow("Form7") << int(Structure::InclinedDrop) << "Form7" << "DE RESALTO";
    QTest::newRow("Form26") << int(Structure::VerticalDrop) << "Form26" << "DE POZA";
}

void BasinCheckWindowTest::layoutOfTheSheets()
{
    QFETCH(int, structure);
    QFETCH(QString, name);
    QFETCH(QString, lengthHeader);
    Session session;
    FakeMessages messages;
    // Built straight on an empty Session with no design window, so only the fixed layout and
    // headers are checked here.
    BasinCheckWindow w(session, Structure(structure), messages);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.objectName(), name);
    QCOMPARE(w.windowTitle(), QStringLiteral("Verificación del Funcionamiento de la Poza"));

    QTableWidget* g = grid(&w);
    QVERIFY(g);
    // Rows 0–2 are headers and rows 3–12 the ten result rows, the last numbered "10" in column 0.
    QCOMPARE(g->rowCount(), 13);
    QCOMPARE(g->columnCount(), 10);
    QCOMPARE(cell(&w, 0, 3), QStringLiteral("MOMEMTUM"));
    QCOMPARE(cell(&w, 2, 3), QStringLiteral("Newton/þ(agua)"));
    QCOMPARE(cell(&w, 1, 0), QStringLiteral("N°"));
    QCOMPARE(cell(&w, 1, 6), lengthHeader);
    QCOMPARE(cell(&w, 12, 0), QStringLiteral("10"));
    // No cell is cut off: every column is at least as wide as its widest text.
    for (int column = 0; column < 10; ++column)
        for (int row = 0; row < 13; ++row)
            QVERIFY2(g->fontMetrics().horizontalAdvance(cell(&w, row, column)) < g->columnWidth(column),
                     qPrintable(cell(&w, row, column)));
    // The whole table shows without scrolling.
    QVERIFY(g->viewport()->width() >= g->horizontalHeader()->length());
    // With the width check above, this requires the grid to be sized so that every column and row
    // fits inside the viewport.
    QVERIFY(g->viewport()->height() >= g->verticalHeader()->length());

    auto* text1 = w.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1);
    QCOMPARE(text1->font().family(), QStringLiteral("Courier"));
    // pointSizeF is compared exactly with 9.75, so a font whose size gets rounded to a whole point
    // fails.
    QCOMPARE(text1->font().pointSizeF(), 9.75);
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("&Cerrar"));

    auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QVERIFY(bar);
    QCOMPARE(item(&w, "botonimprimir")->toolTip(), QStringLiteral("Imprimir ventana activa"));
    QCOMPARE(item(&w, "botoncopiar")->toolTip(), QStringLiteral("Copiar ventana activa al portapapeles"));
}

// Three openings on one window show that the sheet's contents follow the basin type held in the
// session when it opens, not when OK was pressed.
void BasinCheckWindowTest::chuteMenuOpensForm13AndReopeningRecomputes()
{
    ScriptedWindow<ChuteWindow> f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.setBoxes(oneReachChute());
    pressOk(f.window);
    // Messages from the calculation are dropped, so the empty-log check at the end covers only the
    // three sheet openings.
    f.messages.log.clear();

    // No basin type chosen: no length on any row, each marked as without a basin, and the
    // verdict asks for a type.
    QStringList lengths;
    QString lastMark;
    QString verdict;
    // look overwrites its captures on each opening, clearing lengths first because rows are
    // appended. It also checks row 3's first two columns, which do not change with the basin type.
    auto look = [&](QWidget* sheet) {
        lengths.clear();
        // Rows 3 to 12 are the ten result rows; column 6 holds each row's length.
        for (int r = 3; r <= 12; ++r)
            lengths << cell(sheet, r, 6);
        lastMark = cell(sheet, 12, 9);
        verdict = sheet->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
        QCOMPARE(cell(sheet, 3, 1), QStringLiteral("3.000"));
        QCOMPARE(cell(sheet, 3, 2), QStringLiteral("0.13"));
    };
    // The no-basin verdict is the refusal line, a blank line, the text of kNoBasinNote and a final
    // newline.
    const QString noBasin = QStringLiteral("EL DISEÑO NO ES ACEPTABLE.\n\n") + QString::fromUtf8(kNoBasinNote) +
                            QStringLiteral("\n");
    QCOMPARE(openSheet(f.window, look), QStringLiteral("Form13"));
    QCOMPARE(lengths, QStringList(10, QString()));
    QCOMPARE(lastMark, QStringLiteral("SIN POZA"));
    QCOMPARE(verdict, noBasin);

    // USBR II chosen, then none again: each opening computes its own lengths.
    f.session.state.basin.Type.grid = GridBasin::UsbrII;
    QCOMPARE(openSheet(f.window, look), QStringLiteral("Form13"));
    QCOMPARE(lengths.first(), QStringLiteral("4.2020"));
    QCOMPARE(lengths.last(), QStringLiteral("1.1730"));
    QCOMPARE(lastMark, QStringLiteral("OK"));
    QCOMPARE(verdict, QStringLiteral("EL DISEÑO ES ACEPTABLE,\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA"));
    // nullopt is the "no type chosen" state; the next opening must go back to blank lengths and
    // the no-basin verdict.
    f.session.state.basin.Type.grid = std::nullopt;
    QCOMPARE(openSheet(f.window, look), QStringLiteral("Form13"));
    QCOMPARE(lengths, QStringList(10, QString()));
    QCOMPARE(verdict, noBasin);
    QVERIFY(f.messages.log.empty());
    // The design window must stay visible after its three sheets have opened and closed.
    QVERIFY(f.window.isVisible());
}

void BasinCheckWindowTest::inclinedDropMenuOpensForm7()
{
    ScriptedWindow<InclinedDropWindow> f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.setBoxes(subcriticalInclinedDrop());
    pressOk(f.window);
    // Trapezoidal is set after OK, so only the sheet's own computation at opening picks it up.
    f.session.state.basin.Type.grid = GridBasin::Trapezoidal;
    QStringList row3;
    QCOMPARE(openSheet(f.window,
                       [&](QWidget* sheet) {
                           for (int column = 1; column <= 9; ++column)
                               row3 << cell(sheet, 3, column);
                       }),
             QStringLiteral("Form7"));
    QCOMPARE(row3, (QStringList{"2.000", "0.104", "1.7910", "1.221", "1.7910", "5.5830", "97.8650", "97.9900", "OK"}));
}

void BasinCheckWindowTest::verticalDropMenuOpensForm26()
{
    ScriptedWindow<VerticalDropWindow> f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.setBoxes(verticalDropExample());
    pressOk(f.window);
    QStringList row3;
    QString verdict;
    QCOMPARE(openSheet(f.window,
                       [&](QWidget* sheet) {
                           for (int column = 1; column <= 9; ++column)
                               row3 << cell(sheet, 3, column);
                           verdict = sheet->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
                       }),
             QStringLiteral("Form26"));
    // The example's floor lies 0.45 m below the outlet bed (walls 1.4 m apart): its
    // design discharge sees the jump of the nappe falling 2.45 m (reference), held.
    const torlena::testing::reference::Nappe n = torlena::testing::reference::nappe(1, 2.45);
    // depth formats a reference value as the sheet shows it, rounded to three decimals and masked
    // "0.000", so both sides compare as text.
    const auto depth = [](double y) { return QString::fromStdString(maskText(Round(y, 3), "0.000")); };
    QCOMPARE(row3.size(), 9);
    QCOMPARE(row3[0], QStringLiteral("1.000"));
    // row3 index i holds column i + 1, so these compare the sheet's columns 2 and 4 with the
    // reference's y1 and y2.
    QCOMPARE(row3[1], depth(n.y1));
    QCOMPARE(row3[3], depth(n.y2));
    QCOMPARE(row3[8], QStringLiteral("OK"));
    QCOMPARE(verdict, QStringLiteral("EL DISEÑO ES ACEPTABLE,\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA"));
}

void BasinCheckWindowTest::printAndCopy()
{
    Session session;
    FakeMessages messages;
    BasinCheckWindow w(session, Structure::Chute, messages);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The clipboard is cleared first, so a non-null pixmap can only have come from the copy
    // action.
    QGuiApplication::clipboard()->clear();
    item(&w, "botoncopiar")->trigger();
    const QPixmap copied = QGuiApplication::clipboard()->pixmap();
    QVERIFY(!copied.isNull());
    // The copied image is at least as wide as the grid, so it is not just part of the table.
    QVERIFY(copied.width() >= grid(&w)->width());
    // Without a printer the page goes into the PDF file the user names; no dialog may block.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hoja.pdf"));
    // The printer is reported missing and the file asker returns the temporary path, so printing
    // writes a PDF with no dialog; both are reset right after the trigger, before any check can
    // end the test early.
    setPrinterAvailabilityForTests(false);
    setPdfFileAsker([&](QWidget*) { return path; });
    item(&w, "botonimprimir")->trigger();
    setPdfFileAsker({});
    setPrinterAvailabilityForTests(std::nullopt);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // "%PDF-" is the five-byte header a PDF file starts with.
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(w.isVisible());
}

// Images of the three sheets for a look by eye (not compared), each after its design.
void BasinCheckWindowTest::screenshots()
{
    // Each design is calculated straight through its routine, without design windows; all three
    // share one FakeMessages whose contents are not checked.
    FakeMessages messages;
    Session chute;
    calculateChute(oneReachChute(), chute.basinDesignParameters, chute.state, messages, ChuteShown{});
    chute.state.basin.Type.grid = GridBasin::Rectangular;
    Session inclinedDrop;
    inclined::calculateInclinedDrop(subcriticalInclinedDrop(), inclinedDrop.basinDesignParameters, false, inclinedDrop.state, messages,
                                    inclined::InclinedDropDisplay{});
    inclinedDrop.state.basin.Type.grid = GridBasin::Trapezoidal;
    Session verticalDrop;
    // The vertical drop gets no basin type set, unlike the other two sessions.
    vertical::CalculateVerticalDrop(verticalDropExample(), verticalDrop.verticalDropParameters, verticalDrop.state, messages);
    struct Shot {
        Session* session;
        Structure structure;
        const char* file;
    };
    for (const Shot& shot : {Shot{&chute, Structure::Chute, "basin_check_Form13"},
                             Shot{&inclinedDrop, Structure::InclinedDrop, "basin_check_Form7"},
                             Shot{&verticalDrop, Structure::VerticalDrop, "basin_check_Form26"}}) {
        // The sheet is built and destroyed on each pass, so each image shows only its own
        // structure; saveScreenshot must succeed for the test to pass.
        BasinCheckWindow w(*shot.session, shot.structure, messages);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(saveScreenshot(w.grab(), QString::fromLatin1(shot.file)));
    }
}

// QTEST_MAIN creates the QApplication that widgets need and runs each private slot as a test; the
// moc include supplies the meta code for a Q_OBJECT class defined in this .cpp.
QTEST_MAIN(BasinCheckWindowTest)
#include "basin_check_window_uitest.moc"
