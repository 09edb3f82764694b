#include "basins/block_rows.h"

#include "app/checked.h"
#include "app/numtext.h"

#include <cmath>

namespace torlena {

namespace {

std::string metres(double value)
{
    return numText(Round(value, 3));
}

} // namespace

double blockCount(double width, double divisor)
{
    return roundHalfEven(cdiv(width, divisor));
}

RowDrawn BlockRow::drawn() const
{
    if (count < 1)
        return RowDrawn::NoRoom;
    if (count > kMaxDrawingElements)
        return RowDrawn::TooMany;
    return RowDrawn::Drawn;
}

BlockRow blockRow(BlockKind kind, double height, double divisor, double basinWidth)
{
    BlockRow row;
    row.kind = kind;
    row.height = height;
    row.divisor = divisor;
    row.basinWidth = basinWidth;
    row.count = blockCount(basinWidth, divisor);
    return row;
}

double leastWidthForOneBlock(const BlockRow& row)
{
    // One block fits once the width passes half the divisor (a half rounds to 0); the
    // width is tried as its box keeps it, in single precision.
    double millimetres = std::ceil(finite(row.divisor / 2 * 1000));
    for (int step = 0; step < 4; ++step, ++millimetres) {
        const double width = single(millimetres / 1000);
        if (blockCount(width, row.divisor) >= 1)
            return millimetres / 1000;
    }
    return millimetres / 1000;
}

std::string rowNotDrawnText(const BlockRow& row)
{
    const std::string many = row.kind.many;
    const std::string start = "No se dibujan los " + many + ": en la poza de " + metres(row.basinWidth) + " m de ancho ";
    switch (row.drawn()) {
    case RowDrawn::Drawn:
        return {};
    case RowDrawn::NoRoom:
        return start + "no cabe un " + row.kind.one + " de " + metres(row.height) + " m de altura (el número de " +
               many + " se redondea a 0); cabe uno en una poza de " + metres(leastWidthForOneBlock(row)) +
               " m de ancho o más.";
    case RowDrawn::TooMany:
        return start + "irían más de " + std::to_string(kMaxDrawingElements) + " " + many + " de " +
               metres(row.height) + " m de altura.";
    }
    return {};
}

std::string rowsNotDrawnText(const std::vector<BlockRow>& rows, char between)
{
    std::string text;
    for (const BlockRow& row : rows) {
        const std::string sentence = rowNotDrawnText(row);
        if (sentence.empty())
            continue;
        if (!text.empty())
            text += between;
        text += sentence;
    }
    return text;
}

} // namespace torlena
