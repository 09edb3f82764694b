/*
 * Holds a result sheet's cells as strings in one row-major vector and checks every index against
 * the current size. It also parses grid format strings into column headers and alignments, and
 * writes those headers into row 0.
 */
#include "sheets/sheet_table.h"

#include "app/numtext.h"

namespace torlena {

SheetTable::SheetTable(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows) * static_cast<size_t>(columns))
{
}

size_t SheetTable::index(int row, int column) const
{
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        throw CalcError(Fault::OutOfRange);
    // The layout is row-major: cell (r, c) is at r·columns + c. For example, in a 4-column table,
    // cell (2, 1) is at 9.
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

std::string& SheetTable::cell(int row, int column)
{
    return cells_[index(row, column)];
}

const std::string& SheetTable::cell(int row, int column) const
{
    return cells_[index(row, column)];
}

void SheetTable::addRow()
{
    ++rows_;
    // Growing by one row only appends columns_ empty strings at the end, so existing cells keep
    // their indexes.
    cells_.resize(static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
}

std::vector<FormatColumn> parseFormatString(std::string_view format)
{
    std::vector<FormatColumn> columns;
    size_t start = 0;
    // Using `<=` lets a format ending in '|' yield a last, empty column. For example, "a|" gives
    // the headers "a" and "".
    while (start <= format.size()) {
        const size_t bar = format.find('|', start);
        std::string_view part = format.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        FormatColumn column;
        // Only a leading alignment character is stripped; without one the column keeps '<'.
        if (!part.empty() && (part[0] == '^' || part[0] == '<' || part[0] == '>')) {
            column.alignment = part[0];
            part.remove_prefix(1);
        }
        column.header = std::string(part);
        columns.push_back(column);
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return columns;
}

void setFormatString(SheetTable& table, std::string_view format)
{
    const std::vector<FormatColumn> columns = parseFormatString(format);
    // Format columns beyond the table's width are ignored, and table columns beyond the format
    // keep their text.
    for (size_t c = 0; c < columns.size() && int(c) < table.columns(); ++c)
        table.cell(0, int(c)) = columns[c].header;
}

std::string rounded4(double x)
{
    return numText(Round(x, 4));
}

std::string rounded4(float x)
{
    return numText(single(Round(x, 4)));
}

} // namespace torlena
