#include "sheets/basin_check_sheets.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_grid.h"
#include "basins/basin_type.h"
#include "app/masks.h"
#include "hydraulics/hydraulics.h"
#include "hydraulics/nappe.h"
#include "sheets/chute_profile.h"

#include <cmath>
#include <cstring>
#include <cstdio>
#include <optional>

namespace torlena {

const char* const kBasinCheckCaption = "Verificación del Funcionamiento de la Poza";
const char* const kDrownedNappeNote = "La lámina vertiente queda ahogada: el diseño está fuera del alcance del "
                                      "método y la poza no se puede verificar con él.";

const std::array<int, kBasinCheckColumns> kBasinCheckColumnWidths = {250,  950,  800,  1250, 800,
                                                                     1250, 1200, 1300, 1300, 1600};

namespace {

// Runs one step of a row; a run-time failure leaves the step without a value.
template <class Step>
auto attempt(Step step) -> std::optional<decltype(step())>
{
    try {
        return step();
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// What one row shows; a missing value leaves its cell empty.
struct RowValues {
    double Qi = 0;
    std::optional<std::string> y1Text;
    std::optional<double> M1, y2, M2, L, Epool, Edown;
    bool noJump = false;  // no sequent depth above critical: the row's cells stay empty
    bool noBasin = false; // the design has no basin to hold the jump
    std::string whyNot; // why the row's jump could not be computed, where known
    const char* whyNotMark = nullptr; // column 9 of such a row, where it says why there too
};

// Masked texts; a value too large to write leaves its cell empty.
std::string depthText(double value)
{
    return attempt([&] { return maskText(Round(value, 3), "0.000"); }).value_or("");
}

std::string levelText(double value)
{
    return attempt([&] { return maskText(Round(value, 3), "0.0000"); }).value_or("");
}

// The decimals a chute row shows its toe depth with: the sheet's three, or, for a depth
// that three would show as 0, as many as keep three significant digits of it (0.000328,
// not 0).
int toeDepthDecimals(double depth)
{
    if (!(depth > 0) || Round(depth, 3) != 0)
        return 3;
    return 2 - static_cast<int>(std::floor(std::log10(depth)));
}

// A toe depth rounded to `decimals` as plain number text: its digits up to the last that
// is not 0 ("0.13", "0.000328").
std::string toeDepthText(float depth, int decimals)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(depth));
    std::string text = buf;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

void writeRow(BasinCheckCells& cells, int i, const RowValues& v)
{
    auto& row = cells[static_cast<size_t>(i + 2)];
    row[1] = depthText(v.Qi);
    if (v.y1Text)
        row[2] = *v.y1Text;
    if (v.M1)
        row[3] = levelText(*v.M1);
    if (v.y2)
        row[4] = depthText(*v.y2);
    if (v.M2)
        row[5] = levelText(*v.M2);
    if (v.L)
        row[6] = levelText(*v.L);
    if (v.Epool)
        row[7] = levelText(*v.Epool);
    if (v.Edown)
        row[8] = levelText(*v.Edown);
    if (v.noJump)
        row[9] = kNoJumpMark;
    else if (v.noBasin)
        row[9] = kNoBasinMark;
    else if (v.whyNotMark)
        row[9] = v.whyNotMark;
    else if (v.Epool && v.Edown)
        row[9] = *v.Edown > *v.Epool ? "OK" : "--"; // equal levels do not pass
}

double rowDischarge(float discharge, int i)
{
    return (11 - i) * static_cast<double>(discharge) / 10;
}

// Energy level of the downstream canal at normal depth.
double downstreamEnergy(const DownstreamCanalState& downstream, const ProfileState& profile, double Qi)
{
    const double yd = SolveNormalDepth(Qi, downstream.BottomWidth, downstream.SideSlope, downstream.ManningN,
                                       downstream.BedSlope);
    const double Vd = cdiv(Qi, sectionArea(downstream.BottomWidth, downstream.SideSlope, yd));
    return finite(profile.OutletElevation + yd + velocityHead(Vd));
}

// The chute and inclined-drop rows after the toe depth: momenta, sequent depth, energy
// levels and jump length in a trapezoidal basin of width B and side slope Z.
struct TrapezoidalBasin {
    double B;
    double Z;
    bool momentumOverThree; // the chute's (…)/(B + T)/3 rather than (…)/(3·(B + T))
};

// The sheet's own writing of the momentum, not the relations' y²·(b/2 + z·y/3)
// (FlowSection::momentum): the two differ in the last bit for about a third of the rows,
// and the sheet's momenta have always been these.
double trapezoidalMomentum(const TrapezoidalBasin& basin, double Qi, double y)
{
    const double B = basin.B;
    const double A = sectionArea(B, basin.Z, y);
    const double T = sectionTopWidth(B, basin.Z, y);
    const double M = basin.momentumOverThree ? cdiv(A * y * (2 * B + T), B + T) / 3
                                             : cdiv(A * y * (2 * B + T), 3 * (B + T));
    return finite(cdiv(Qi * Qi, kGravity * A) + M);
}

void completeTrapezoidalRow(RowValues& v, BasinRowState& row, const BasinState& basinState,
                            const DownstreamCanalState& downstream, const ProfileState& profile,
                            const BasinDesignParameters& basinDesignParameters, const TrapezoidalBasin& basin, TrapezoidalFactor trapezoidal, std::optional<float> y1)
{
    const double Qi = v.Qi;
    if (y1) {
        row.RowJumpDepth1 = *y1;
        v.M1 = attempt([&] { return trapezoidalMomentum(basin, Qi, *y1); });
        if (const auto y2 = attempt([&] { return SolveBasinSequentDepth(Qi, *y1, basin.B, basin.Z); })) {
            if (*y2)
                v.y2 = static_cast<double>(**y2);
            else
                v.noJump = true;
        }
    }
    if (v.y2) {
        const double y2 = *v.y2;
        row.RowJumpDepth2 = static_cast<float>(y2);
        v.M2 = attempt([&] { return trapezoidalMomentum(basin, Qi, y2); });
        v.Epool = attempt([&] {
            const double V2 = cdiv(Qi, sectionArea(basin.B, basin.Z, y2));
            return finite(basinState.FloorElevation + y2 + velocityHead(V2));
        });
    }
    v.Edown = attempt([&] { return downstreamEnergy(downstream, profile, Qi); });
    // No basin, no length of its own: not one of a basin of no length.
    if (y1 && v.y2 && !v.noBasin) {
        v.L = attempt([&] {
            rowJumpLength(row, basinDesignParameters, basinState.Type.grid, Qi, basin.B, basin.Z, trapezoidal);
            return static_cast<double>(row.RowJumpLength);
        });
    }
}

// The flow of one discharge at the top of the trajectory: its depth, or why it has none.
struct ChuteEndFlow {
    std::optional<double> depth;
    std::string whyNot; // where known
};

// From the critical depth at the chute's start down its reaches, each followed by the
// design's own profile at the row's discharge; none where a reach cannot carry that
// discharge supercritical, and none without a word where a step fails.
ChuteEndFlow chuteEndFlow(const ChuteState& chute, const ProfileState& profile, double Qi)
{
    // No reach count of 1 to 3: no reach, the flow leaves at the critical depth.
    const int count = chute.ReachCount >= 1 && chute.ReachCount <= 3 ? chute.ReachCount : 0;
    const std::array<float, 3> slopes = {chute.Slope1, chute.Slope2, chute.Slope3};
    std::array<float, 4> bed = {chute.StartElevation, chute.Reach2StartElevation, chute.Reach3StartElevation, 0};
    bed[static_cast<size_t>(count)] = profile.DropStartElevation;
    ChuteEndFlow end;
    ProfilePosition position;
    size_t reach = 0;
    try {
        double y = SolveCriticalDepth(Qi, chute.BottomWidth, chute.SideSlope);
        for (; reach < static_cast<size_t>(count); ++reach)
            y = chuteReachEndDepth(Qi, position, y, chute.BottomWidth, chute.SideSlope, chute.ManningN, slopes[reach],
                                   bed[reach], bed[reach + 1]);
        end.depth = y;
    } catch (const CalcError&) {
        // no depth, and nothing known to say why
    } catch (const ChuteFlowNotSupercritical& stop) {
        end.whyNot = chuteFlowNotSupercriticalPlace(static_cast<int>(reach) + 1, stop.station);
    }
    return end;
}

// A chute or inclined-drop row before its jump: its discharge, and whether the design
// has a basin to hold the jump.
RowValues gridBasinRow(Structure structure, float discharge, const BasinState& basin, int i)
{
    RowValues v;
    v.Qi = rowDischarge(discharge, i);
    v.noBasin = !basinChosen(structure, basin.Type);
    return v;
}

// What makes the whole design fail its check whatever its rows show: no basin, or a
// basin of a type the design window's grid calls "No Factible" for it.
BasinVerdictNotes basinNotes(Structure structure, float discharge, const JumpState& jump, const BasinState& basin,
                             const BasinDesignParameters& basinDesignParameters)
{
    BasinVerdictNotes notes;
    if (!basinChosen(structure, basin.Type))
        notes.design.push_back(kNoBasinNote);
    else if (std::optional<std::string> type =
                 chosenTypeNotFeasibleNotice(discharge, jump, basin, basinDesignParameters, structure))
        notes.design.push_back(*type);
    return notes;
}

void noteWhyNot(BasinVerdictNotes& notes, int i, const RowValues& v)
{
    if (!v.whyNot.empty())
        notes.rowReasons[static_cast<size_t>(i - 1)] = v.whyNot;
}

} // namespace

BasinCheckCells basinCheckHeader(Structure structure)
{
    BasinCheckCells cells{};
    // The vertical drop's pool is measured whole; a grid basin by its jump.
    const char* lengthLine = "DE RESALTO";
    switch (structureDescription(structure).basin) {
    case BasinKind::Pool: lengthLine = "DE POZA"; break;
    case BasinKind::TypeGrid: break;
    }
    const std::array<std::array<const char*, 3>, kBasinCheckColumns> header = {{
        {"", "N°", ""},
        {"", "CAUDAL", "(M3/S)"},
        {"TIRANTE", "Y1", "(M)"},
        {"MOMEMTUM", "1", "Newton/þ(agua)"},
        {"TIRANTE", "Y2", "(M)"},
        {"MOMEMTUM", "2", "Newton/þ(agua)"},
        {"LONGITUD", lengthLine, "(M)"},
        {"NIVEL ENERGIA", "EN POZA", "(M)"},
        {"NIVEL ENERGIA", "AGUAS ABAJO", "(M)"},
        {"FUNCIONAMIENTO", "DE LA POZA", ""},
    }};
    for (size_t column = 0; column < header.size(); ++column)
        for (size_t row = 0; row < 3; ++row)
            cells[row][column] = header[column][row];
    for (int i = 1; i <= 10; ++i)
        cells[static_cast<size_t>(i + 2)][0] = std::to_string(i);
    return cells;
}

BasinCheckSheet chuteBasinCheck(const DesignState& s, const BasinDesignParameters& basinDesignParameters, Messages& messages)
{
    BasinCheckSheet sheet;
    sheet.cells = basinCheckHeader(Structure::Chute);
    BasinRowState row;

    std::array<ChuteEndFlow, 11> ends;
    for (int i = 1; i <= 10; ++i)
        ends[static_cast<size_t>(i)] = chuteEndFlow(s.chute, s.profile, rowDischarge(s.Discharge, i));

    const TrapezoidalBasin basin{s.basin.ChuteWidth, s.basin.ChuteSideSlope, true};
    BasinVerdictNotes notes = basinNotes(Structure::Chute, s.Discharge, s.jump, s.basin, basinDesignParameters);
    for (int i = 1; i <= 10; ++i) {
        RowValues v = gridBasinRow(Structure::Chute, s.Discharge, s.basin, i);
        std::optional<float> y1;
        const ChuteEndFlow& end = ends[static_cast<size_t>(i)];
        if (const auto& y0 = end.depth) {
            const auto toe = attempt([&] {
                return SolveToeDepth(messages, v.Qi, *y0, s.chute.BottomWidth, s.chute.SideSlope, basin.B, basin.Z,
                                     s.profile.DropStartElevation, s.basin.FloorElevation);
            });
            if (toe && *toe) {
                // The jump is that of the toe found, whatever the decimals it is shown
                // with: rounded, a toe of 1.3 mm would enter the jump as 1 mm.
                y1 = **toe;
                const int decimals = toeDepthDecimals(**toe);
                if (const auto shown = attempt([&] { return single(Round(**toe, decimals)); }))
                    v.y1Text = toeDepthText(*shown, decimals);
            } else if (toe)
                v.whyNot = kNoToeDepthReason;
        } else if (!end.whyNot.empty()) {
            v.whyNot = end.whyNot;
        }
        // The row says why in its mark as well as in the verdict.
        if (!v.whyNot.empty())
            v.whyNotMark = kSubcriticalMark;
        completeTrapezoidalRow(v, row, s.basin, s.downstream, s.profile, basinDesignParameters, basin,
                               TrapezoidalFactor::ParameterBox, y1);
        writeRow(sheet.cells, i, v);
        noteWhyNot(notes, i, v);
    }
    sheet.verdict = WriteBasinVerdict(sheet.cells, kJumpSubmergenceAdvice, notes);
    return sheet;
}

BasinCheckSheet inclinedDropBasinCheck(const DesignState& s, const BasinDesignParameters& basinDesignParameters, Messages& messages)
{
    BasinCheckSheet sheet;
    sheet.cells = basinCheckHeader(Structure::InclinedDrop);
    BasinRowState row;

    const TrapezoidalBasin basin{s.basin.Width, s.basin.SideSlope, false};
    BasinVerdictNotes notes = basinNotes(Structure::InclinedDrop, s.Discharge, s.jump, s.basin, basinDesignParameters);
    for (int i = 1; i <= 10; ++i) {
        RowValues v = gridBasinRow(Structure::InclinedDrop, s.Discharge, s.basin, i);
        const double Qi = v.Qi;
        // Entry depth: normal depth at the control width when the upstream flow of
        // this discharge is supercritical, the critical depth there otherwise.
        const auto y0 = attempt([&] {
            const double b = s.upstream.BottomWidth;
            const double z = s.upstream.SideSlope;
            const double yn = SolveNormalDepth(Qi, b, z, s.upstream.ManningN, s.upstream.BedSlope);
            const double F = FlowSection{Qi, b, z}.froude(yn);
            if (F > 1)
                return static_cast<double>(
                    SolveNormalDepth(Qi, s.control.Width, s.upstream.SideSlope, s.upstream.ManningN, s.upstream.BedSlope));
            return static_cast<double>(SolveCriticalDepth(Qi, s.control.Width, s.basin.SideSlope));
        });
        std::optional<float> y1;
        if (y0) {
            // The calculation has already raised profile.DropStartElevation to the control-section
            // floor, so it is the head's reference as it is.
            const auto toe = attempt([&] {
                return SolveToeDepth(messages, Qi, *y0, s.control.Width, s.basin.SideSlope, basin.B, basin.Z,
                                     s.profile.DropStartElevation, s.basin.FloorElevation);
            });
            if (toe && *toe)
                y1 = **toe;
            else if (toe)
                v.whyNot = kNoToeDepthReason;
        }
        if (y1)
            v.y1Text = depthText(*y1);
        completeTrapezoidalRow(v, row, s.basin, s.downstream, s.profile, basinDesignParameters, basin,
                               TrapezoidalFactor::SideSlopePolynomial, y1);
        writeRow(sheet.cells, i, v);
        noteWhyNot(notes, i, v);
    }
    sheet.verdict = WriteBasinVerdict(sheet.cells, kJumpSubmergenceAdvice, notes);
    return sheet;
}

VerticalCheckDownstream verticalCheckDownstream(float discharge, const DownstreamCanalState& downstream)
{
    VerticalCheckDownstream d;
    for (int i = 1; i <= 10; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        const double Qi = rowDischarge(discharge, i);
        d.depth[k] = attempt([&] {
            return static_cast<double>(SolveNormalDepth(Qi, downstream.BottomWidth, downstream.SideSlope,
                                                        downstream.ManningN, downstream.BedSlope));
        });
        if (d.depth[k])
            d.head[k] = attempt([&] {
                const double yd = *d.depth[k];
                return FlowSection{Qi, downstream.BottomWidth, downstream.SideSlope}.velocityHead(yd);
            });
    }
    return d;
}

VerticalDropCheckRows::VerticalDropCheckRows(const DesignState& s)
    : VerticalDropCheckRows(s, verticalCheckDownstream(s.Discharge, s.downstream))
{
}

VerticalDropCheckRows::VerticalDropCheckRows(const DesignState& s, const VerticalCheckDownstream& downstream)
    : design_{s.basin.Type.pool,   s.Discharge,                  s.basin.Width,             s.verticalDrop.LateralContraction,
              s.basin.LengthFactor,  s.profile.DropStartElevation, s.profile.OutletElevation, s.upstream.BottomWidth,
              s.upstream.SideSlope,  s.upstream.ManningN,          s.upstream.BedSlope}
{
    const double B = s.basin.Width;
    for (int i = 1; i <= 10; ++i) {
        VerticalCheckRow& r = rows_[static_cast<size_t>(i - 1)];
        r.Qi = rowDischarge(s.Discharge, i);
        const double Qi = r.Qi;
        r.downstreamDepth = downstream.depth[static_cast<size_t>(i - 1)];
        r.downstreamHead = downstream.head[static_cast<size_t>(i - 1)];
        // The nappe leaves the crest with the unit discharge of the drop width; its jump
        // relations are written for it, and so is the test of whether a jump forms.
        r.nappeCriticalDepth = attempt([&] { return rectangularCriticalDepth(cdiv(Qi, B)); });
    }
    switch (design_.basin) {
    case PoolBasin::Plain: depthsReady_.fill(true); break;
    case PoolBasin::FloorBlocks: break;
    }
}

const VerticalCheckRow& VerticalDropCheckRows::rowWorkedOut(int i) const
{
    VerticalCheckRow& r = rows_.at(static_cast<size_t>(i - 1));
    // Every row still pending is worked out with it: their critical depths are solved side
    // by side, each filling the others' waits.
    std::array<double, 10> Q{};
    std::array<int, 10> pending{};
    std::size_t count = 0;
    for (int k = 1; k <= 10; ++k)
        if (blockDepthsPending(k)) {
            Q[count] = rows_[static_cast<size_t>(k - 1)].Qi;
            pending[count++] = k;
        }
    std::array<std::optional<float>, 10> depths;
    SolveCriticalDepths(Q.data(), count, design_.basinWidth, 0, depths.data());
    for (std::size_t k = 0; k < count; ++k)
        workOutBlockDepths(pending[k], depths[k] ? std::optional<double>(*depths[k]) : std::nullopt);
    return r;
}

void VerticalDropCheckRows::setDesignCriticalDepth(double depth)
{
    if (blockDepthsPending(1))
        workOutBlockDepths(1, depth);
}

VerticalDropCheckRows VerticalDropCheckRows::withAllRowsWorkedOut() const
{
    VerticalDropCheckRows copy = *this;
    for (int i = 1; i <= 10; ++i)
        copy.row(i);
    copy.lastFailed_ = 1;
    return copy;
}

VerticalDropCheckRows VerticalDropCheckRows::atElevations(float dropStart, float outlet) const
{
    VerticalDropCheckRows copy = *this;
    copy.setElevations(dropStart, outlet);
    copy.lastFailed_ = 1;
    return copy;
}

void VerticalDropCheckRows::workOutBlockDepths(int i, std::optional<double> criticalDepth) const
{
    depthsReady_[static_cast<size_t>(i - 1)] = true;
    VerticalCheckRow& r = rows_[static_cast<size_t>(i - 1)];
    // Floor blocks and end sill: y2 from the critical depth at the drop width, y1 its
    // conjugate in the basin of width W.
    const double Qi = r.Qi;
    const double B = design_.basinWidth;
    const double W = B + 2 * static_cast<double>(design_.lateralContraction);
    r.criticalDepth = criticalDepth;
    if (r.criticalDepth)
        r.y2 = attempt([&] { return single(floorBlockSequentDepth(*r.criticalDepth)); });
    if (r.y2) {
        const double d2 = *r.y2;
        r.y1 = attempt([&] { return single(rectangularConjugateDepth(cdiv(Qi, W), d2)); });
        r.jumpEndHead = attempt([&] { return velocityHead(cdiv(Qi, W * d2)); });
    }
}

void VerticalDropCheckRows::setElevations(float dropStart, float outlet)
{
    design_.dropStart = dropStart;
    design_.outlet = outlet;
}

namespace {

// The downstream canal's energy at the row's discharge, over the outlet bed.
std::optional<double> downstreamEnergy(const VerticalDropCheckRows::Design& d, const VerticalCheckRow& r)
{
    if (!r.downstreamDepth || !r.downstreamHead)
        return std::nullopt;
    return attempt([&] { return finite(d.outlet + *r.downstreamDepth + *r.downstreamHead); });
}

// The free nappe's toe and sequent depths of a row for the fall dZ, as the row keeps them.
struct NappeDepths {
    float y1, y2;
};
NappeDepths nappeDepthsAt(const VerticalDropCheckRows::Design& d, const VerticalCheckRow& r, double dZ)
{
    const double D = dropNumber(cdiv(r.Qi, d.basinWidth), dZ);
    return {single(nappeToeDepth(dZ, D)), single(nappeSequentDepth(dZ, D))};
}

// What judges a row of the vertical drop's check on a floor: its jump's two depths, whether
// a jump forms, and the energies at the jump's end and in the downstream canal. Empty where
// a step fails.
struct RowJudgement {
    std::optional<float> y1, y2;
    bool noJump = false; // no toe below and sequent depth above the nappe's critical depth
    std::optional<double> Epool, Edown;
    // The row reads "OK": equal levels do not pass.
    bool passes() const { return !noJump && Epool && Edown && *Edown > *Epool; }
};

// The fall from the crest to the floor.
double fallTo(const VerticalDropCheckRows::Design& d, float floor)
{
    return static_cast<double>(d.dropStart) - floor;
}

// Width between the basin walls, the lateral contraction widening each side.
double wallWidth(const VerticalDropCheckRows::Design& d)
{
    return d.basinWidth + 2 * static_cast<double>(d.lateralContraction);
}

RowJudgement judgeRow(const VerticalDropCheckRows& rows, int i, float floor)
{
    const VerticalCheckRow& r = rows.row(i);
    const VerticalDropCheckRows::Design& d = rows.design();
    const double Qi = r.Qi;
    const double dZ = fallTo(d, floor);
    RowJudgement j;
    switch (d.basin) {
    case PoolBasin::Plain:
        // Basin without obstacles: the drop number gives every depth and length.
        // The two powers fail alike (for a negative drop number), and so do both depths,
        // as each would taking its power alone.
        if (const auto p = attempt([&] { return rows.nappePowers(i, cdiv(Qi, d.basinWidth), dZ); })) {
            j.y1 = attempt([&] { return single(nappeToeDepthOfPower(dZ, p->toePower)); });
            j.y2 = attempt([&] { return single(nappeSequentDepthOfPower(dZ, p->sequentPower)); });
        }
        break;
    case PoolBasin::FloorBlocks:
        j.y1 = r.y1;
        j.y2 = r.y2;
        break;
    }
    // A jump needs the toe below the critical depth and the sequent depth above it.
    if (j.y1 && j.y2 && r.nappeCriticalDepth)
        j.noJump = !(*j.y1 < *r.nappeCriticalDepth && *j.y2 > *r.nappeCriticalDepth);
    if (j.y2 && !j.noJump) {
        // The floor and the sequent depth are summed as the singles they are.
        j.Epool = attempt([&] {
            const double head = r.jumpEndHead ? *r.jumpEndHead : velocityHead(cdiv(Qi, wallWidth(d) * *j.y2));
            return finite(floor + *j.y2 + head);
        });
    }
    j.Edown = downstreamEnergy(d, r);
    return j;
}

// One row of the vertical drop's sheet with the floor at `floor`: its judgement, and what
// only the sheet shows (momenta and the basin length).
RowValues verticalDropRow(const VerticalDropCheckRows& rows, int i, float floor)
{
    const VerticalDropCheckRows::Design& d = rows.design();
    const VerticalCheckRow& r = rows.row(i);
    const RowJudgement j = judgeRow(rows, i, floor);
    RowValues v;
    v.Qi = r.Qi;
    const double Qi = r.Qi;
    const double B = d.basinWidth;
    const double W = wallWidth(d);
    const double dZ = fallTo(d, floor);
    const std::optional<float> y1 = j.y1, y2 = j.y2;
    if (y1 && y2) {
        switch (d.basin) {
        case PoolBasin::Plain:
            v.L = attempt([&] {
                const double jump = basinLength(BasinLengthRule::JumpHeight, d.basinLengthFactor, *y1, *y2, 0);
                return finite(jump + freeNappe(cdiv(Qi, B), dZ).nappeLength);
            });
            break;
        case PoolBasin::FloorBlocks:
            if (r.criticalDepth) {
                const auto yn = attempt([&] {
                    return static_cast<double>(SolveNormalDepth(Qi, d.upstreamBottomWidth, d.upstreamSideSlope,
                                                                d.upstreamManningN, d.upstreamBedSlope));
                });
                if (yn)
                    v.L = attempt([&] {
                        const double c = *r.criticalDepth;
                        const BlockNappe nappe = blockNappe(c, *yn, *y2, dZ);
                        return finite(nappe.L1 + nappe.L2 + nappe.L3);
                    });
            }
            break;
        }
    }
    // Momentum in the rectangular basin of width W. A·y/2 rather than the relations'
    // y²·W/2 (FlowSection::momentum): with the contraction in W the two differ in the last
    // bit for about one row in twelve, and the sheet's momenta have always been these.
    auto momentum = [&](double y) {
        const double A = W * y;
        return finite(cdiv(Qi * Qi, kGravity * A) + A * y / 2);
    };
    if (y1) {
        v.y1Text = depthText(*y1);
        v.M1 = attempt([&] { return momentum(*y1); });
    }
    v.noJump = j.noJump;
    if (y2 && !v.noJump) {
        v.y2 = *y2;
        v.M2 = attempt([&] { return momentum(*y2); });
        v.Epool = j.Epool;
    }
    if (v.noJump)
        v.L.reset(); // a length without both depths of a jump means nothing
    v.Edown = j.Edown;
    return v;
}

} // namespace

bool VerticalDropCheckRows::passes(int i, float floorElevation) const
{
    return judgeRow(*this, i, floorElevation).passes();
}

bool VerticalDropCheckRows::failsAllAlong(int i, float higherFloor, float lowerFloor) const
{
    const VerticalCheckRow& r = row(i);
    const std::optional<double> Edown = downstreamEnergy(design_, r);
    if (!Edown)
        return true;
    switch (design_.basin) {
    case PoolBasin::FloorBlocks: return false; // the bounds below are the free nappe's
    case PoolBasin::Plain: break;
    }
    try {
        // Going down, the toe depth falls with the fall and the sequent depth rises, so
        // each is least or most at one end; widened by a float's step, as the row rounds
        // them.
        const double top = design_.dropStart;
        const NappeDepths high = nappeDepthsAt(design_, r, top - higherFloor);
        const NappeDepths low = nappeDepthsAt(design_, r, top - lowerFloor);
        constexpr double kUp = 1 + 1e-6, kDown = 1 - 1e-6;
        // No jump anywhere: the toe stays at or above the critical depth, or the sequent
        // depth at or below it.
        if (r.nappeCriticalDepth && (low.y1 * kDown >= *r.nappeCriticalDepth || low.y2 * kUp <= *r.nappeCriticalDepth))
            return true;
        // The floor falls too, and the velocity head at the end of the jump with the
        // sequent depth: the energy there is at least that of the lowest floor, the least
        // sequent depth and the least velocity head.
        const double W = static_cast<double>(design_.basinWidth) + 2 * static_cast<double>(design_.lateralContraction);
        const double least = finite(lowerFloor + high.y2 * kDown + velocityHead(cdiv(r.Qi, W * low.y2 * kUp)));
        // Far wider than the roundings of the row's own sum.
        return least - 1e-9 * (std::fabs(least) + std::fabs(*Edown)) >= *Edown;
    } catch (const CalcError&) {
        return false;
    }
}

std::optional<int> VerticalDropCheckRows::failingRow(float floorElevation, int passing) const
{
    if (lastFailed_ != passing && !passes(lastFailed_, floorElevation))
        return lastFailed_;
    for (int i = 1; i <= 10; ++i) {
        if (i != lastFailed_ && i != passing && !passes(i, floorElevation)) {
            lastFailed_ = i;
            return i;
        }
    }
    return std::nullopt;
}

BasinCheckSheet verticalDropBasinCheck(const DesignState& s)
{
    BasinCheckSheet sheet;
    sheet.cells = basinCheckHeader(Structure::VerticalDrop);
    const VerticalDropCheckRows rows(s);
    for (int i = 1; i <= 10; ++i)
        writeRow(sheet.cells, i, verticalDropRow(rows, i, s.basin.FloorElevation));
    BasinVerdictNotes notes;
    if (s.verticalDrop.NappeDrowned)
        notes.design.push_back(kDrownedNappeNote);
    sheet.verdict = WriteBasinVerdict(sheet.cells, kPoolDepthAdvice, notes);
    return sheet;
}

BasinCheckSheet basinCheck(Structure structure, const DesignState& state, const BasinDesignParameters& basinDesignParameters,
                           Messages& messages)
{
    switch (structure) {
    case Structure::Chute: return chuteBasinCheck(state, basinDesignParameters, messages);
    case Structure::InclinedDrop: return inclinedDropBasinCheck(state, basinDesignParameters, messages);
    case Structure::VerticalDrop: break;
    }
    return verticalDropBasinCheck(state);
}

} // namespace torlena
