/*
 * Evaluates the chute-block, baffle-block and dentate rows of a basin type from the jump and the
 * basin width, and lays each sized row out across the basin. Each row takes its height through
 * MinBlockHeight, its count from the width over a multiple of that height, and, only when the
 * count is not 0, its width, spacing and wall distance. The layout functions read a set made by
 * basinAppurtenances and refuse rows with more elements than a drawing takes.
 */
#include "basins/appurtenances.h"

#include "app/checked.h"
#include "app/numtext.h"

namespace torlena {

double MinBlockHeight::raise(double height) const
{
    // Unchecked, the height passes unchanged whatever the box holds.
    if (!*check_)
        return height;
    const double minimum = Val(*text_);
    // With 0.5 typed, 0.3 becomes 0.5 while 0.5 and 0.7 stay as they are.
    return height < minimum ? minimum : height;
}

float MinBlockHeight::raise(float height) const
{
    if (!*check_)
        return height;
    const float minimum = single(Val(*text_));
    return height < minimum ? minimum : height;
}

namespace {

// A row of more elements than a drawing takes fails as such a drawing does; its count may
// lie beyond any integer type.
void checkRowElements(double count)
{
    // Checked before the layout loops count up to it in an int.
    if (count > kMaxDrawingElements)
        throw CalcError(Fault::TooManyElements);
}

// Round(B / (k·h)): nearest whole number, halves to the even one.
void countRow(ElementRow& row, double B, double divisor)
{
    row.divisor = divisor;
    // With B = 5 and divisor 2 the quotient 2.5 gives 2.
    row.count = blockCount(B, divisor);
}

// The width B / (k·N) of a row whose count is N; a row with no room for one element
// (N = 0) is left unsized.
bool formWidth(ElementRow& row, double B, double k)
{
    if (row.count == 0)
        return false;
    row.width = cdiv(B, k * row.count);
    row.sized = true;
    return true;
}

ElementRow chuteBlocks(AppurtenanceType type, const AppurtenanceInputs& in, const MinBlockHeight& minimum)
{
    ElementRow row;
    row.height = minimum.raise(type == AppurtenanceType::UsbrI ? 2 * in.y1 : in.y1);
    switch (type) {
    case AppurtenanceType::UsbrI:
        // With h = 1 and B = 6 the count is Round(4.57) = 5, and w = 6/17.5 ≈ 0.343, s ≈ 0.857, e
        // ≈ 0.429: two walls, five blocks and four spaces add up to 3.5·N·w = B.
        countRow(row, in.B, 1.3125 * row.height);
        if (formWidth(row, in.B, 3.5)) {
            row.space = 2.5 * row.width;
            row.wall = 1.25 * row.width;
        }
        break;
    case AppurtenanceType::UsbrII:
    case AppurtenanceType::UsbrIII:
        countRow(row, in.B, 2 * row.height);
        // Two half-width walls, N blocks and N − 1 gaps of w give 2·N·w = B.
        if (formWidth(row, in.B, 2)) {
            row.space = row.width;
            row.wall = row.width / 2;
        }
        break;
    case AppurtenanceType::Saf:
        countRow(row, in.B, 1.5 * row.height);
        if (formWidth(row, in.B, 2))
            row.space = row.width;
        row.wall = 3 * row.height / 8; // the partial block at the second wall
        break;
    }
    return row;
}

ElementRow baffleBlocks(AppurtenanceType type, const AppurtenanceInputs& in, const MinBlockHeight& minimum)
{
    ElementRow row;
    // For F1 = 8 and y1 = 0.5 the "USBR - II" baffle height is (1.344 + 0.58)·0.5 ≈ 0.962 before
    // the minimum.
    row.height = minimum.raise(type == AppurtenanceType::UsbrII ? (0.168 * in.F1 + 0.58) * in.y1 : in.y1);
    countRow(row, in.B, 1.5 * row.height);
    if (formWidth(row, in.B, 2)) {
        row.space = row.width;
        if (type == AppurtenanceType::UsbrII)
            row.wall = row.width / 2;
    }
    // SAF's wall distance is set whatever the count, unlike the "USBR - II" one, formed only with
    // the width.
    if (type == AppurtenanceType::Saf)
        row.wall = 3 * row.height / 8;
    return row;
}

ElementRow dentates(const AppurtenanceInputs& in, const MinBlockHeight& minimum)
{
    ElementRow row;
    row.height = minimum.raise(0.2 * in.y2);
    countRow(row, in.B, (0.3 * row.height) / 0.2);
    // With no dentate the width B / (2·0 - 1) would be -B: there is nothing to size.
    if (row.count != 0) {
        // N dentates and N − 1 gaps of one width span B, so the last dentate ends at (2N − 1)·w =
        // B.
        row.width = cdiv(in.B, 2.0 * row.count - 1);
        row.space = row.width;
        row.sized = true;
    }
    return row;
}

} // namespace

BasinAppurtenances basinAppurtenances(AppurtenanceType type, const AppurtenanceInputs& in,
                                      const MinBlockHeight& minimum)
{
    BasinAppurtenances set;
    set.type = type;
    set.chute = chuteBlocks(type, in, minimum);
    // The same length as the chute block's horizontal top in the section profile.
    set.topLength = in.Z1 * set.chute.height;
    if (set.hasBaffles()) {
        set.baffle = baffleBlocks(type, in, minimum);
        // x3 is 0.8·y2 for "USBR - II" and a third of the basin length for SAF.
        set.baffleX = type == AppurtenanceType::UsbrII ? 0.8 * in.y2 : in.LB / 3;
    }
    if (set.hasDentates())
        set.dentate = dentates(in, minimum);
    if (type == AppurtenanceType::Saf)
        set.endSill = 0.07 * in.y2;
    return set;
}

BlockRow BasinAppurtenances::blockRowOf(const ElementRow& row, BlockKind kind, double basinWidth)
{
    BlockRow r;
    r.kind = kind;
    r.height = row.height;
    r.divisor = row.divisor;
    r.basinWidth = basinWidth;
    r.count = row.count;
    return r;
}

std::vector<BlockRow> BasinAppurtenances::rows(double basinWidth) const
{
    // No type has both baffles and dentates, so the list holds one or two rows.
    std::vector<BlockRow> all{blockRowOf(chute, kChuteBlockKind, basinWidth)};
    if (hasBaffles())
        all.push_back(blockRowOf(baffle, kBaffleBlockKind, basinWidth));
    if (hasDentates())
        all.push_back(blockRowOf(dentate, kDentateKind, basinWidth));
    return all;
}

std::vector<AcrossSpan> chuteBlockLayout(const BasinAppurtenances& set, double B)
{
    std::vector<AcrossSpan> spans;
    const ElementRow& r = set.chute;
    if (!r.sized)
        return spans;
    checkRowElements(r.count);
    const double w = r.width;
    const double e = r.wall;
    switch (set.type) {
    case AppurtenanceType::UsbrI:
        for (int i = 1; i <= r.count; ++i) {
            // With the numbers above, the second block starts at 0.429 + 0.343 + 0.857 ≈ 1.629.
            const double lo = e + (i - 1) * (w + r.space);
            spans.push_back({lo, lo + w});
        }
        break;
    case AppurtenanceType::UsbrII:
    case AppurtenanceType::UsbrIII:
        for (int i = 1; i <= r.count; ++i)
            spans.push_back({e + 2 * (i - 1) * w, e + (2 * i - 1) * w});
        break;
    case AppurtenanceType::Saf:
        // SAF lays N − 1 full blocks between, then a half block at the first wall and one of width
        // e at the second.
        for (int i = 1; i <= r.count - 1; ++i)
            spans.push_back({e + (2 * i - 1) * w, e + 2 * i * w});
        spans.push_back({0, w / 2});
        spans.push_back({B - e, B});
        break;
    }
    return spans;
}

std::vector<AcrossSpan> baffleBlockLayout(const BasinAppurtenances& set)
{
    std::vector<AcrossSpan> spans;
    const ElementRow& r = set.baffle;
    if (!set.hasBaffles() || !r.sized)
        return spans;
    checkRowElements(r.count);
    // "USBR - II" leaves half a block width at the first wall, SAF 3·h3/8.
    const double start = set.type == AppurtenanceType::UsbrII ? r.width / 2 : r.wall;
    for (int i = 1; i <= r.count; ++i)
        spans.push_back({start + 2 * (i - 1) * r.width, start + (2 * i - 1) * r.width});
    return spans;
}

std::vector<AcrossSpan> dentateLayout(const BasinAppurtenances& set)
{
    std::vector<AcrossSpan> spans;
    const ElementRow& r = set.dentate;
    if (!set.hasDentates() || !r.sized)
        return spans;
    checkRowElements(r.count);
    for (int i = 1; i <= r.count; ++i)
        spans.push_back({2 * (i - 1) * r.width, (2 * i - 1) * r.width});
    return spans;
}

} // namespace torlena
