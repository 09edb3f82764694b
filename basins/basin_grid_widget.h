#pragma once
#include "app/session.h"
#include "basins/basin_grid.h"

#include <QTableWidget>

namespace torlena {

// Grid1: the feasibility grid of the six stilling-basin types in the chute window
// (Structure::Chute) and the inclined-drop window. Row 0 is the header, a real table row
// so that a click can choose it (no type) and a recolouring can paint it.
// A click chooses a type; a double click only records it.
class BasinGridWidget : public QTableWidget {
    Q_OBJECT
public:
    BasinGridWidget(Session& session, Structure structure, QWidget* parent = nullptr);

    // The window's load: headers, type names and Froude ranges, no verdicts.
    void setupHeader();
    // The chute window's New: no highlight, verdict and cause columns empty.
    void clearVerdicts();
    // Shows the grid as a calculation left it (start from contents(), fill with
    // judgeBasinGrid, pass it back here).
    void show(const BasinGridContents& contents);
    using QTableWidget::show;
    // Recolouring after a design file is opened: the row of the chosen type turns cyan
    // (gridRowOf: the header for none). Throws CalcError(OutOfRange) for a row outside
    // 0..6.
    void highlightRow(int row);
    // After a completed calculation: the row of the chosen type turns cyan again, as
    // the calculation's start cleared it; no type chosen leaves no row highlighted.
    void highlightChosenType(std::optional<GridBasin> basin);

    const BasinGridContents& contents() const { return contents_; }

    // The whole table, every row and column, without scrolling.
    QSize sizeHint() const override;

signals:
    // A click in the grid enables (types 2 to 5) or greys the menu item mntabla.
    void tableMenuEnabled(bool enabled);
    // A click chose a row (a type, or none on the header).
    void rowChosen();
    // A click on a type too short to build: not chosen, for this reason.
    void choiceRefused(const QString& why);

private:
    void render();
    void onCellClicked(int row, int column);
    void onCellDoubleClicked(int row, int column);

    Session& session_;
    Structure structure_;
    BasinGridContents contents_;
};

} // namespace torlena
