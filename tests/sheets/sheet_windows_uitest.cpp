#include "app/parameters.h"
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_window.h"
#include "drawing/frame/window_text_measures_ui.h"
#include "sheets/flow_stability_window.h"
#include "sheets/profile_table_window.h"
#include "sheets/trajectory_window.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

using namespace torlena;

namespace {

// The example three-reach chute as its calculation leaves it.
void calculateExample(Session& session)
{
    fillScaleSteps(session.state.view);  // as the program's start does
    testing::FakeMessages messages;
    const ChuteOutcome out = calculateChute(testing::threeReachChute(), session.basinDesignParameters, session.state, messages,
                                            ChuteShown{ControlSectionView{}, basinGridAtLoad()});
    QVERIFY(out.completed());
}

// Runs `open`, which shows a window modally; inspects the modal window once it is up,
// saves its picture and closes it. Returns its object name.
QString openModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect)
{
    QString name;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        name = modal->objectName();
        inspect(modal);
        torlena::testing::saveScreenshot(modal->grab(), QString("sheet_%1").arg(name));
        modal->close();
    });
    open();
    return name;
}

void checkToolBar(QWidget* window)
{
    auto* bar = window->findChild<QToolBar*>("Toolbar1");
    QVERIFY(bar);
    QCOMPARE(bar->findChild<QAction*>("botonimprimir")->toolTip(), QString("Imprimir ventana activa"));
    QCOMPARE(bar->findChild<QAction*>("botoncopiar")->toolTip(), QString("Copiar Ventana al Portapapeles"));
}

} // namespace

class SheetWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void profileTableFromTheChuteMenu()
    {
        Session session;
        calculateExample(session);
        ChuteWindow design(session);
        const QString name = openModal([&] { design.mntperfil_Click(); }, [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Perfil Hidráulico de la Rápida"));
            checkToolBar(w);
            auto* grid = w->findChild<QTableWidget*>("Grid1");
            QCOMPARE(grid->rowCount(), 28);
            QCOMPARE(grid->columnCount(), 7);
            QCOMPARE(grid->item(1, 0)->text(), QString("( Km+m )"));
            QCOMPARE(grid->item(3, 0)->text(), QString("1+000.00"));
            QCOMPARE(grid->item(24, 6)->text(), QString("Inicio de la Trayectoria"));
            QCOMPARE(grid->item(25, 4)->text(), grid->item(25, 5)->text());
            QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("TIRANTE*: Tirante con ingreso de aire"));
            QCOMPARE(w->findChild<QPushButton*>("Command4")->text(), QString("&Cerrar"));
        });
        QCOMPARE(name, QString("Form11"));
    }

    // A run that maps Arial to another font (TORLENA_ARIAL_RESOLVES_TO names it) checks the
    // windows under that font only when the mapping took hold.
    void arialResolvesAsTheRunAsks()
    {
        const QString expected = qEnvironmentVariable("TORLENA_ARIAL_RESOLVES_TO");
        if (expected.isEmpty())
            QSKIP("Arial resolves as the machine has it");
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), expected);
        QCOMPARE(QFontInfo(WindowTextMeasures::drawingWindowFont()).family(), expected);
    }

    void trajectoryFromTheChuteMenu()
    {
        Session session;
        calculateExample(session);
        ChuteWindow design(session);
        const QString name = openModal([&] { design.mntrayectoria_Click(); }, [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Trayectoria de la Rápida"));
            checkToolBar(w);
            auto* window = static_cast<TrajectoryWindow*>(w);
            QTableWidget* grid = window->Grid1();
            QCOMPARE(grid->columnCount(), 4);
            QCOMPARE(grid->item(0, 1)->text(), QString("   x(m)   "));
            QCOMPARE(grid->item(1, 1)->text(), QString("0.00"));
            QVERIFY(grid->rowCount() > 3);
            // The parabola is drawn: the picture is not blank.
            const QImage& p = window->P().image();
            int ink = 0;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x)
                    ink += p.pixelColor(x, y) == QColor(128, 64, 0);
            QVERIFY(ink > 50);
            QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Gráfico del Perfil de la Trayectoria:"));
            QCOMPARE(w->findChild<QLabel*>("Label3")->text(), QString("Coordenadas(x,y):"));
            QCOMPARE(w->findChild<QPushButton*>("Command1")->text(), QString("&Cerrar"));
        });
        QCOMPARE(name, QString("Form8"));
    }

    // The columns share the grid's width and make room for the vertical scroll bar only
    // when the rows overflow: a short trajectory reads its headers whole; a long one
    // scrolls and its columns still fit beside the bar.
    void trajectoryColumnsFitTheGrid_data()
    {
        QTest::addColumn<float>("curveLength");
        QTest::addColumn<int>("pointRows");
        QTest::addColumn<bool>("scrolls");
        // L = 5.36 m: step 0.5, points 0.00 to 5.00 and the end row, 12 rows (as shown).
        QTest::newRow("fits") << 5.36f << 12 << false;
        // L = 30 m: step 1, points 0 to 30 and the end row, 32 rows, more than the grid's
        // 4125 twips (275 pixels) show.
        QTest::newRow("overflows") << 30.0f << 32 << true;
    }

    void trajectoryColumnsFitTheGrid()
    {
        QFETCH(float, curveLength);
        QFETCH(int, pointRows);
        QFETCH(bool, scrolls);
        Session session;
        calculateExample(session);
        session.state.profile.CurveHorizontalLength = curveLength;
        TrajectoryWindow window(session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget* grid = window.Grid1();
        QCOMPARE(grid->rowCount(), 1 + pointRows);
        QCOMPARE(grid->verticalScrollBar()->isVisible(), scrolls);
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        int total = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            total += grid->columnWidth(c);
        QVERIFY2(total <= grid->viewport()->width(), qPrintable(QString::number(total)));
        if (scrolls)
            return;
        // Each header whole, not cut to "…": an item shows its text, blanks included, within
        // a margin on each side of its cell.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QFontMetricsF metrics(grid->font());
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* header = grid->item(0, c);
            QVERIFY2(grid->visualItemRect(header).width() - 2 * margin >= metrics.horizontalAdvance(header->text()),
                     qPrintable(header->text()));
        }
    }

    void flowStabilityFromTheChuteMenu()
    {
        Session session;
        calculateExample(session);
        ChuteWindow design(session);
        const QString name = openModal([&] { design.mnformondas_Click(); }, [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Estabilidad del flujo en el canal de la Rápida"));
            checkToolBar(w);
            auto* grid = w->findChild<QTableWidget*>("Grid1");
            QCOMPARE(grid->rowCount(), 24);
            QCOMPARE(grid->columnCount(), 10);
            QCOMPARE(grid->item(0, 1)->text(), QString("Q=3(M³/S)"));
            // Each discharge caption spans its Nv and M columns; only row 0 merges.
            for (int c : {1, 4, 7})
                QCOMPARE(grid->columnSpan(0, c), 2);
            QCOMPARE(grid->columnSpan(0, 3), 1);
            QCOMPARE(grid->columnSpan(1, 1), 1);
            QVERIFY(grid->columnWidth(1) >= 700 / 15);
            QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Nv: Número de Vedernikov"));
            QCOMPARE(w->findChild<QLabel*>("Label2")->text(), QString("M: Número de Montouri"));
        });
        QCOMPARE(name, QString("Form6"));
    }
};

QTEST_MAIN(SheetWindowsTest)
#include "sheet_windows_uitest.moc"
