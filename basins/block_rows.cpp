/*
 * Turns a basin width and a block divisor into a row count and decides whether the row is drawn:
 * no block fits, too many to draw, or drawn. When a row has no room, the least width that holds
 * one block is either taken from the row, as found elsewhere, or worked out here from the same
 * divisor. Each row left out gets one sentence, and rowsNotDrawnText joins them for a sheet or a
 * drawing.
 */
#include "basins/block_rows.h"

#include "app/checked.h"
#include "app/numtext.h"

#include <algorithm>
#include <cmath>

namespace torlena {

namespace {

std::string metres(double value)
{
    // Widths and heights in the sentences are rounded to the millimetre before they become text.
    return numText(Round(value, 3));
}

} // namespace

double blockCount(double width, double divisor)
{
    // Halves go to the even count, so a width of exactly half the divisor gives 0 blocks and one
    // of 1.5 divisors gives 2.
    return roundHalfEven(cdiv(width, divisor));
}

RowDrawn BlockRow::drawn() const
{
    // A count of 0 is checked first, so an empty row is never reported as too many.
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
    // The first millimetre at or above half the divisor may still round to 0, because the width is
    // kept in single precision and halves go to even. For that reason the next few millimetres are
    // tried in turn.
    for (int step = 0; step < 4; ++step, ++millimetres) {
        const double width = single(millimetres / 1000);
        if (blockCount(width, row.divisor) >= 1)
            return millimetres / 1000;
    }
    return millimetres / 1000;
}

std::optional<long long> leastMillimetresThatHold(long long failing, const std::function<bool(long long)>& holds)
{
    // Example: failing 400 and a test that first holds at 437. The doubling steps try 401, 403,
    // 407, 415, 431 and then 463, which holds. Halving between 431 and 463 then settles on 437.
    constexpr long long kMostMillimetres = 1000000000; // the boxes' 1,000,000 m
    // Steps that double until a width holds, then halving between the last that failed and it.
    long long lo = failing;
    long long step = 1;
    long long hi = lo + step;
    while (!holds(hi)) {
        // The cap is checked only after a test at it has failed, so a width at the limit is still
        // tried once before the search gives up.
        if (hi >= kMostMillimetres)
            return std::nullopt;
        lo = hi;
        step *= 2;
        hi = std::min(lo + step, kMostMillimetres);
    }
    while (hi - lo > 1) {
        const long long mid = lo + (hi - lo) / 2;
        (holds(mid) ? hi : lo) = mid;
    }
    return hi;
}

std::string rowNotDrawnText(const BlockRow& row)
{
    const std::string many = row.kind.many;
    const std::string start = "No se dibujan los " + many + ": en la poza de " + metres(row.basinWidth) + " m de ancho ";
    switch (row.drawn()) {
    case RowDrawn::Drawn:
        return {};
    case RowDrawn::NoRoom:
    {
        const std::string none = start + "no cabe un " + row.kind.one + " de " + metres(row.height) +
                                 " m de altura (el número de " + many + " se redondea a 0)";
        // A width that was sought but not found leaves no width to name, and the sentence stops at
        // the rounding.
        const std::optional<double> least = row.leastWidthSought ? row.leastWidth : leastWidthForOneBlock(row);
        if (!least)
            return none + ".";
        return none + "; cabe uno en una poza de " + metres(*least) + " m de ancho o más.";
    }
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
        // The separator goes only between sentences, and drawn rows add nothing, so the text never
        // starts or ends with it.
        if (!text.empty())
            text += between;
        text += sentence;
    }
    return text;
}

} // namespace torlena
