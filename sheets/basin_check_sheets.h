#pragma once
// The basin performance sheets of the three structures (chute, inclined drop and
// vertical drop): the table of ten discharges, Q down to Q/10, and the
// verdict, computed from the shared design state when a sheet opens.
//
// A row whose step fails (no toe depth, a zero area or width, a negative root, an
// iteration bound) leaves that step's cells and every cell computed from it empty,
// column 9 included, and the verdict names the discharge (and says why where the flow
// has no toe depth); the other rows go on. A chute or inclined drop without a basin
// type marks every row kNoBasinMark, shows no jump length and passes no check; nor
// does a vertical drop whose nappe is drowned. Every opening starts from a fresh row
// state.
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "app/structure.h"
#include "basins/basin_type.h"
#include "hydraulics/nappe.h"
#include "sheets/basin_check_routines.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace torlena {

extern const char* const kBasinCheckCaption; // "Verificación del Funcionamiento de la Poza"
// Why a vertical drop whose nappe is drowned (verticalDrop.NappeDrowned) passes no check.
extern const char* const kDrownedNappeNote;

// Column widths of the sheet's table in twips.
extern const std::array<int, kBasinCheckColumns> kBasinCheckColumnWidths;

struct BasinCheckSheet {
    BasinCheckCells cells; // the table, header rows included
    std::string verdict;   // the verdict, lines ending in CR LF
    const std::string& cell(int row, int column) const
    {
        return cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
    }
};

// Rows 0 to 2 (the header) and the numbers 1 to 10 of column 0; the rest empty.
BasinCheckCells basinCheckHeader(Structure structure);

// The chute: the flow followed down the chute to the top of the trajectory, then the jump
// in the basin basin.ChuteWidth / basin.ChuteSideSlope from the toe depth found, which the
// row shows to 3 decimals.
// The sheets read the flow from the canal upstream to the one downstream: the whole state.
BasinCheckSheet chuteBasinCheck(const DesignState& state, const BasinDesignParameters& basinDesignParameters, Messages& messages);
// The inclined drop: the entry depth at the control section, then the jump in the basin
// basin.Width / basin.SideSlope from the control-section floor profile.DropStartElevation.
BasinCheckSheet inclinedDropBasinCheck(const DesignState& state, const BasinDesignParameters& basinDesignParameters,
                                       Messages& messages);
// The vertical drop: the closed-form relations of the basin without obstacles (PoolBasin::Plain) or
// with floor blocks and end sill (PoolBasin::FloorBlocks) in the basin of width
// basin.Width + 2·verticalDrop.LateralContraction.
BasinCheckSheet verticalDropBasinCheck(const DesignState& state);

// What one row of the vertical drop's sheet takes from the design that does not depend on where the floor
// lies: the downstream canal's flow, the critical depth of the unit discharge the nappe
// carries (Qi/basin.Width) and, with floor blocks, the jump's two depths. Empty where the
// row's step fails.
struct VerticalCheckRow {
    double Qi = 0;
    std::optional<double> downstreamDepth; // normal depth of the downstream canal at Qi
    std::optional<double> downstreamHead;  // its velocity head
    std::optional<double> nappeCriticalDepth;
    // With floor blocks.
    std::optional<double> criticalDepth; // at the drop width, as the sequent depth takes it
    std::optional<float> y1, y2;
    std::optional<double> jumpEndHead; // velocity head at y2 in the pool
};

// The downstream canal's normal flow at each of the vertical drop sheet's ten discharges: the level every
// row's jump must stay below. It depends on the discharge and the downstream canal only.
struct VerticalCheckDownstream {
    std::array<std::optional<double>, 10> depth; // normal depth; empty where the solver fails
    std::array<std::optional<double>, 10> head;  // velocity head at it
};
VerticalCheckDownstream verticalCheckDownstream(float discharge, const DownstreamCanalState& downstream);

// The basin check sheet's ten rows of one vertical-drop design, ready to be judged on any floor: the
// design lowers its floor against them, so the floor it builds is the one its sheet passes.
class VerticalDropCheckRows {
public:
    // The rows read the discharge, both canals, the profile, the basin and the vertical drop.
    explicit VerticalDropCheckRows(const DesignState& state);
    // With the downstream flow of the same discharge and downstream canal worked out before.
    VerticalDropCheckRows(const DesignState& state, const VerticalCheckDownstream& downstream);
    // The crest and the outlet bed the rows measure from.
    void setElevations(float dropStart, float outlet);
    // Whether row i (1 to 10: the discharge (11 − i)·Q/10) reads "OK" with the floor at
    // `floorElevation`: a jump forms, its toe below and its sequent depth above the critical
    // depth of the nappe's unit discharge, and the energy at its end stays strictly below the
    // downstream canal's.
    bool passes(int i, float floorElevation) const;
    // Whether all ten do; the row that failed last is tried first.
    bool allPass(float floorElevation) const { return !failingRow(floorElevation); }
    // A row that fails with the floor at `floorElevation`, none when all ten pass; the row
    // that failed last is tried first, and row `passing` (known to pass) not at all.
    std::optional<int> failingRow(float floorElevation, int passing = 0) const;
    // The row that failed last (row 1 before any).
    int lastFailedRow() const { return lastFailed_; }
    // Whether row i surely fails with the floor anywhere from `higherFloor` down to
    // `lowerFloor`, its jump ending above the downstream canal's energy all along; false
    // where that cannot be told without trying each floor.
    bool failsAllAlong(int i, float higherFloor, float lowerFloor) const;

    // Row i; with floor blocks, its depths are worked out the first time it is asked for,
    // with those of every row still pending. Inline where nothing is pending: the floor
    // search asks for a row some ten times a basin.
    const VerticalCheckRow& row(int i) const
    {
        if (!blockDepthsPending(i))
            return rows_.at(static_cast<size_t>(i - 1));
        return rowWorkedOut(i);
    }
    // With floor blocks, row 1's depths from the critical depth of the design discharge at
    // the drop width, which the control section has solved already.
    void setDesignCriticalDepth(double depth);
    // The same rows, each row's depths worked out, for a design that differs only in its
    // crest and outlet bed: judged on other falls, they need not be solved again.
    VerticalDropCheckRows withAllRowsWorkedOut() const;
    // A copy of rows from withAllRowsWorkedOut, measuring from another crest and outlet bed.
    VerticalDropCheckRows atElevations(float dropStart, float outlet) const;

    // What the rows read of the design, the elevations as set last.
    struct Design {
        PoolBasin basin;
        float discharge, basinWidth, lateralContraction, basinLengthFactor;
        float dropStart, outlet;
        float upstreamBottomWidth, upstreamSideSlope, upstreamManningN, upstreamBedSlope;
    };
    const Design& design() const { return design_; }
    // The drop number of unit discharge q over the fall dZ and its powers, as row i of a
    // plain pool takes them. Those of row 1, the design discharge's, are kept for the basin.
    NappePowers nappePowers(int i, double q, double dZ) const
    {
        const NappePowers powers = torlena::nappePowers(dropNumberOfCube(q, fallCubed(dZ)));
        if (i == 1)
            designPowers_ = KeptPowers{q, dZ, powers};
        return powers;
    }
    // Row 1's last powers where they were taken for the same q and dZ (the same bits): the
    // basin's nappe on the floor that row was judged on last.
    std::optional<NappePowers> designPowers(double q, double dZ) const
    {
        const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        if (designPowers_ && same(designPowers_->q, q) && same(designPowers_->fall, dZ))
            return designPowers_->powers;
        return std::nullopt;
    }
    // The cube of the fall dZ that a plain pool's drop numbers take: the rows judged on
    // one floor share it, so the last is kept.
    double fallCubed(double dZ) const
    {
        // The same bits, not merely equal: −0 cubes to −0.
        if (!cubedFall_ || std::memcmp(&cubedFall_->fall, &dZ, sizeof dZ) != 0)
            cubedFall_ = CubedFall{dZ, torlena::fallCubed(dZ)};
        return cubedFall_->cube;
    }

private:
    // Whether row i's floor-block depths are still to be worked out (a plain pool has none).
    bool blockDepthsPending(int i) const { return !depthsReady_.at(static_cast<size_t>(i - 1)); }
    // Row i with its depths and those of every row still pending worked out.
    const VerticalCheckRow& rowWorkedOut(int i) const;
    // Row i's floor-block depths from the critical depth at the drop width.
    void workOutBlockDepths(int i, std::optional<double> criticalDepth) const;

    Design design_;
    // Worked out when first asked for: row 1 may take the design's own critical depth.
    mutable std::array<VerticalCheckRow, 10> rows_;
    // Whether each row's depths are worked out: a plain pool's from the start, the nappe's
    // relations giving them at each floor; a floor-block pool's once its block depths are.
    mutable std::array<bool, 10> depthsReady_{};
    mutable int lastFailed_ = 1;
    struct CubedFall {
        double fall, cube;
    };
    mutable std::optional<CubedFall> cubedFall_;
    struct KeptPowers {
        double q, fall;
        NappePowers powers;
    };
    mutable std::optional<KeptPowers> designPowers_;
};

// The sheet of a structure.
BasinCheckSheet basinCheck(Structure structure, const DesignState& state, const BasinDesignParameters& basinDesignParameters,
                           Messages& messages);

} // namespace torlena
