#pragma once
// What the chute window's tests press and look at: "OK", a row of the basin grid, the
// row highlighted in cyan, the grid's verdicts and the state of the seven result menus;
// and a scripted chute window that calculates a design.
#include "basins/basin_grid_widget.h"
#include "design/chute/chute_window.h"
#include "tests/support/design_window_fixture.h"

#include <QPushButton>
#include <QTest>

namespace torlena::testing {

inline const char* const kChuteResultMenus[] = {"mngrafico", "mntperfil", "mnst",       "mntrayectoria",
                                               "mntabla",   "mntanque",  "mnformondas"};

// Every result menu enabled (`enabled`), mntabla as `table`.
inline bool menusAre(QWidget* w, bool enabled, bool table)
{
    for (const char* name : kChuteResultMenus) {
        const bool expected = QLatin1String(name) == QLatin1String("mntabla") ? table : enabled;
        if (item(w, name)->isEnabled() != expected) {
            qWarning("%s is %s", name, expected ? "greyed" : "enabled");
            return false;
        }
    }
    return true;
}

inline void pressOk(ChuteWindow& w)
{
    QTest::mouseClick(w.command3(), Qt::LeftButton);
}

inline void clickRow(ChuteWindow& w, int row)
{
    BasinGridWidget* grid = w.grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
}

// The row whose cells are cyan, or -1 when none is.
inline int highlightedRow(const ChuteWindow& w)
{
    int found = -1;
    for (int row = 0; row < kBasinGridRows; ++row)
        if (w.grid()->item(row, 0)->background().color() == QColor(0, 255, 255))
            found = row;
    return found;
}

// Whether no row of the basin grid shows a verdict (its columns 2 and 3 are empty).
inline bool verdictsEmpty(const ChuteWindow& w)
{
    for (int row = 1; row <= 6; ++row)
        for (int column : {2, 3})
            if (!w.grid()->item(row, column)->text().isEmpty()) {
                qWarning("row %d, column %d holds a verdict", row, column);
                return false;
            }
    return true;
}

struct ScriptedChute : ScriptedWindow<ChuteWindow> {
    // Types the design and presses "OK", then clicks row `chosenRow` of the basin grid
    // where one is given; the messages of it all are then forgotten.
    void calculate(const ChuteBoxes& boxes, int chosenRow = -1)
    {
        window.setBoxes(boxes);
        pressOk(window);
        if (chosenRow >= 0)
            clickRow(window, chosenRow);
        messages.log.clear();
    }
};

} // namespace torlena::testing
