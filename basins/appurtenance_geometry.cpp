/*
 * Turns an evaluated appurtenance set into shapes and text for the drawings and the export.
 * appurtenanceInputs reads the rules' inputs from the design state, chosenBasinAppurtenances
 * evaluates the set of the chosen basin type, and appurtenanceGeometry places the drawn rows'
 * profiles and footprints by a BasinPlacement. appurtenancePolylines flattens those shapes into
 * the export's vertex lists. rowsWithLeastWidths and basinBlocksNotDrawn explain the rows left
 * out, searching for each row without room the least basin width at which a rerun design holds one
 * block.
 */
#include "basins/appurtenance_geometry.h"

#include "app/checked.h"

#include <cmath>

namespace torlena {

namespace {

// The profile of a baffle block or dentate whose upstream face stands at `a` along the
// basin: vertical face, crest 0.2·h, back at one to one down to 1.2·h.
std::vector<WorldPoint> slopedBackProfile(double xb, double eb, double a, double h)
{
    // For xb = 0, eb = 0, a = 2 and h = 1 the vertices are (2,0), (2,1), (2.2,1), (3.2,0) and back
    // to (2,0).
    return {{xb + a, eb}, {xb + a, eb + h}, {xb + a + 0.2 * h, eb + h}, {xb + a + 1.2 * h, eb}, {xb + a, eb}};
}

// Spans are measured from the first side wall, so each is shifted by y0 into plan coordinates.
void addFootprints(std::vector<Footprint>& out, double xa, double xb, double y0,
                   const std::vector<AcrossSpan>& spans)
{
    for (const AcrossSpan& s : spans)
        out.push_back({xa, xb, y0 + s.from, y0 + s.to});
}

} // namespace

AppurtenanceGeometry appurtenanceGeometry(const BasinAppurtenances& set, const AppurtenanceInputs& in,
                                          const BasinPlacement& at)
{
    AppurtenanceGeometry g;
    const double xb = at.basinStartX;
    const double eb = at.floorElevation;
    // The first side wall: with the axis at 10 and B = 4 it lies at 8, so a span from 0.5 to 1.0
    // covers 8.5 to 9.0.
    const double y0 = at.planAxisY - in.B / 2;
    const double h1 = set.chute.height;

    // A row that is not drawn (no room for one element, or too many) leaves out its
    // profile with its footprints.
    const bool chute = set.chuteRowDrawn();
    const bool baffles = set.baffleRowDrawn();
    const bool dentates = set.dentateRowDrawn();
    // The chute block sits on the entry ramp upstream of the basin start, its top Z1·h1 long; with
    // Z1 = 2 and h1 = 0.5 it runs from xb − 1 to xb.
    if (chute)
        g.profiles.push_back({{xb, eb}, {xb, eb + h1}, {xb - in.Z1 * h1, eb + h1}, {xb, eb}});
    if (baffles)
        g.profiles.push_back(slopedBackProfile(xb, eb, set.baffleX, set.baffle.height));
    if (dentates)
        g.profiles.push_back(slopedBackProfile(xb, eb, in.LB, set.dentate.height));

    if (chute)
        addFootprints(g.footprints, xb - in.Z1 * h1, xb, y0, chuteBlockLayout(set, in.B));
    if (baffles)
        addFootprints(g.footprints, xb + set.baffleX, xb + set.baffleX + 1.2 * set.baffle.height, y0,
                      baffleBlockLayout(set));
    if (dentates)
        addFootprints(g.footprints, xb + in.LB, xb + in.LB + 1.2 * set.dentate.height, y0, dentateLayout(set));
    return g;
}

AppurtenanceInputs appurtenanceInputs(const ProfileState& profile, const JumpState& jump, const BasinState& basin,
                                      Structure structure)
{
    AppurtenanceInputs in;
    in.y1 = jump.Depth1;
    in.y2 = jump.Depth2;
    in.F1 = jump.Froude1;
    // The member pointer picks ChuteWidth for a chute and Width for the other structures.
    in.B = basin.*structureDescription(structure).basinWidth;
    in.LB = basin.Length;
    in.Z1 = profile.EntryRampSlope;
    return in;
}

std::optional<BasinAppurtenances> chosenBasinAppurtenances(const ProfileState& profile, const JumpState& jump,
                                                           const BasinState& basin,
                                                           const BasinDesignParameters& basinDesignParameters,
                                                           Structure structure)
{
    const std::optional<AppurtenanceType> type = basinBlocksOf(structure, basin.Type).appurtenances;
    if (!type)
        return std::nullopt;
    return basinAppurtenances(*type, appurtenanceInputs(profile, jump, basin, structure),
                              MinBlockHeight(basinDesignParameters));
}

bool basinAppurtenanceGeometry(const ProfileState& profile, const JumpState& jump, const BasinState& basin,
                               const BasinDesignParameters& basinDesignParameters, Structure structure,
                               const BasinPlacement& at, AppurtenanceGeometry& geometry)
{
    const std::optional<BasinAppurtenances> set =
        chosenBasinAppurtenances(profile, jump, basin, basinDesignParameters, structure);
    if (!set)
        return false;
    geometry = appurtenanceGeometry(*set, appurtenanceInputs(profile, jump, basin, structure), at);
    return true;
}

std::vector<BlockRow> rowsWithLeastWidths(const BasinAppurtenances& set, const AppurtenanceInputs& in,
                                          const MinBlockHeight& minimum, const DesignState& state,
                                          const DesignAtBasinWidth& redesign)
{
    std::vector<BlockRow> rows = set.rows(in.B);
    // Without a rerun no least width is sought for any row.
    if (!redesign)
        return rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].drawn() != RowDrawn::NoRoom)
            continue;
        // The width typed in its box, the design run with it, and the row sized from the
        // jump that design leaves.
        const auto holds = [&](long long millimetres) {
            const double width = millimetres / 1000.0;
            try {
                const std::optional<DesignState> there = redesign(state, width);
                if (!there)
                    return false;
                // The structure only selects which width field is read, and the next line replaces
                // that width with the one tried.
                AppurtenanceInputs at = appurtenanceInputs(there->profile, there->jump, there->basin, Structure::InclinedDrop);
                at.B = single(width);
                // Index i names the same kind of row at every width, since the list of rows
                // depends only on the type.
                return basinAppurtenances(set.type, at, minimum).rows(at.B)[i].count >= 1;
            } catch (const CalcError&) {
                // A width at which the design or the sizing throws counts as not holding one
                // block.
                return false;
            }
        };
        // Marked before the search, so the row records that a width was sought even when none is
        // found.
        rows[i].leastWidthSought = true;
        // The search starts from the current width in whole millimetres: B = 2.3456 gives 2345.
        const auto least = leastMillimetresThatHold(static_cast<long long>(std::floor(in.B * 1000)), holds);
        if (least)
            rows[i].leastWidth = *least / 1000.0;
    }
    return rows;
}

std::string basinBlocksNotDrawn(const DesignState& state, const BasinDesignParameters& basinDesignParameters,
                                Structure structure, const DesignAtBasinWidth& redesign, char between)
{
    const std::optional<BasinAppurtenances> set =
        chosenBasinAppurtenances(state.profile, state.jump, state.basin, basinDesignParameters, structure);
    if (!set)
        return {};
    const AppurtenanceInputs in = appurtenanceInputs(state.profile, state.jump, state.basin, structure);
    return rowsNotDrawnText(rowsWithLeastWidths(*set, in,
                                                MinBlockHeight(basinDesignParameters), state, redesign),
                            between);
}

std::vector<VertexList> appurtenancePolylines(const AppurtenanceGeometry& geometry)
{
    std::vector<VertexList> lists;
    for (const auto& profile : geometry.profiles) {
        VertexList v;
        for (const WorldPoint& p : profile)
            v.insert(v.end(), {p.x, p.y, 0.0});
        lists.push_back(std::move(v));
    }
    for (const Footprint& f : geometry.footprints)
        lists.push_back({f.xa, f.yLo, 0, f.xa, f.yHi, 0, f.xb, f.yHi, 0, f.xb, f.yLo, 0, f.xa, f.yLo, 0});
    return lists;
}

} // namespace torlena
