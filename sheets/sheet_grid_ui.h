#pragma once
// What the result sheets' windows share: the tool bar that prints or copies the
// window, and the grid that shows a computed table with its fixed rows and column.
#include "sheets/sheet_table.h"

#include <QString>

#include <utility>
#include <vector>

class QDialog;
class QPushButton;
class QTableWidget;
class QToolBar;
class QWidget;

namespace torlena {

struct DesignFileState;

// The table sheets' Toolbar1: "botonimprimir" ("Imprimir ventana activa") and
// "botoncopiar" ("Copiar Ventana al Portapapeles"); a click prints (as a page of the
// design whose file is `design`) or copies `window`.
QToolBar* addSheetToolBar(QDialog* window, const DesignFileState& design);

struct SheetGridLayout {
    int fixedRows = 1;
    int fixedColumns = 0;
    // Column widths in twips; empty: the width of each format-string header.
    std::vector<int> columnTwips;
    // Cells of row 0 with equal neighbours merge into one.
    bool mergeRow0 = false;
};

// Grid1 showing `table`, every column centred. Columns are widened where a text would
// be cut off.
QTableWidget* makeSheetGrid(QWidget* parent, const SheetTable& table, const SheetGridLayout& layout);
// Fills (again) a grid made by makeSheetGrid with `table`, rows added as needed.
void fillSheetGrid(QTableWidget* grid, const SheetTable& table, const SheetGridLayout& layout);
// Sizes the grid to show every row and column without scroll bars.
void showWholeGrid(QTableWidget* grid);

// A table sheet's layout: Toolbar1 on top (addSheetToolBar, of `design`), the whole
// grid, then the notes (object name, text) stacked on the left and "&Cerrar" (object
// name closeName), which closes the window, on the right. The window keeps that size and
// is centred on the screen.
QPushButton* layOutTableSheet(QDialog* window, QTableWidget* grid,
                              const std::vector<std::pair<const char*, const char*>>& notes, const char* closeName,
                              const DesignFileState& design);

} // namespace torlena
