/*
 * Drives the basin-type grid widget through real mouse input and checks the shared Session it
 * writes to. Each test starts from a fixed hydraulic jump reset in init(). Most tests put verdicts
 * into the grid first, by hand or through judgeBasinGrid, and then click rows. They then check the
 * chosen type, the derived basin length, the row colours and the signals the widget emits. A
 * single click picks a type and its length, while a double click records only the type.
 */
#include "app/checked.h"
#include "app/session.h"
#include "basins/basin_grid.h"
#include "basins/basin_grid_widget.h"
#include "tests/support/screenshots.h"

#include <QSignalSpy>
#include <QTest>

using namespace torlena;

namespace {

// Converts a palette entry through rgbOf into a QColor, so it can be compared with what an item's
// background brush returns.
QColor colourOf(GridColour colour)
{
    const Rgb rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Takes the centre of the cell's visual rectangle, in viewport coordinates, which is where QTest
// mouse events must be aimed.
QPoint cellCentre(QTableWidget& grid, int row, int column)
{
    return grid.visualRect(grid.model()->index(row, column)).center();
}

void click(QTableWidget& grid, int row, int column = 0)
{
    // Sends the click to the viewport so the widget's own mouse handling runs, rather than
    // emitting a cell signal directly.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row, column));
}

// A real double click: the first press and release, then the second press as a double click.
void doubleClick(QTableWidget& grid, int row, int column = 0)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row, column));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row, column));
}

} // namespace

class BasinGridUiTest : public QObject {
    Q_OBJECT

private:
    // The Session is shared by reference with every widget built in a test, and tests read the
    // widget's choices back from it.
    Session session;

    // Resets all state and design parameters, so each test starts from a depth difference of 2.4 −
    // 0.3 = 2.1 and a second depth of 2.4, which the expected lengths below are built from.
    void jump()
    {
        session.state = DesignState{};
        session.state.jump.Depth1 = 0.3f;
        session.state.jump.Depth2 = 2.4f;
        session.state.jump.Froude1 = 6;
        session.basinDesignParameters = BasinDesignParameters{};
    }

    // A row counts as a given colour only if every column's background matches, so a partly
    // recoloured row fails.
    static bool rowIs(const QTableWidget& grid, int row, const QColor& colour)
    {
        for (int column = 0; column < grid.columnCount(); ++column)
            if (grid.item(row, column)->background().color() != colour)
                return false;
        return true;
    }

    // A calculation has written a verdict: the grid has something to choose from.
    static void calculated(BasinGridWidget& grid)
    {
        // Copies the contents, marks row 1's feasibility column and shows them back; a single
        // verdict is enough to make the grid respond to clicks.
        BasinGridContents contents = grid.contents();
        contents.at(1, 2).text = "Factible";
        grid.show(contents);
    }

private slots:
    // Qt Test calls init before each test slot, so changes to the session never carry over between
    // tests.
    void init() { jump(); }

    void gridWithoutVerdictsChoosesNothing()
    {
        BasinGridWidget grid(session, Structure::Chute);
        grid.resize(900, 200);
        QSignalSpy menu(&grid, &BasinGridWidget::tableMenuEnabled);
        click(grid, 3);
        // The signal is emitted directly to show that even a bare double click records nothing
        // while the grid has no verdicts.
        emit grid.cellDoubleClicked(4, 0);
        QCOMPARE(session.state.basin.Type.grid, std::optional<GridBasin>());
        QCOMPARE(menu.count(), 0);
        QVERIFY(rowIs(grid, 3, colourOf(kLightYellow)));
    }

    void showsTheHeaderAndTypes()
    {
        BasinGridWidget grid(session, Structure::Chute);
        grid.resize(900, 200);
        QCOMPARE(grid.objectName(), QStringLiteral("Grid1"));
        // Row 0 is the header and rows 1–6 hold the six types.
        QCOMPARE(grid.rowCount(), 7);
        QCOMPARE(grid.columnCount(), 4);
        QCOMPARE(grid.item(0, 0)->text().trimmed(), QStringLiteral("Tipo de Disipador"));
        QCOMPARE(grid.item(0, 3)->text().trimmed(), QStringLiteral("Causas"));
        QCOMPARE(grid.item(5, 1)->text(), QString::fromUtf8("1.7 <= Fr <= 17 y Q < 3 m³/s"));
        QVERIFY(grid.item(0, 1)->textAlignment() & Qt::AlignHCenter);
        QCOMPARE(grid.toolTip(),
                 QStringLiteral("Seleccionar el Tipo de Tanque para calcular longitud de la Poza o Tanque"));
        QVERIFY(rowIs(grid, 3, colourOf(kLightYellow)));
        // The padded headers make "Causas" the widest column and "Factibilidad" the narrowest.
        QVERIFY(grid.columnWidth(3) > grid.columnWidth(0));
        QVERIFY(grid.columnWidth(2) < grid.columnWidth(1));
    }

    void clickChoosesATypeInTheChute()
    {
        session.basinDesignParameters.lengthFactorRectangular = "5.03";
        BasinGridWidget grid(session, Structure::Chute);
        grid.resize(900, 200);
        calculated(grid);
        QSignalSpy menu(&grid, &BasinGridWidget::tableMenuEnabled);

        // Clicking column 2 of row 1 shows that any cell of a row selects that row.
        click(grid, 1, 2);
        QCOMPARE(session.state.basin.Type.grid, std::optional(GridBasin::Rectangular));
        // 5.03 · (2.4 − 0.3) = 10.563, rounded by the chute window to 10.55 (hand).
        QCOMPARE(session.state.basin.Length, 10.55f);
        // The chosen row turns cyan and the other type rows stay light yellow.
        QVERIFY(rowIs(grid, 1, QColor(0, 255, 255)));
        QVERIFY(rowIs(grid, 2, QColor(255, 255, 192)));
        // One tableMenuEnabled emission per choice: false for the rectangular basin, true for USBR
        // II.
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.takeFirst().at(0).toBool(), false);

        click(grid, 3);
        QCOMPARE(session.state.basin.Type.grid, std::optional(GridBasin::UsbrII));
        // The USBR II length uses only the second depth, not the depth difference.
        QCOMPARE(session.state.basin.Length, 6.7f); // 2.8 · 2.4 = 6.72 → 6.70 (hand)
        QVERIFY(rowIs(grid, 3, colourOf(kCyan)));
        QVERIFY(rowIs(grid, 1, colourOf(kLightYellow)));
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.takeFirst().at(0).toBool(), true);
    }

    void inclinedDropKeepsTheLengthUnrounded()
    {
        session.basinDesignParameters.lengthFactorRectangular = "5.03";
        BasinGridWidget grid(session, Structure::InclinedDrop);
        grid.resize(900, 200);
        calculated(grid);
        click(grid, 1);
        // Same factor and depths as the chute case, but the inclined drop keeps 5.03 · 2.1 =
        // 10.563 as computed.
        QCOMPARE(session.state.basin.Length, 10.563f);
    }

    void headerClickChoosesNoType()
    {
        BasinGridWidget grid(session, Structure::Chute);
        grid.resize(900, 200);
        calculated(grid);
        click(grid, 4);
        // The spy is created after the row 4 click, so it counts only the header click.
        QSignalSpy menu(&grid, &BasinGridWidget::tableMenuEnabled);
        click(grid, 0, 1);
        QCOMPARE(session.state.basin.Type.grid, std::optional<GridBasin>());
        QCOMPARE(menu.count(), 0); // the menu keeps its state
        // After the header click no type row keeps the cyan highlight, and the header itself is
        // not highlighted.
        for (int row = 1; row <= 6; ++row)
            QVERIFY(rowIs(grid, row, colourOf(kLightYellow)));
        QVERIFY(!rowIs(grid, 0, colourOf(kCyan)));
    }

    // A type whose basin would be too short to build is neither chosen by a click nor
    // recorded by a double click; the click says why.
    void typeTooShortToBuildSaysWhy()
    {
        session.basinDesignParameters.lengthFactorUsbrIII = "0.001"; // 0.001 · 2.4 = 0.0024 m
        BasinGridWidget grid(session, Structure::Chute);
        grid.resize(900, 200);
        BasinGridContents contents = grid.contents();
        // judgeBasinGrid writes the short-basin cause into row 4, column 3 from the tiny length
        // factor.
        judgeBasinGrid(contents, session.state.Discharge, session.state.jump, session.state.basin, session.basinDesignParameters, Structure::Chute);
        grid.show(contents);
        QCOMPARE(grid.item(4, 3)->text(), QString::fromUtf8(kShortBasinCause));
        // USBR II is chosen first so the refused row 4 can be shown to leave that choice, its
        // length and its highlight untouched.
        click(grid, 3);
        const float length = session.state.basin.Length;
        QSignalSpy refused(&grid, &BasinGridWidget::choiceRefused);
        QSignalSpy chosen(&grid, &BasinGridWidget::rowChosen);
        doubleClick(grid, 4);
        // The refusal comes with the first press; the double-click half adds no second message and
        // no rowChosen.
        QCOMPARE(refused.count(), 1); // said once, at the first press
        QCOMPARE(refused.takeFirst().at(0).toString(), QString::fromUtf8(kShortBasinClickMessage));
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(session.state.basin.Type.grid, std::optional(GridBasin::UsbrII));
        QCOMPARE(session.state.basin.Length, length);
        QVERIFY(rowIs(grid, 3, colourOf(kCyan)));
    }

    void doubleClickOnlyRecordsTheType()
    {
        BasinGridWidget grid(session, Structure::Chute);
        grid.resize(900, 200);
        calculated(grid);
        click(grid, 2);
        // Length and type are overwritten here so the next check can tell that the double click
        // set only the type.
        session.state.basin.Length = 1.234f;
        session.state.basin.Type.grid = std::nullopt;
        const BasinGridContents before = grid.contents();
        // A double click arrives as a click followed by the double click: check the
        // double click alone by feeding it on its own.
        emit grid.cellDoubleClicked(5, 0);
        QCOMPARE(session.state.basin.Type.grid, std::optional(GridBasin::Saf));
        QCOMPARE(session.state.basin.Length, 1.234f);
        QVERIFY(rowIs(grid, 2, colourOf(kCyan)));
        QVERIFY(rowIs(grid, 5, colourOf(kLightYellow)));
        // Every background is compared with the snapshot, so the double click recoloured nothing
        // and row 2 stays highlighted.
        for (int row = 0; row < kBasinGridRows; ++row)
            for (int column = 0; column < kBasinGridColumns; ++column)
                QCOMPARE(grid.contents().background(row, column), before.background(row, column));

        QSignalSpy doubleClicks(&grid, &QTableWidget::cellDoubleClicked);
        doubleClick(grid, 6);
        // A real mouse double click reaches cellDoubleClicked exactly once and records the row 6
        // type.
        QCOMPARE(doubleClicks.count(), 1);
        QCOMPARE(session.state.basin.Type.grid, std::optional(GridBasin::Trapezoidal));
    }

    void calculationNewAndOpen()
    {
        BasinGridWidget grid(session, Structure::Chute);
        grid.resize(900, 200);
        calculated(grid);
        click(grid, 2);

        BasinGridContents contents = grid.contents();
        // Froude 3, velocity 5 and discharge 5 make judgeBasinGrid mark row 2 feasible and row 3
        // not feasible. The not-feasible text carries a leading space.
        session.state.jump.Froude1 = 3;
        session.state.jump.Velocity1 = 5;
        session.state.Discharge = 5;
        judgeBasinGrid(contents, session.state.Discharge, session.state.jump, session.state.basin, session.basinDesignParameters, Structure::Chute);
        grid.show(contents);
        QCOMPARE(grid.item(2, 2)->text(), QStringLiteral("Factible"));
        QCOMPARE(grid.item(3, 2)->text(), QStringLiteral(" No Factible"));
        QVERIFY(rowIs(grid, 2, colourOf(kCyan))); // a calculation keeps the highlight

        // Clearing empties the verdict and cause columns but keeps the type names, and drops the
        // highlight.
        grid.clearVerdicts();
        QCOMPARE(grid.item(2, 2)->text(), QString());
        QCOMPARE(grid.item(2, 3)->text(), QString());
        QCOMPARE(grid.item(2, 0)->text(), QStringLiteral("USBR - I"));
        QVERIFY(rowIs(grid, 2, colourOf(kLightYellow)));

        grid.highlightRow(4);
        QVERIFY(rowIs(grid, 4, colourOf(kCyan)));
        grid.highlightRow(0);
        QVERIFY(rowIs(grid, 0, colourOf(kCyan)));
        QVERIFY(rowIs(grid, 4, colourOf(kLightYellow)));
        // Row 9 lies outside the seven rows, so highlightRow throws CalcError before any colour
        // changes.
        QVERIFY_THROWS_EXCEPTION(CalcError, grid.highlightRow(9));
        QVERIFY(rowIs(grid, 0, colourOf(kCyan))); // a failed recolouring changes nothing
    }

    void screenshot()
    {
        BasinGridWidget grid(session, Structure::Chute);
        // The first sizeHint sizes the grid before the verdicts. After judgeBasinGrid fills them
        // in, it is resized again and each cell's text advance is checked to be narrower than its
        // column.
        grid.resize(grid.sizeHint());
        click(grid, 3);
        BasinGridContents contents = grid.contents();
        session.state.jump.Froude1 = 8.320935f;
        session.state.jump.Velocity1 = 8.790315f;
        session.state.jump.Depth1 = 0.1137691f;
        session.state.Discharge = 2;
        judgeBasinGrid(contents, session.state.Discharge, session.state.jump, session.state.basin, session.basinDesignParameters, Structure::Chute);
        grid.show(contents);
        grid.resize(grid.sizeHint());
        // Nothing is cut off: every text fits its column.
        for (int row = 0; row < kBasinGridRows; ++row)
            for (int column = 0; column < kBasinGridColumns; ++column)
                QVERIFY(grid.fontMetrics().horizontalAdvance(grid.item(row, column)->text()) <
                        grid.columnWidth(column));
        // The grab is saved only after the fit check above has run over all cells.
        QVERIFY(torlena::testing::saveScreenshot(grid.grab(), "basin_grid"));
    }
};

// QTEST_MAIN supplies main and runs the private slots in order. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(BasinGridUiTest)
#include "basin_grid_uitest.moc"
