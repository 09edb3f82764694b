/*
 * Qt UI tests that build the basin sheet window for each appurtenance type and check its object
 * name, caption, size, picture placement, label texts and toolbar tooltips. They also check that
 * the chute and inclined-drop windows' table menu opens the right sheet as a modal window, or
 * opens none. Each test fills a Session's state with fillCalculatedBasin, using a type code and
 * 3.0, then finds widgets by object name. Modal sheets are inspected through whileModal, which
 * queues its inspection before the blocking call so that it runs inside the modal window's event
 * loop.
 */
#include "basins/basin_sheet_window.h"

#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "tests/support/basin_designs.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace torlena;
using namespace torlena::testing;

namespace {

void calculatedBasin(DesignState& s, float type)
{
    fillCalculatedBasin(s, type, 3.0f);
}

// Returns a sentinel text instead of dereferencing null, so a missing label fails the comparison
// against "<missing>" rather than crashing the test run.
QString labelText(QWidget* w, const char* name)
{
    QLabel* l = label(w, name);
    return l ? l->text() : QStringLiteral("<missing>");
}

// Runs `command`, which shows a modal window, and hands that window to `inspect`
// before closing it. Returns false when no modal window came up.
template <class Command, class Inspect>
bool whileModal(Command command, Inspect inspect)
{
    bool shown = false;
    // The zero-delay timer is queued before command runs. A modal window's own event loop fires
    // it, so inspect sees the window while command is still blocked, and closing the window lets
    // command return.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            inspect(modal);
            modal->close();
        }
    });
    command();
    // shown is true only if the timer fired while command was running and found an active modal
    // widget.
    return shown;
}

} // namespace

class BasinSheetTest : public QObject {
    Q_OBJECT
private slots:
    // Columns: type code, expected object name and caption, the picture label, the label that
    // holds the first block height with its text, and the client width. The width 634 for USBR II
    // matches 9510 twips at 15 twips per pixel, and 635 matches 9525.
    void sheetsShowTheirLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("heightLabel");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("clientWidth");
        QTest::newRow("USBR I") << 2 << "Form22" << "Tanque Amortiguador USBR - I" << "Image2" << "Label8" << "1"
                                << 635;
        QTest::newRow("USBR II") << 3 << "Form5" << "Tanque Amortiguador USBR - II" << "Image4" << "Label10"
                                 << "0.5" << 634;
        QTest::newRow("USBR III") << 4 << "Form21" << "Tanque Amortiguador USBR - III" << "Image3" << "Label5"
                                  << "0.5" << 635;
        QTest::newRow("SAF") << 5 << "Form23" << "Tanque Amortiguador SAF" << "IMSAF" << "Label14" << "0.5" << 635;
    }

    void sheetsShowTheirLabels()
    {
        QFETCH(int, type);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, figure);
        QFETCH(QString, heightLabel);
        QFETCH(QString, height);
        QFETCH(int, clientWidth);
        Session session;
        calculatedBasin(session.state, float(type));
        // The same integer serves as the state's basin type code and, cast, as the
        // AppurtenanceType, so the rows use codes 2 to 5.
        BasinSheetWindow sheet(session, static_cast<AppurtenanceType>(type));
        showActive(sheet);
        QCOMPARE(sheet.objectName(), window);
        QCOMPARE(sheet.windowTitle(), caption);
        QCOMPARE(sheet.width(), clientWidth);
        // All four sheets are 580 pixels high, which is 8700 twips divided by 15.
        QCOMPARE(sheet.height(), 580);
        QLabel* picture = sheet.findChild<QLabel*>(figure);
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), QRect(4, 28, 628, 547));
        // The label helper takes a C string, so the QString column goes through Latin-1.
        QCOMPARE(labelText(&sheet, heightLabel.toLatin1().constData()), height);
        QCOMPARE(labelText(&sheet, "Label1"), QStringLiteral("Nro de Bloques:"));
        QAction* print = item(&sheet, "botonimprimir");
        QAction* copy = item(&sheet, "botoncopiar");
        QVERIFY(print && copy);
        QCOMPARE(print->toolTip(), QStringLiteral("Imprimir ventana activa"));
        QCOMPARE(copy->toolTip(), QStringLiteral("Copiar Ventana al Portapapeles"));
        // The screenshot name carries the window name, for example basin_sheet_Form5.
        torlena::testing::saveScreenshot(sheet.grab(), QStringLiteral("basin_sheet_%1").arg(window));
    }

    // Twips become pixels at 15 per pixel: 2520/15 = 168 and 6060/15 = 404 for Label9, and 3120/15
    // = 208 and 5880/15 = 392 for Label16.
    void labelsSitAtTheirTwips()
    {
        Session session;
        calculatedBasin(session.state, 3);
        BasinSheetWindow sheet(session, AppurtenanceType::UsbrII);
        // Label9 (x3) at 2520, 6060 twips, on white; Label16 (h3) at 3120, 5880, transparent.
        QLabel* x3 = label(&sheet, "Label9");
        QVERIFY(x3);
        QCOMPARE(x3->pos(), QPoint(168, 404));
        QCOMPARE(x3->text(), QStringLiteral("1.6"));
        QVERIFY(x3->autoFillBackground());
        QCOMPARE(x3->palette().color(QPalette::Window), QColor(Qt::white));
        QLabel* h3 = label(&sheet, "Label16");
        QCOMPARE(h3->pos(), QPoint(208, 392));
        // Without background fill, the picture shows through Label16.
        QVERIFY(!h3->autoFillBackground());
    }

    void zeroCountStillOpens()
    {
        Session session;
        calculatedBasin(session.state, 2);
        session.state.basin.Width = 0.5f; // USBR I: 0.5 / 1.3125 rounds to 0 blocks
        BasinSheetWindow sheet(session, AppurtenanceType::UsbrI);
        QCOMPARE(labelText(&sheet, "Label4"), QStringLiteral("0"));
        QCOMPARE(labelText(&sheet, "Label11"), QString());
        QCOMPARE(labelText(&sheet, "Label8"), QStringLiteral("1"));
        // The block height and Label13 keep their full-design texts, 1 and 6.
        QCOMPARE(labelText(&sheet, "Label13"), QStringLiteral("6"));
    }

    // The stored Width of 9 stands for an earlier design. The chute menu must show the sheet for
    // ChuteWidth and copy it into Width.
    void chuteMenuCopiesTheChuteBasinWidth()
    {
        ScriptedWindow<ChuteWindow> w;
        calculatedBasin(w.session.state, 3);
        w.session.state.basin.Width = 9.0f;
        w.session.state.basin.ChuteWidth = 2.0f; // N1 = 2, w1 = 0.5
        QString name;
        QString count;
        // mntabla_Click blocks while the sheet is modal, so its labels are read inside whileModal.
        QVERIFY(whileModal([&] { w.window.mntabla_Click(); },
                           [&](QWidget* modal) {
                               name = modal->objectName();
                               count = labelText(modal, "Label14");
                           }));
        QCOMPARE(name, QStringLiteral("Form5"));
        // Label14 is the USBR II chute block count, Round(2 / 1) = 2.
        QCOMPARE(count, QStringLiteral("2"));
        QCOMPARE(w.session.state.basin.Width, 2.0f);
    }

    // The inclined drop ignores ChuteWidth and keeps the filled width of 3. SAF then shows Round(3
    // / 0.75) = 4 blocks in Label3.
    void inclinedDropMenuUsesItsOwnWidth()
    {
        ScriptedWindow<InclinedDropWindow> w;
        calculatedBasin(w.session.state, 5);
        w.session.state.basin.ChuteWidth = 9.0f;
        QString name;
        QString count;
        QVERIFY(whileModal([&] { w.window.mntabla_Click(); },
                           [&](QWidget* modal) {
                               name = modal->objectName();
                               count = labelText(modal, "Label3");
                           }));
        QCOMPARE(name, QStringLiteral("Form23"));
        QCOMPARE(count, QStringLiteral("4"));
        QCOMPARE(w.session.state.basin.Width, 3.0f);
    }

    void menuOpensNothingWithoutAppurtenances()
    {
        ScriptedWindow<InclinedDropWindow> w;
        // Codes 0, 1 and 6 are no type, Rectangular and Trapezoidal. None of them has
        // appurtenances, so no sheet should come up.
        for (float type : {0.0f, 1.0f, 6.0f}) {
            calculatedBasin(w.session.state, type);
            QVERIFY(!whileModal([&] { w.window.mntabla_Click(); }, [](QWidget*) {}));
        }
    }
};

// QTEST_MAIN supplies main with a QApplication. The .moc include is needed because the Q_OBJECT
// test class lives in this .cpp.
QTEST_MAIN(BasinSheetTest)
#include "basin_sheet_uitest.moc"
