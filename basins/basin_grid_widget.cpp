/*
 * Shows the basin-type grid from the BasinGridContents held in contents_. Each public change
 * (setupHeader, clearVerdicts, show, highlightRow) replaces or edits contents_ and then calls
 * render, which rewrites every cell's text, colours and alignment and widens columns where needed.
 * Column widths and alignments come from parsing kBasinGridFormat, once in the constructor and
 * again on each render. A click is first checked with basinGridRefusal. An accepted click hands
 * contents_ and the session's basin, jump and design parameters to basinGridClick, then re-renders
 * and emits the signals that follow from it.
 */
#include "basins/basin_grid_widget.h"

#include "app/common_widget.h"

#include <QHeaderView>
#include <QPalette>

#include <algorithm>

namespace torlena {

namespace {

// Pixels added to a text's advance width, both for the starting widths and for the widening in
// render.
constexpr int kCellMargin = 12;

// System colours all map to the palette's Button colour; any other colour is built from its rgbOf
// components.
QColor toQColor(GridColour colour, const QPalette& palette)
{
    if (isSystemColour(colour))
        return palette.color(QPalette::Button); // the only system colour the grid uses
    const Rgb rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Centre, and any value outside the three cases, falls through to Qt::AlignCenter.
Qt::Alignment toQtAlignment(CellAlignment alignment)
{
    switch (alignment) {
    case CellAlignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::Centre: break;
    }
    return Qt::AlignCenter;
}

} // namespace

BasinGridWidget::BasinGridWidget(Session& session, Structure structure, QWidget* parent)
    : QTableWidget(kBasinGridRows, kBasinGridColumns, parent), session_(session), structure_(structure)
{
    setObjectName(QStringLiteral("Grid1"));
    setToolTip(QString::fromUtf8(kBasinGridToolTip));
    // The header is row 0 of the table itself, as the design rules treat it.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The choice shows only in the cell colours, never as a selection.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // Out of the window's tab chain: Tab never walks its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Each row is the font height plus 6 pixels, with no per-row sizing afterwards.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // Column widths come from the blanks around each header of the format text.
    const auto columns = parseGridFormat(kBasinGridFormat);
    // Bounded by both counts, so a format with fewer columns than the table leaves the extra
    // columns at the default width.
    for (int column = 0; column < kBasinGridColumns && column < static_cast<int>(columns.size()); ++column)
        setColumnWidth(column,
                       fontMetrics().horizontalAdvance(qs(columns[static_cast<size_t>(column)].header)) + kCellMargin);

    connect(this, &QTableWidget::cellClicked, this, &BasinGridWidget::onCellClicked);
    connect(this, &QTableWidget::cellDoubleClicked, this, &BasinGridWidget::onCellDoubleClicked);
    // Runs last, after the format widths are set, because render only ever widens a column and
    // never narrows it.
    setupHeader();
}

void BasinGridWidget::setupHeader()
{
    contents_ = basinGridAtLoad();
    render();
}

void BasinGridWidget::clearVerdicts()
{
    clearBasinVerdicts(contents_);
    render();
}

void BasinGridWidget::show(const BasinGridContents& contents)
{
    contents_ = contents;
    render();
}

void BasinGridWidget::highlightRow(int row)
{
    // Recolours a copy, so if highlightBasinRow throws for a bad row, contents_ and the shown grid
    // stay as they were.
    BasinGridContents recoloured = contents_;
    highlightBasinRow(recoloured, row);
    contents_ = recoloured;
    render();
}

void BasinGridWidget::highlightChosenType(std::optional<GridBasin> basin)
{
    // An empty optional does nothing, leaving whatever highlight the grid already shows.
    if (basin)
        highlightRow(gridRowOf(basin));
}

void BasinGridWidget::render()
{
    const auto columns = parseGridFormat(kBasinGridFormat);
    for (int row = 0; row < kBasinGridRows; ++row) {
        for (int column = 0; column < kBasinGridColumns; ++column) {
            const BasinGridCell& cell = contents_.at(row, column);
            QTableWidgetItem* item = this->item(row, column);
            // Items are created on the first render and reused by every later one.
            if (!item) {
                item = new QTableWidgetItem;
                setItem(row, column, item);
            }
            item->setText(qs(cell.text));
            item->setBackground(toQColor(cell.background, palette()));
            // The fixed light backgrounds need dark text whatever the desktop theme.
            item->setForeground(isSystemColour(cell.background) ? palette().color(QPalette::ButtonText)
                                                                : QColor(Qt::black));
            // A column past the parsed format aligns left.
            const auto alignment = column < static_cast<int>(columns.size())
                                     ? columns[static_cast<size_t>(column)].alignment
                                     : CellAlignment::Left;
            item->setTextAlignment(toQtAlignment(alignment));
        }
    }
    // The padded headers give each column its width; a longer text widens its column
    // instead of being cut off.
    for (int column = 0; column < kBasinGridColumns; ++column) {
        int needed = 0;
        for (int row = 0; row < kBasinGridRows; ++row)
            needed = std::max(needed, fontMetrics().horizontalAdvance(item(row, column)->text()) + kCellMargin);
        if (columnWidth(column) < needed)
            setColumnWidth(column, needed);
    }
}

QSize BasinGridWidget::sizeHint() const
{
    // Frame on both sides; the headers are hidden, so only the cells and the frame count.
    int width = 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column)
        width += columnWidth(column);
    int height = 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    return QSize(width, height);
}

void BasinGridWidget::onCellClicked(int row, int /*column*/)
{
    // A refused row emits the reason and leaves contents_ unrendered and unchanged.
    if (const std::optional<std::string> why = basinGridRefusal(contents_, row)) {
        emit choiceRefused(qs(*why));
        return;
    }
    // Read before basinGridClick so that rowChosen follows whether verdicts were present when the
    // click arrived.
    const bool choosing = hasBasinVerdicts(contents_);
    const MenuChange menu = basinGridClick(contents_, session_.state.basin, session_.state.jump, session_.basinDesignParameters, row,
                                           structure_);
    render();
    // Unchanged emits nothing, so the menu item keeps its state.
    if (menu != MenuChange::Unchanged)
        emit tableMenuEnabled(menu == MenuChange::Enable);
    if (choosing)
        emit rowChosen();
}

void BasinGridWidget::onCellDoubleClicked(int row, int /*column*/)
{
    // Without verdicts, or on a refused row, a double click is ignored entirely: nothing is
    // recorded and nothing is redrawn.
    if (!hasBasinVerdicts(contents_) || basinGridRefusal(contents_, row))
        return;
    basinGridDoubleClick(session_.state.basin, row);
}

} // namespace torlena
