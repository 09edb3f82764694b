#include "design/frame/wall_notices.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "app/parameters.h"
#include "app/masks.h"
#include "design/frame/basin_jump_solver.h"
#include "drawing/drops/inclined_drop_lines.h"
#include "drawing/drops/inclined_drop_water.h"
#include "hydraulics/air_entrained_depth.h"
#include "hydraulics/bracket.h"
#include "hydraulics/chute_width.h"
#include "hydraulics/hydraulics.h"
#include "sheets/profile_table.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace torlena {

const char* const kFreeboardWindowCaption = "Bordo Libre - Transición- Tanque Amortiguador";

namespace {

// The drawn chute wall changes from the canal's height to the chute's over this length.
constexpr double kTaperLength = 5;

// A box value the remedies search, in steps of this many metres (a centimetre), up to a
// million metres, the largest value a box takes.
constexpr double kStep = 0.01;
constexpr long long kMostSteps = 100000000;

// A length or height as the notices write it: to `decimals` decimals (three, or those of
// the figures beside it), never 0 for a real excess.
std::string metres(double x, int decimals = 3)
{
    const double r = Round(x, decimals);
    return numText(r > 0 || x <= 0 ? r : typedDecimal(1, decimals)) + " m";
}

// What typing `steps` centimetres into a box gives the calculation.
double typed(long long steps)
{
    return typedDecimal(steps, 2);
}

// The least number of centimetres, from `from` on, with which `holds` (a condition that
// once true stays true for every larger value) is true; nothing when no value up to a
// million metres holds. A failure to calculate with a value counts as not holding.
std::optional<long long> leastSteps(long long from, const std::function<bool(double)>& holds)
{
    const auto ok = [&](long long steps) {
        try {
            return holds(typed(steps));
        } catch (const CalcError&) {
            return false;
        }
    };
    const long long start = std::max(from, 0LL);
    return leastStepThatHolds(ok, start, kMostSteps, start);
}

// The least whole number of centimetres not below `value`.
long long stepsFrom(double value)
{
    long long steps = std::llround(value / kStep);
    if (typed(steps) < value)
        ++steps;
    return steps;
}

std::string stepsText(long long steps)
{
    return numText(Round(steps * kStep, 2)) + " m";
}

std::string freeboardBox(const char* caption)
{
    return "el Bordo libre \"" + std::string(caption) + "\" de la ventana \"" + kFreeboardWindowCaption + "\"";
}

// "Aumente el Bordo libre … a por lo menos …", or nothing when no freeboard holds.
std::string raiseFreeboard(const char* caption, const std::optional<long long>& steps)
{
    if (!steps)
        return "";
    return " Aumente " + freeboardBox(caption) + " a por lo menos " + stepsText(*steps) + ".";
}

// The worst excess of a depth over the wall along the chute.
struct Excess {
    double over = 0;    // metres above the wall; 0 when nowhere
    double depth = 0;
    double station = 0; // from the chute start
    int row = 0;        // of chute.Profile; 0 for the end of the chute

    void take(double d, double x, int r, double wall)
    {
        if (d - wall > over)
            *this = {d - wall, d, x, r};
    }
};

// A station of the chute as the profile table writes it.
std::string tableStation(const ProfileState& profile, double x)
{
    return maskText(Round(single(double(profile.StartStation) + x), 2), "0+000.00");
}

// Where a point of the chute lies, by its station; a point that is no row of the profile
// table is placed between the two rows around it.
std::string chutePlace(const ChuteState& chute, const ProfileState& profile, const Excess& e)
{
    std::string place = "a " + numText(Round(e.station, 2)) + " m del inicio de la rápida (progresiva " +
                        tableStation(profile, e.station);
    const Table1<float>& p = chute.Profile;
    const std::vector<int> rows = profileSampleIndexes(p.rows());
    if (e.row > 0 && !std::binary_search(rows.begin(), rows.end(), e.row)) {
        const auto next = std::upper_bound(rows.begin(), rows.end(), e.row);
        const double before = next == rows.begin() ? 0.0 : double(p(*std::prev(next), 1));
        const double after = next == rows.end() ? double(profile.StructureLength) : double(p(*next, 1));
        place += ", entre las filas " + tableStation(profile, before) + " y " + tableStation(profile, after) +
                 " de la tabla \"" + kProfileTableCaption + "\"";
    }
    return place + ")";
}

// The chute's wall excesses with the wall `wall`.
struct ChuteExcesses {
    Excess water, air;
    bool any() const { return water.over > 0 || air.over > 0; }
};

ChuteExcesses chuteExcesses(const ChuteState& chute, const ControlSectionState& control, const ProfileState& profile,
                            double wall)
{
    const double b = chute.BottomWidth;
    const double z = chute.SideSlope;
    ChuteExcesses e;
    const auto point = [&](double x, int row, double y, double V) {
        if (x < kTaperLength)
            return;
        e.water.take(y, x, row, wall);
        try {
            // Only an air-entrained depth that may top the wall is worked out.
            const std::optional<double> ceiling = airEntrainedDepthCeiling(y, V, b, z);
            if (ceiling && *ceiling < wall)
                return;
            e.air.take(single(airEntrainedDepth(y, V, b, z)), x, row, wall); // as the profile table stores it
        } catch (const CalcError&) {
            // A point whose Froude number cannot be formed has no air-entrained depth.
        }
    };
    const Table1<float>& p = chute.Profile;
    for (int i = 1; i <= p.rows(); ++i)
        point(p(i, 1), i, p(i, 2), p(i, 4));
    point(profile.StructureLength, 0, control.DropStartDepth, control.DropStartVelocity);
    return e;
}

} // namespace

namespace {

// The inclined drop's water from the top of the drop over the crest curve and the ramp,
// sampled once: the walls the remedies try change, the water does not.
struct RampWater : CrestRampSurface {
    double canalDepth; // the upstream canal's normal depth, which it has just before the top
    // How far the surface may bend above the line between two samples, generously: a point
    // between samples whose excess over the wall is below minus this need not be looked at.
    double slack = 0.01;

    explicit RampWater(const DesignState& s)
        : CrestRampSurface(drops::crestRampInputs(s)), canalDepth(s.upstream.NormalDepth)
    {
        // Eight times the bend a second difference shows within either stretch, at the least.
        for (size_t i = 1; i + 1 < surfaces.size(); ++i)
            if (i != kSteps)
                slack = std::max(slack, 0.01 + std::fabs(surfaces[i - 1] - 2 * surfaces[i] + surfaces[i + 1]));
    }
};

using Wall = CrestRampWalls::Wall;

// The worst point of the water above a wall: the upstream canal's normal flow just before
// the top of the drop, or a point over the crest curve and the ramp.
struct RampExcess {
    double over = 0;
    double x = 0;
    bool canal = false; // the canal's normal flow
};

// The worst point above each wall, where that wall stands.
struct RampExcesses {
    RampExcess upstream, ramp, basin;
    RampExcess& of(Wall wall)
    {
        switch (wall) {
        case Wall::Upstream: return upstream;
        case Wall::Ramp: return ramp;
        case Wall::Basin: return basin;
        }
        return basin;
    }
};

// The highest point of `excess` between a and b, about a point where the samples find
// it highest, by golden sections.
template <class Excess>
double highestBetween(double a, double b, const Excess& excess)
{
    constexpr int kSections = 40;
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = b - r * (b - a), d = a + r * (b - a);
    double ec = excess(c), ed = excess(d);
    for (int i = 0; i < kSections; ++i) {
        if (ec >= ed) {
            b = d;
            d = c;
            ed = ec;
            c = b - r * (b - a);
            ec = excess(c);
        } else {
            a = c;
            c = d;
            ec = ed;
            d = a + r * (b - a);
            ed = excess(d);
        }
    }
    return ec >= ed ? c : d;
}

RampExcesses rampExcesses(const RampWater& water, const CrestRampWalls& walls)
{
    RampExcesses worst;
    if (water.canalDepth - walls.upstream > 0)
        worst.upstream = {water.canalDepth - walls.upstream, 0, true};
    // The samples and the wall's corners, then about every sample higher than both of its
    // neighbours.
    const auto excess = [&](double x) { return water.surface(x) - walls.top(x); };
    std::vector<double> xs = water.xs;
    std::vector<double> e;
    for (size_t i = 0; i < xs.size(); ++i)
        e.push_back(water.surfaces[i] - walls.top(xs[i]));
    const auto take = [&](double x, double over) {
        RampExcess& w = worst.of(walls.standing(x));
        if (over > w.over)
            w = {over, x, false};
    };
    for (const CrestRampWalls::Corner& corner : walls.turns(0, water.flow.toe())) {
        const size_t at = std::upper_bound(xs.begin(), xs.end(), corner.x) - xs.begin();
        xs.insert(xs.begin() + at, corner.x);
        e.insert(e.begin() + at, excess(corner.x));
        // Both walls stand at a corner: the water there is judged on each, against its own
        // top, rather than on whichever the rounding of the corner's place picks.
        const double surface = water.surface(corner.x);
        for (const Wall wall : {corner.before, corner.after}) {
            RampExcess& w = worst.of(wall);
            const double over = surface - walls.topOf(wall, corner.x);
            if (over > w.over)
                w = {over, corner.x, false};
        }
    }
    for (size_t i = 0; i < xs.size(); ++i) {
        take(xs[i], e[i]);
        const bool peak = (i == 0 || e[i] >= e[i - 1]) && (i + 1 == xs.size() || e[i] >= e[i + 1]);
        if (!peak || xs.size() < 2 || !(e[i] > -water.slack))
            continue;
        const double a = xs[i == 0 ? 0 : i - 1];
        const double b = xs[i + 1 == xs.size() ? i : i + 1];
        const double x = highestBetween(a, b, excess);
        take(x, excess(x));
    }
    return worst;
}

// A figure beside the limit it is compared with, both in metres as written: three
// decimals, or more where those would write the figure onto the limit.
struct MetresApart {
    std::string figure, limit;
    int decimals;
};

MetresApart metresApart(double x, double limit)
{
    const FigureApart f = roundedApart(x, limit, 3);
    return {numText(f.value) + " m", numText(f.limit) + " m", f.decimals};
}

} // namespace

float upstreamWallHeight(double normalDepth, double freeboard)
{
    return single(round05(normalDepth + freeboard));
}

float chuteChannelWallHeight(const ControlSectionState& control, double freeboard)
{
    return single(round05(control.DropStartDepth + freeboard));
}

float rampWallHeight(const ControlSectionState& control, const JumpState& jump, double freeboard)
{
    return single(round05((static_cast<double>(control.DropStartDepth) + jump.Depth1) / 2 + freeboard));
}

float basinWallHeight(const JumpState& jump, const BasinState& basin, const DownstreamCanalState& downstream,
                      const ProfileState& profile, double freeboard, Structure structure)
{
    float wall = single(round05(jump.Depth2 + freeboard));
    const double outlet = profile.OutletElevation;
    const double floor = basin.FloorElevation;
    // The chute compares both tops as stored in single precision and rounds the raised
    // wall again; the inclined drop takes it as it is (the vertical drop sizes no basin wall
    // here).
    bool roundsRaisedWall = false;
    switch (structure) {
    case Structure::Chute: roundsRaisedWall = true; break;
    case Structure::InclinedDrop: break;
    case Structure::VerticalDrop: break;
    }
    if (roundsRaisedWall) {
        if (single(outlet + downstream.WallHeight) > single(floor + wall))
            wall = single(outlet + downstream.WallHeight - floor);
        return single(round05(wall));
    }
    const double downstreamWallTop = outlet + downstream.WallHeight;
    if (downstreamWallTop > floor + wall)
        wall = single(downstreamWallTop - floor);
    return wall;
}

namespace {

// How deep the canal's water stands at the inlet of a chute `width` wide; nothing while
// the floor gets its rise.
std::optional<double> inletDepth(float discharge, const UpstreamCanalState& upstream, double canalEnergy, double width,
                                 double chuteSideSlope)
{
    const double Q = discharge;
    const double controlEnergy = chuteControlEnergy(Q, width, chuteSideSlope);
    if (!(single(Round(canalEnergy - controlEnergy, 3)) < 0))
        return std::nullopt;
    return subcriticalDepthAtEnergy({Q, upstream.BottomWidth, upstream.SideSlope}, controlEnergy, upstream.NormalDepth);
}

} // namespace

bool chuteInletHolds(float discharge, const UpstreamCanalState& upstream, double canalEnergy, double chuteWidth,
                     double chuteSideSlope)
{
    const std::optional<double> depth = inletDepth(discharge, upstream, canalEnergy, chuteWidth, chuteSideSlope);
    return !depth || !(*depth > upstream.WallHeight);
}

std::optional<std::string> chuteInletMessage(float discharge, const UpstreamCanalState& upstream, double canalEnergy,
                                             double chuteWidth, double chuteSideSlope, double typedFreeboard,
                                             const TypedFreeboardRun& run, const TypedChuteWidthRun& widthRun)
{
    const double Q = discharge;
    const double yn = upstream.NormalDepth;
    const auto depthAt = [&](double width) { return inletDepth(discharge, upstream, canalEnergy, width, chuteSideSlope); };
    const std::optional<double> depth = depthAt(chuteWidth);
    const double wall = upstream.WallHeight;
    if (!depth || !(*depth > wall))
        return std::nullopt;

    const double missing = chuteControlEnergy(Q, chuteWidth, chuteSideSlope) - canalEnergy;
    const MetresApart rising = metresApart(*depth, wall);
    std::string text = "La sección de la rápida necesita " + metres(missing) +
                       " más de energía que la que trae el canal aguas arriba: en la entrada el agua del canal "
                       "subiría a un tirante de " +
                       rising.figure + ", " + metres(*depth - wall, rising.decimals) +
                       " sobre el borde de su muro de " + rising.limit + ".";
    const auto below = [&](double width) {
        const std::optional<double> d = depthAt(width);
        return !d || !(*d > wall);
    };
    const std::optional<long long> width = leastSteps(std::llround(std::floor(chuteWidth / kStep)), below);
    const std::optional<long long> freeboard =
        leastSteps(stepsFrom(typedFreeboard), [&](double f) { return !(*depth > upstreamWallHeight(yn, f)); });
    // The width the window suggests for the same box, the least to the millimetre that the
    // canal feeds: its water does not rise there at all.
    const std::optional<double> suggested = [&]() -> std::optional<double> {
        try {
            if (!leastFedChuteWidth(Q, canalEnergy, chuteSideSlope))
                return std::nullopt;
            const double width = suggestedChuteWidth(Q, canalEnergy, chuteSideSlope);
            return depthAt(width) ? std::nullopt : std::optional<double>(width);
        } catch (const CalcError&) {
            return std::nullopt; // no suggestion can be formed for this discharge
        }
    }();
    // A value is named once the design with it typed completes with the canal's water under
    // its wall (and, the runs see to it, tells nothing the design shown does not).
    const auto widthRuns = [&](double w) {
        if (!widthRun)
            return true;
        const std::optional<DesignState> d = widthRun(w);
        return d && chuteInletHolds(d->Discharge, d->upstream, canalEnergy, w, chuteSideSlope);
    };
    const bool freeboardNamed = freeboard && [&] {
        if (!run)
            return true;
        const std::optional<DesignState> d = run(&BasinDesignParameters::freeboardUpstream, typed(*freeboard));
        return d && chuteInletHolds(d->Discharge, d->upstream, canalEnergy, chuteWidth, chuteSideSlope);
    }();
    const std::string fedText = " Con el ancho que sugiere la ventana (Ancho canal rápida calculado(b): " +
                                (suggested ? numText(*suggested) : std::string()) +
                                " m), la sección de control no necesita más energía que la que trae el canal: su "
                                "piso queda al nivel del fondo del canal o sobre él, y el agua del canal no sube en "
                                "la entrada.";
    const std::string toSuggested = fedText + " Aumente el Ancho de base(b) del canal de la rápida a ese ancho";
    const std::string toLeast = width ? " Aumente el Ancho de base(b) del canal de la rápida a por lo menos " +
                                            stepsText(*width) + ", con el que el agua del canal queda bajo su muro"
                                      : std::string();
    // The width to type, said before the freeboard, and the suggestion said after it.
    std::string named;
    bool fedAfter = false;
    // The least width to the centimetre may lie above the suggestion, which works already:
    // then the suggestion is the width to type, and no greater one is called the least.
    if (suggested && width && !(Round(*suggested, 3) > Round(*width * kStep, 3))) {
        if (Round(*suggested, 3) == Round(*width * kStep, 3)) {
            if (widthRuns(typed(*width)))
                named = toLeast;
        } else if (widthRuns(*suggested)) {
            named = toSuggested;
        } else if (widthRuns(typed(*width))) {
            named = toLeast;
        }
    } else if (width && widthRuns(typed(*width))) {
        named = toLeast;
        fedAfter = suggested && widthRuns(*suggested);
    } else if (suggested && widthRuns(*suggested)) {
        named = toSuggested;
    }
    if (named.empty())
        return freeboardNamed ? text + raiseFreeboard("En canal aguas arriba:", freeboard) : text;
    text += named;
    text += freeboardNamed ? ", o " + freeboardBox("En canal aguas arriba:") + " a por lo menos " +
                                 stepsText(*freeboard) + "."
                           : ".";
    if (fedAfter)
        text += fedText;
    return text;
}

bool chuteWallHolds(const ChuteState& chute, const ControlSectionState& control, const ProfileState& profile)
{
    return !chuteExcesses(chute, control, profile, chute.WallHeight).any();
}

std::optional<std::string> chuteWallMessage(const ChuteState& chute, const ControlSectionState& control,
                                            const ProfileState& profile, double typedFreeboard,
                                            const TypedFreeboardRun& run)
{
    const double wall = chute.WallHeight;
    const ChuteExcesses e = chuteExcesses(chute, control, profile, wall);
    if (!e.any())
        return std::nullopt;

    // Each figure apart from the wall as written; the wall written once, with the decimals
    // the closer one takes.
    const MetresApart water = metresApart(e.water.depth, wall);
    const MetresApart air = metresApart(e.air.depth, wall);
    const int decimals = std::max(e.water.over > 0 ? water.decimals : 3, e.air.over > 0 ? air.decimals : 3);
    const std::string wallText = numText(Round(wall, decimals)) + " m";
    const auto excessText = [&](const Excess& x, const MetresApart& figure) {
        return figure.figure + " " + chutePlace(chute, profile, x) + ", " + metres(x.over, figure.decimals) + " por encima";
    };
    std::string text;
    if (e.water.over > 0) {
        text = "El agua sobrepasa el muro del canal de la rápida (" + wallText + "): un tirante de " +
               excessText(e.water, water);
        if (e.air.over > 0 && e.air.row == e.water.row)
            text += "; con ingreso de aire, " + air.figure + ", " + metres(e.air.over, air.decimals) +
                    " por encima";
        else if (e.air.over > 0)
            text += "; con ingreso de aire, " + excessText(e.air, air);
    } else {
        text = "El tirante con ingreso de aire sobrepasa el muro del canal de la rápida (" + wallText +
               "): " + excessText(e.air, air);
    }
    text += ".";
    const auto holds = [&](double f) {
        return !chuteExcesses(chute, control, profile, chuteChannelWallHeight(control, f)).any();
    };
    const std::optional<long long> least = leastSteps(stepsFrom(typedFreeboard), holds);
    if (least && run) {
        const std::optional<DesignState> d = run(&BasinDesignParameters::freeboardSlopingChannel, typed(*least));
        if (!d || !chuteWallHolds(d->chute, d->control, d->profile))
            return text;
    }
    return text + raiseFreeboard(kChuteChannelFreeboardLabel, least);
}

double exitControlledBasinDepth(float discharge, const BasinState& basin, const DownstreamCanalState& downstream,
                                const ProfileState& profile)
{
    const double Q = discharge;
    const double bd = downstream.BottomWidth;
    const double zd = downstream.SideSlope;
    const double yd = downstream.NormalDepth;
    // The outlet bed is a control where the canal below runs supercritical.
    const FlowSection canal{Q, bd, zd};
    const double exitEnergy = yd < criticalDepth(canal) ? criticalEnergy(canal) : canal.specificEnergy(yd);
    const FlowSection section{Q, basin.Width, basin.SideSlope};
    const double energy = static_cast<double>(profile.OutletElevation) - basin.FloorElevation + exitEnergy;
    const double yc = criticalDepth(section);
    if (!(energy > section.specificEnergy(yc)))
        return yc;
    return subcriticalDepthAtEnergy(section, energy, yc);
}

std::optional<std::string> basinWallMessage(float discharge, const JumpState& jump, const BasinState& basin,
                                            const DownstreamCanalState& downstream, const ProfileState& profile,
                                            Structure structure, bool exitControlled, double typedFreeboard,
                                            const TypedFreeboardRun& run)
{
    const float y2 = jump.Depth2;
    const float wall = basin.WallHeight;
    double water = 0;
    std::string text;
    if (exitControlled) {
        const double exitDepth = exitControlledBasinDepth(discharge, basin, downstream, profile);
        water = std::max<double>(y2, exitDepth);
        if (!(water > wall))
            return std::nullopt;
        const MetresApart level = metresApart(water, wall);
        const std::string over =
            ", sobrepasa su muro de " + level.limit + " en " + metres(water - wall, level.decimals) + ".";
        if (exitDepth > y2)
            text = "El agua en la poza, al nivel que fija la salida (" + level.figure + " sobre el piso), ahoga el "
                   "resalto " + metres(exitDepth - y2) + " (" + numText(Round(100 * (exitDepth - y2) / y2, 0)) +
                   " % del tirante conjugado Y2 = " + metres(y2) + ") y" + over.substr(1);
        else
            text = "El tirante conjugado en la poza, Y2 = " + level.figure + over;
    } else {
        // Compared in single precision, as the design stores its depths.
        water = single((1 + double(jump.SubmergenceFactor)) * y2);
        if (!(float(water) > wall))
            return std::nullopt;
        const MetresApart level = metresApart(water, wall);
        text = "El agua de diseño en la poza, (1 + k)·Y2 = " + level.figure + ", sobrepasa su muro de " +
               level.limit + " en " + metres(water - double(wall), level.decimals) + ".";
    }
    const auto holds = [&](double f) {
        const float raised = basinWallHeight(jump, basin, downstream, profile, f, structure);
        return exitControlled ? !(water > raised) : !(float(water) > raised);
    };
    const std::optional<long long> least = leastSteps(stepsFrom(typedFreeboard), holds);
    if (least && run) {
        const std::optional<DesignState> d = run(&BasinDesignParameters::freeboardBasin, typed(*least));
        if (!d || basinWallMessage(d->Discharge, d->jump, d->basin, d->downstream, d->profile, structure, exitControlled))
            return text;
    }
    return text + raiseFreeboard("En poza de disipación:", least);
}

std::optional<std::string> drownedJumpMessage(const DesignState& s, Structure structure, double fall)
{
    const std::optional<DrownedJump> drowned = drownedHeldJump(s.Discharge, s.jump, s.basin, s.downstream, s.profile, structure);
    if (!drowned)
        return std::nullopt;
    const double y2 = s.jump.Depth2;
    const double k = s.jump.SubmergenceFactor;
    // The tailwater beside the design's water, and its submergence beside the typed k.
    const MetresApart level = metresApart(drowned->tailwater, (1 + k) * y2);
    const FigureApart percent = roundedApart(100 * drowned->submergence, 100 * k, 0);
    std::string text = "El agua en la poza, al nivel que fija la salida, queda " + level.figure +
                       " sobre el piso (al nivel del fondo de la salida), sobre el agua de diseño (1 + k)·Y2 = " +
                       level.limit + ": ahoga el resalto " + metres(drowned->tailwater - y2) + " (" +
                       numText(percent.value) + " % del tirante conjugado Y2 = " + metres(y2) + ").";
    if (const std::optional<FreeJump> free = freeJumpOverHeldFloor(s.Discharge, s.control, s.basin, s.downstream, structure, fall))
        text += " El resalto libre se formaría a " + metres(free->level) + " sobre el piso, con F1 = " +
                numText(Round(free->froude, 2)) + ".";
    return text;
}

bool rampWallHolds(const DesignState& s, Wall wall)
{
    try {
        return !(rampExcesses(RampWater(s), CrestRampWalls(drops::crestRampWallInputs(s))).of(wall).over > 0);
    } catch (const CalcError&) {
        return true; // a drop whose crest and ramp cannot be formed carries no water over them
    }
}

std::vector<std::string> rampWallMessages(const DesignState& s, const BasinDesignParameters& typedFreeboards,
                                          const TypedFreeboardRun& run)
{
    std::optional<RampWater> water;
    RampExcesses worst;
    try {
        water.emplace(s);
        worst = rampExcesses(*water, CrestRampWalls(drops::crestRampWallInputs(s)));
    } catch (const CalcError&) {
        return {}; // a drop whose crest and ramp cannot be formed carries no water over them
    }

    const double L0 = std::min(water->flow.curveEnd(), water->flow.toe());
    const double yn = s.upstream.NormalDepth;
    struct Judged {
        Wall wall;
        const char* name;
        float height;
        const char* freeboard;
        std::string BasinDesignParameters::*box; // where that freeboard is typed
        std::function<float(double)> sized;      // the wall's height from a freeboard
    };
    const Judged walls[] = {
        {Wall::Upstream, "del canal aguas arriba", s.upstream.WallHeight, "En canal aguas arriba:",
         &BasinDesignParameters::freeboardUpstream, [&](double f) { return upstreamWallHeight(yn, f); }},
        {Wall::Ramp, "de la rampa", s.chute.WallHeight, kRampChannelFreeboardLabel,
         &BasinDesignParameters::freeboardSlopingChannel, [&](double f) { return rampWallHeight(s.control, s.jump, f); }},
        {Wall::Basin, "de la poza", s.basin.WallHeight, "En poza de disipación:", &BasinDesignParameters::freeboardBasin,
         [&](double f) { return basinWallHeight(s.jump, s.basin, s.downstream, s.profile, f, Structure::InclinedDrop); }},
    };
    std::vector<std::string> notices;
    for (const Judged& w : walls) {
        const RampExcess& e = worst.of(w.wall);
        if (!(e.over > 0))
            continue;
        const std::string distance = ", a " + metres(e.x) + " del inicio de la caída";
        const bool rampTop = std::fabs(e.x - L0) <= 1e-9 * std::max(1.0, L0);
        std::string wallText = metres(w.height);
        std::string where;
        if (e.canal) {
            const MetresApart depth = metresApart(water->canalDepth, w.height);
            wallText = depth.limit;
            where = "antes de la caída, con el tirante normal del canal (" + depth.figure + ")";
        } else {
            where = e.x <= 0     ? "al inicio de la caída"
                    : rampTop    ? "donde la curva de la cresta llega a la rampa" + distance
                    : e.x < L0   ? "en la curva de la cresta" + distance
                                 : "en la rampa" + distance;
        }
        std::string text = "El agua sobrepasa el muro " + std::string(w.name) + " (" + wallText + ") " + where +
                           ": " + metres(e.over) + " por encima del borde.";
        // This wall's least freeboard from the typed one up, the others as built, with which
        // the water stands above it nowhere it stands.
        CrestRampWallInputs trial = drops::crestRampWallInputs(s);
        const auto holds = [&](double f) {
            const float height = w.sized(f);
            switch (w.wall) {
            case Wall::Upstream: trial.upstreamWall = height; break;
            case Wall::Ramp: trial.rampWall = height; break;
            case Wall::Basin: trial.basinWall = height; break;
            }
            return !(rampExcesses(*water, CrestRampWalls(trial)).of(w.wall).over > 0);
        };
        const std::optional<long long> least = leastSteps(stepsFrom(Val(typedFreeboards.*w.box)), holds);
        if (least && w.sized(typed(*least)) > w.height) {
            const std::optional<DesignState> d = run(w.box, typed(*least));
            if (d && rampWallHolds(*d, w.wall))
                text += raiseFreeboard(w.freeboard, least);
        }
        notices.push_back(text);
    }
    return notices;
}

} // namespace torlena
