#pragma once
// The table of a result sheet as text, cell by cell, the way its grid shows it:
// fixed rows (and column) included. The sheets compute it without a screen; the
// sheet windows only copy it into their grid.
#include "app/checked.h"

#include <string>
#include <string_view>
#include <vector>

namespace torlena {

class SheetTable {
public:
    SheetTable(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // Cells are counted from 0, as the grid counts them; outside the table is a failure.
    std::string& cell(int row, int column);
    const std::string& cell(int row, int column) const;
    // Appends an empty row.
    void addRow();

private:
    size_t index(int row, int column) const;
    int rows_;
    int columns_;
    std::vector<std::string> cells_;
};

// One column of a grid's format string, "^  ESTACION  |^ELEVACION|...": its alignment
// ('^' centred, '<' left, '>' right) and its header text, blanks included (the blanks
// widen the column).
struct FormatColumn {
    char alignment = '<';
    std::string header;
};
std::vector<FormatColumn> parseFormatString(std::string_view format);

// Writes the headers of a format string into row 0.
void setFormatString(SheetTable& table, std::string_view format);

// Sets a cell to what `value` returns; a value that cannot be formed (CalcError)
// leaves the cell as it is.
template <typename Value>
void putCell(SheetTable& table, int row, int column, Value&& value)
{
    try {
        table.cell(row, column) = value();
    } catch (const CalcError&) {
    }
}

// Round(x, 4), half to even, as plain decimal text without trailing zeros.
std::string rounded4(double x);
// The same for a single-precision value: at most seven significant digits.
std::string rounded4(float x);

} // namespace torlena
