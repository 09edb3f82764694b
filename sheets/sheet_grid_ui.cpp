/*
 * Builds the pieces the table sheets share: a read-only grid filled from a SheetTable and sized to
 * show every cell, and a fixed-size dialog layout with the print/copy tool bar, the grid, the
 * notes and a close button. makeSheetGrid creates and styles the grid and then fills it, and
 * fillSheetGrid can refill it later. layOutTableSheet must run after the grid is filled, because
 * showWholeGrid sums the current column widths and row heights.
 */
#include "sheets/sheet_grid_ui.h"

#include "app/common_widget.h"
#include "app/print_copy_toolbar_ui.h"
#include "app/twips.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace torlena {

namespace {

// Pixels added to each text's width so the text does not touch the grid lines.
constexpr int kCellMargin = 10;

} // namespace

QToolBar* addSheetToolBar(QDialog* window, const DesignFileState& design)
{
    // The lambda captures `design` by reference, so that DesignFileState must outlive the tool
    // bar's actions.
    return addPrintCopyToolBar(window, 20, QStringLiteral("Copiar Ventana al Portapapeles"), PrintCopyPictures::Pages,
                               [window, &design](const QString& key) { printOrCopyWindow(window, key, &design); });
}

QTableWidget* makeSheetGrid(QWidget* parent, const SheetTable& table, const SheetGridLayout& layout)
{
    auto* grid = new QTableWidget(table.rows(), table.columns(), parent);
    grid->setObjectName(QStringLiteral("Grid1"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    // Word wrap is off, so each row is one line of text tall plus 4 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    fillSheetGrid(grid, table, layout);
    return grid;
}

void fillSheetGrid(QTableWidget* grid, const SheetTable& table, const SheetGridLayout& layout)
{
    // Spans left by a previous fill are cleared first, so a refill with a different row 0 merges
    // afresh.
    grid->clearSpans();
    grid->setRowCount(table.rows());
    grid->setColumnCount(table.columns());
    const QColor fixedBack = grid->palette().color(QPalette::Button);
    const QColor fixedText = grid->palette().color(QPalette::ButtonText);
    const QFontMetrics metrics = grid->fontMetrics();
    for (int column = 0; column < table.columns(); ++column) {
        // The starting width is the row-0 text plus the margin when no twips are given, otherwise
        // the given twips converted to pixels. columnTwips then needs an entry for every column,
        // since at() throws otherwise.
        int width = layout.columnTwips.empty()
                        ? metrics.horizontalAdvance(qs(table.cell(0, column))) + kCellMargin
                        : px(layout.columnTwips.at(size_t(column)));
        for (int row = 0; row < table.rows(); ++row) {
            const QString text = qs(table.cell(row, column));
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            // Cells within the first fixedRows rows or fixedColumns columns take the button
            // colours, so they look like headers.
            if (row < layout.fixedRows || column < layout.fixedColumns) {
                item->setBackground(fixedBack);
                item->setForeground(fixedText);
            }
            grid->setItem(row, column, item);
            // A merged header spans several columns, so its text must not widen one column alone.
            // For example, a 200-pixel header over two 60-pixel columns would otherwise make the
            // first column 210 wide.
            const bool merged = layout.mergeRow0 && row == 0;
            if (!merged)
                width = std::max(width, metrics.horizontalAdvance(text) + kCellMargin);
        }
        // The width is set once, after every row, so it is the widest counted text plus the margin
        // and never less than the starting width.
        grid->setColumnWidth(column, width);
    }
    if (layout.mergeRow0) {
        // Runs of equal adjacent row-0 texts become one span. For example, headers A, A, B span
        // columns 0–1 and leave column 2 alone. The loop then jumps to the end of the run.
        for (int column = 0; column < table.columns();) {
            int end = column + 1;
            while (end < table.columns() && table.cell(0, end) == table.cell(0, column))
                ++end;
            if (end - column > 1)
                grid->setSpan(0, column, 1, end - column);
            column = end;
        }
    }
}

void showWholeGrid(QTableWidget* grid)
{
    // The scroll bars are switched off so they take no room from the summed size.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame lies on both sides, which is why its width is counted twice.
    int width = 2 * grid->frameWidth(), height = 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    for (int r = 0; r < grid->rowCount(); ++r)
        height += grid->rowHeight(r);
    grid->setFixedSize(width, height);
}

QPushButton* layOutTableSheet(QDialog* window, QTableWidget* grid,
                              const std::vector<std::pair<const char*, const char*>>& notes, const char* closeName,
                              const DesignFileState& design)
{
    showWholeGrid(grid);
    auto* noteColumn = new QVBoxLayout;
    for (const auto& [name, text] : notes) {
        auto* label = new QLabel(QString::fromUtf8(text), window);
        label->setObjectName(QLatin1String(name));
        noteColumn->addWidget(label);
    }
    noteColumn->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("&Cerrar"), window);
    close->setObjectName(QLatin1String(closeName));
    // Turning autoDefault off keeps Qt from making this the dialog's default button.
    close->setAutoDefault(false);
    close->setFixedSize(px(1515), px(435));
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);
    pressFocusedButtonOnEnter(window);

    auto* layout = new QVBoxLayout(window);
    layout->setMenuBar(addSheetToolBar(window, design));
    layout->addWidget(grid);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(noteColumn);
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // SetFixedSize makes the window take the layout's size hint and stops the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    // Centring comes after adjustSize so the final size is the one centred.
    centerOnScreen(window);
    return close;
}

} // namespace torlena
