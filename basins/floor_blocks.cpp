#include "basins/floor_blocks.h"

#include "app/checked.h"

namespace torlena {

namespace {

// The section of the row: upstream face at x0, 0.4·yc long, h high on the floor.
std::vector<WorldPoint> rowSection(double x0, double length, double eb, double h)
{
    return {{x0, eb}, {x0, eb + h}, {x0 + length, eb + h}, {x0 + length, eb}, {x0, eb}};
}

// Block i spans yW + w/2 + 2(i - 1)·w to that plus w, from the lower wall yW. A row
// longer than any drawing may hold fails instead of being laid out.
std::vector<Footprint> rowBlocks(double x0, double length, double yW, double w, int n)
{
    checkDrawingElements(n);
    std::vector<Footprint> blocks;
    for (int i = 1; i <= n; ++i) {
        const double lo = yW + w / 2 + 2 * (i - 1) * w;
        blocks.push_back({x0, x0 + length, lo, lo + w});
    }
    return blocks;
}

double lowerWall(const DesignState& s, double planAxisY)
{
    return planAxisY - static_cast<double>(s.BasinWidth) / 2 - s.LateralContraction;
}

// The row as the drawing sizes it, in single precision: the block height and the count
// before it is checked, the width between the walls over the height, rounded.
float drawingBlockHeight(const DesignState& s, const Form25Parameters& form25)
{
    return MinBlockHeight(form25).raise(single(0.8 * static_cast<double>(s.ControlDepth)));
}

double drawingRowCount(const DesignState& s, float h)
{
    const float W = s.BasinWidth + 2 * s.LateralContraction;
    return roundHalfEven(single(cdiv(W, h)));
}

// The same in double precision, as the export sizes it.
double exportBlockHeight(const DesignState& s, const Form25Parameters& form25)
{
    return MinBlockHeight(form25).raise(0.8 * static_cast<double>(s.ControlDepth));
}

double exportRowWidth(const DesignState& s)
{
    return static_cast<double>(s.BasinWidth) + 2.0 * s.LateralContraction;
}

} // namespace

bool floorBlockRowHasRoom(const DesignState& s, const Form25Parameters& form25)
{
    return drawingRowCount(s, drawingBlockHeight(s, form25)) >= 1
           && roundHalfEven(cdiv(exportRowWidth(s), exportBlockHeight(s, form25))) >= 1;
}

FloorBlockShapes floorBlocksForDrawing(const DesignState& s, const Form25Parameters& form25, double planAxisY,
                                       FloorBlockValues& values)
{
    const float W = s.BasinWidth + 2 * s.LateralContraction;
    const float h = drawingBlockHeight(s, form25);
    values.FloorBlockHeight = h;
    const double n = drawingRowCount(s, h);
    if (n == 0 || n > kMaxFloorBlockCount) {
        values.FloorBlockCount = 0;
        values.FloorBlockWidth = 0;
        throw CalcError(n == 0 ? Fault::DivisionByZero : Fault::Overflow);
    }
    values.FloorBlockCount = toInt16(n);
    const float w = single(cdiv(W, 2 * values.FloorBlockCount));
    values.FloorBlockWidth = w;

    const double yc = s.ControlDepth;
    const double x0 = static_cast<double>(s.SegmentLength1) + s.SegmentLength2;
    FloorBlockShapes shapes;
    shapes.section = rowSection(x0, 0.4 * yc, s.BasinFloorElevation, h);
    shapes.blocks = rowBlocks(x0, 0.4 * yc, lowerWall(s, planAxisY), w, values.FloorBlockCount);
    return shapes;
}

std::vector<VertexList> floorBlockPolylines(const DesignState& s, const Form25Parameters& form25,
                                            double planAxisY)
{
    const double yc = s.ControlDepth;
    const double W = exportRowWidth(s);
    const double h = exportBlockHeight(s, form25);
    const int n = toInt32(cdiv(W, h));
    const double w = cdiv(W, 2.0 * n);

    const double x0 = s.StartStation + (static_cast<double>(s.SegmentLength1) + s.SegmentLength2);
    std::vector<VertexList> lists;
    VertexList section;
    for (const WorldPoint& p : rowSection(x0, 0.4 * yc, s.BasinFloorElevation, h))
        section.insert(section.end(), {p.x, p.y, 0.0});
    lists.push_back(std::move(section));
    for (const Footprint& f : rowBlocks(x0, 0.4 * yc, lowerWall(s, planAxisY), w, n))
        lists.push_back({f.xb, f.yLo, 0, f.xb, f.yHi, 0, f.xa, f.yHi, 0, f.xa, f.yLo, 0, f.xb, f.yLo, 0});
    return lists;
}

} // namespace torlena
