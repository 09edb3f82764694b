// The chute's and the inclined drop's basin jump held to an independent reference of the
// method, written here from the hydraulics in double precision: continuity, specific
// energy with the toe's velocity head counted 1.1 times and the sequent energy
// submerged by k, the momentum function of the trapezoidal basin, roots by bracket and
// bisection. Designs with a jump complete with the jump that forms on the floor that is
// built; designs without one stop with one message, and the change it names completes
// them.
#include "app/numtext.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/frame/basin_jump_solver.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "tests/support/case_names.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/no_jump_message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

namespace torlena {
namespace {

using testing::CaseName;
using testing::deepTailwaterChute;
using testing::deepTailwaterDrop;
using testing::FakeMessages;
using testing::ownCanalSupercriticalDrop;

// ------------------------------------------------------------------ the reference

namespace ref {

constexpr double g = 9.81;

// Root of f between lo and hi, where f(lo) and f(hi) have opposite signs.
double bisection(const std::function<double(double)>& f, double lo, double hi)
{
    const bool lowNegative = f(lo) < 0;
    for (int i = 0; i < 120; ++i) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi)
            break; // the two ends are neighbouring doubles
        if ((f(mid) < 0) == lowNegative)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

struct Trapezoid {
    Trapezoid(double Q_, double b_, double z_) : Q(Q_), b(b_), z(z_) {}
    double Q, b, z;
    mutable double critical = 0; // yc, once found
    // Sequent depths found, by entering depth: the scans of a settling loop ask the same
    // depths pass after pass.
    mutable std::unordered_map<double, double> sequents;
    double A(double y) const { return (b + z * y) * y; }
    double T(double y) const { return b + 2 * z * y; }
    double V(double y) const { return Q / A(y); }
    double hv(double y) const { return V(y) * V(y) / (2 * g); }
    double E(double y) const { return y + hv(y); }
    // Momentum function: Q²/(g·A) plus the hydrostatic moment A·ȳ of the trapezoid.
    double M(double y) const { return Q * Q / (g * A(y)) + b * y * y / 2 + z * y * y * y / 3; }
    double froude(double y) const { return V(y) / std::sqrt(g * A(y) / T(y)); }
    // The critical depth: least momentum, where the Froude number is 1.
    double yc() const
    {
        if (critical == 0)
            critical = bisection([&](double y) { return froude(y) - 1; }, 1e-6, 100);
        return critical;
    }
    double conjugate(double y1) const
    {
        if (!(M(yc()) < M(y1)))
            return yc(); // at the critical depth itself
        const auto known = sequents.find(y1);
        if (known != sequents.end())
            return known->second;
        return sequents[y1] = bisection([&](double y) { return M(y) - M(y1); }, yc(), 1000);
    }
};

// Manning's normal depth.
double normalDepth(const Trapezoid& s, double n, double S)
{
    return bisection(
        [&](double y) {
            const double P = s.b + 2 * y * std::sqrt(1 + s.z * s.z);
            return s.A(y) * std::pow(s.A(y) / P, 2.0 / 3) * std::sqrt(S) / n - s.Q;
        },
        1e-6, 100);
}

// The smallest depth below yc where f, negative at small depths, turns to 0 or above,
// scanned in steps of 0.5 % from yc/10⁴; none when it stays negative up to yc.
std::optional<double> firstRise(const std::function<double(double)>& f, double yc)
{
    double below = yc * 1e-4;
    if (!(f(below) < 0))
        return std::nullopt;
    for (double y = below * 1.005;; y *= 1.005) {
        const double at = std::min(y, yc * (1 - 1e-7));
        if (!(f(at) < 0))
            return bisection(f, below, at);
        if (at >= yc * (1 - 1e-7))
            return std::nullopt;
        below = at;
    }
}

// The head over the outlet bed that a downstream canal flowing `yd` deep asks of the water
// that comes to it: its own where it flows subcritical; where it runs supercritical it
// takes the discharge at its critical depth, and asks only that head.
double askedHead(const Trapezoid& canal, double yd)
{
    return canal.froude(yd) <= 1 ? canal.E(yd) : canal.E(canal.yc());
}

struct Jump {
    double y1, y2;
    double floorBelowOutlet; // 0 when the floor is held at the outlet bed
    double froude;
    bool held = false;
    double level = 0;       // the toe's height over the outlet bed where the floor is held
    double levelFroude = 0; // the Froude number of the flow arriving at that height
};

// The toe depth where y + 1.1·hv(y) equals `head`, on the supercritical side; none when
// the head cannot carry the flow supercritically.
std::optional<double> toeDepth(const Trapezoid& basin, double head)
{
    const double yc = basin.yc();
    const auto toe = [&](double y) { return y + 1.1 * basin.hv(y) - head; };
    // The toe energy is least near the critical depth; below it, it falls as y rises.
    if (!(toe(yc) < 0))
        return std::nullopt;
    const double y = bisection(toe, yc * 1e-4, yc);
    if (!(y < yc * (1 - 1e-9)))
        return std::nullopt;
    return y;
}

// The tailwater over a level `h` metres above the outlet bed: the basin's subcritical depth
// whose specific energy is the head the outlet asks less h; none where that head is below
// the basin's critical energy (no water stands there to hold a jump back).
std::optional<double> tailwaterOver(const Trapezoid& basin, double asked, double h)
{
    const double E = asked - h;
    if (!(E > basin.E(basin.yc())))
        return std::nullopt;
    return bisection([&](double y) { return basin.E(y) - E; }, basin.yc(), 1000);
}

// Whether a jump forms at the level `h` over the outlet bed by the momentum balance: the
// flow arrives there supercritical, its toe depth from topHead − h with 1.1 velocity heads,
// and the tailwater over h is no deeper than the toe's sequent depth.
bool jumpFormsAt(const Trapezoid& basin, double topHead, double asked, double h)
{
    const std::optional<double> y1 = toeDepth(basin, topHead - h);
    if (!y1)
        return false;
    const std::optional<double> tail = tailwaterOver(basin, asked, h);
    return !tail || *tail <= basin.conjugate(*y1);
}

// The lowest level from `from` up to `top` at which a jump forms (scanned in 250 steps,
// then halved); none where the tailwater is above the sequent depth at every level: drowned.
std::optional<double> jumpLevel(const Trapezoid& basin, double topHead, double asked, double from, double top)
{
    if (jumpFormsAt(basin, topHead, asked, from))
        return from;
    // Where the flow arrives at the top too slow for a toe, the scan ends at the highest
    // level it still has one (halved out), where a jump near the top holds if anywhere.
    if (top > from && toeDepth(basin, topHead - from) && !toeDepth(basin, topHead - top)) {
        double has = from, hasNot = top;
        while (hasNot - has > 1e-10)
            (toeDepth(basin, topHead - (has + hasNot) / 2) ? has : hasNot) = (has + hasNot) / 2;
        top = has;
    }
    double below = from;
    for (int i = 1; i <= 250 && top > from; ++i) {
        double above = from + (top - from) * i / 250;
        if (jumpFormsAt(basin, topHead, asked, above)) {
            while (above - below > 1e-10) {
                const double mid = (below + above) / 2;
                (jumpFormsAt(basin, topHead, asked, mid) ? above : below) = mid;
            }
            return above;
        }
        below = above;
    }
    return std::nullopt;
}

// The jump of a drop whose top energy lies `topHead` above the outlet bed (the fall
// `topLevel` plus the depth and velocity head at the top), an outlet `outletHead` over its
// own bed and asking `asked` of the flow (askedHead), with submergence k. The method's
// floor: y1 below critical where (1+k)·E(y2) − y1 − 1.1·hv(y1) = outletHead − topHead,
// y2 its conjugate, the floor where the submerged sequent energy meets the outlet's; its
// jump stands unless the momentum balance finds the jump drowned at every level from that
// floor up to the top. A floor above the outlet bed is built at the bed, and the jump is
// that of the flow arriving on the bed, where the tailwater is no deeper than the sequent
// depth at some level from the bed up to the top (`level`, the lowest); none where it is
// deeper all the way up. None also when y2 is not a centimetre above y1.
std::optional<Jump> jump(const Trapezoid& basin, double k, double topHead, double outletHead, double asked,
                         double topLevel)
{
    const double yc = basin.yc();
    const double dE = outletHead - topHead;
    const auto balance = [&](double y1) {
        return (1 + k) * basin.E(basin.conjugate(y1)) - y1 - 1.1 * basin.hv(y1) - dE;
    };
    // Scan up towards the critical depth in steps of 0.5 %: the smallest toe depth at which
    // the balance changes sign from negative (small y1) to positive.
    const std::optional<double> y1 = firstRise(balance, yc);
    std::optional<Jump> j;
    if (y1 && (1 + k) * basin.E(basin.conjugate(*y1)) - outletHead >= 0) {
        const double floor = (1 + k) * basin.E(basin.conjugate(*y1)) - outletHead;
        if (-floor < topLevel && !jumpLevel(basin, topHead, asked, -floor, topLevel))
            return std::nullopt;
        j = Jump{*y1, basin.conjugate(*y1), floor, 0};
    } else {
        const std::optional<double> level = jumpLevel(basin, topHead, asked, 0, std::max(0.0, topLevel));
        if (!level)
            return std::nullopt;
        const double toe = *toeDepth(basin, topHead);
        j = Jump{toe, basin.conjugate(toe), 0, 0, true};
        j->level = *level;
        j->levelFroude = basin.froude(*toeDepth(basin, topHead - *level));
    }
    if (!(j->y2 - j->y1 >= 0.01))
        return std::nullopt;
    j->froude = basin.froude(j->y1);
    return j;
}

// The jump that leaves the basin water at the downstream canal's level, `tailwater` deep
// over its bed: the floor y2 − tailwater below the outlet bed (at the bed where the
// tailwater is the deeper), the toe with the top's energy over that floor.
std::optional<Jump> levelJump(const Trapezoid& basin, double topHead, double tailwater)
{
    const auto short_ = [&](double y1) {
        const double floor = std::max(0.0, basin.conjugate(y1) - tailwater);
        return topHead + floor - y1 - 1.1 * basin.hv(y1);
    };
    const std::optional<double> y1 = firstRise(short_, basin.yc());
    if (!y1)
        return std::nullopt;
    const double y2 = basin.conjugate(*y1);
    return Jump{*y1, y2, std::max(0.0, y2 - tailwater), basin.froude(*y1), !(y2 > tailwater)};
}

double number(const std::string& text)
{
    return std::stod(text);
}

// The inclined drop's normal mode with a subcritical approach: the control section has
// the basin's section at critical depth, raised by the rise (3 decimals) of the canal's
// energy over it.
std::optional<Jump> inclinedDropJump(const InclinedDropBoxes& b)
{
    const double Q = number(b.discharge);
    const Trapezoid up{Q, number(b.upstreamBottomWidth), number(b.upstreamSideSlope)};
    const Trapezoid down{Q, number(b.downstreamBottomWidth), number(b.downstreamSideSlope)};
    const Trapezoid basin{Q, number(b.basinWidth), number(b.basinSideSlope)};
    const double yn = normalDepth(up, number(b.upstreamRoughness), number(b.upstreamBedSlope));
    const double control = basin.E(basin.yc());
    const double rise = std::nearbyint((up.E(yn) - control) * 1000) / 1000;
    const double yd = normalDepth(down, number(b.downstreamRoughness), number(b.downstreamBedSlope));
    const double typedFall = number(b.dropStartElevation) - number(b.outletElevation);
    // Up to the control floor, where the flow passes critical.
    return jump(basin, number(b.submergencePercent) / 100, typedFall + rise + control, down.E(yd),
                askedHead(down, yd), typedFall + rise);
}

// What the supercritical mode settles on: the outlet on the upstream grade line at the
// run of crest curve, entry ramp, basin (type 1: 5·(y2 − y1), type 2: 6.1·y2, type 3:
// 2.8·y2, type 4: 4.4·y2, type 5: 4.5·y2/F1^0.76, type 6: 6·(y2 − y1)) and exit ramp from the top, the submergence that levels the basin water
// with the downstream canal's. Where a pass's submergence gives no jump, the jump that
// levels the two waters stands in for it; the design is the method's jump with the
// settled submergence, or none.
struct Settled {
    std::optional<Jump> jump;
    double fall = 0, k = 0;
};

Settled supercriticalDesign(const InclinedDropBoxes& b, int basinType = 1)
{
    const double Q = number(b.discharge);
    const double S = number(b.upstreamBedSlope);
    const double Z1 = number(b.entryRampSlope), Z2 = number(b.exitRampSlope);
    const Trapezoid up{Q, number(b.upstreamBottomWidth), number(b.upstreamSideSlope)};
    const Trapezoid down{Q, number(b.downstreamBottomWidth), number(b.downstreamSideSlope)};
    const Trapezoid basin{Q, number(b.basinWidth), number(b.basinSideSlope)};
    const double y0 = normalDepth(up, number(b.upstreamRoughness), S);
    const double F = up.froude(y0);
    const double R = std::max(0.15, std::nearbyint(y0 / (std::exp(1.5 / (F * F)) - 1) / 0.05) * 0.05);
    const double theta = std::atan(S);
    const double root = std::sqrt(Z1 * Z1 + 1);
    const double curve = R / root - R * std::sin(theta);
    const double rampTopAboveTop = -R * std::cos(theta) + R * Z1 / root;
    const double yd = normalDepth(down, number(b.downstreamRoughness), S);
    const double outletHead = down.E(yd);
    const double asked = askedHead(down, yd);
    const double Vd = down.V(yd);
    // The jump that levels the two waters with the top `fall` above the outlet bed, the
    // submergence that does so, and the outlet it places.
    struct Pass {
        Jump j;
        double k, next;
    };
    const auto pass = [&](double fall, std::optional<Jump> j) {
        if (!j)
            j = levelJump(basin, fall + up.E(y0), yd);
        // No jump on this pass: one faded out on the bed stands in, and the outlet moves on.
        if (!j)
            j = Jump{basin.yc(), basin.yc(), 0, 1, true};
        const double length = basinType == 2   ? 6.1 * j->y2
                              : basinType == 3 ? 2.8 * j->y2
                              : basinType == 4 ? 4.4 * j->y2
                              : basinType == 5 ? 4.5 * j->y2 / std::pow(basin.froude(j->y1), 0.76)
                                               : (basinType == 6 ? 6 : 5) * (j->y2 - j->y1);
        // The outlet where the grade line S meets the run of curve, entry ramp (as high as
        // the fall itself, the floor and the ramp's top), basin and exit ramp.
        const double next =
            S * ((rampTopAboveTop + j->floorBelowOutlet) * Z1 + curve + length + j->floorBelowOutlet * Z2) /
            (1 - S * Z1);
        const double V2 = basin.V(j->y2);
        return Pass{*j, (Vd * Vd - V2 * V2) / (V2 * V2 + 2 * g * j->y2), next};
    };
    Settled s;
    s.fall = 0.5;
    s.k = number(b.submergencePercent) / 100;
    for (int n = 0; n < 400; ++n) {
        const Pass p = pass(s.fall, jump(basin, s.k, s.fall + up.E(y0), outletHead, asked, s.fall));
        // Settled when neither the fall nor the submergence its jump was solved with moves.
        const bool settled = std::fabs(p.next - s.fall) < 1e-6 && std::fabs(p.k - s.k) < 1e-7;
        s.k = p.k;
        s.fall = p.next;
        if (settled) {
            s.jump = jump(basin, s.k, s.fall + up.E(y0), outletHead, asked, s.fall);
            return s;
        }
    }
    // Passes that swing about the outlet: the fall whose pass places the outlet at that
    // very fall, by bisection between the top and a fall deep enough; none where the
    // outlet the passes place leaps across it.
    const auto beyond = [&](double fall) { return pass(fall, std::nullopt).next - fall; };
    double hi = 1;
    while (beyond(hi) > 0 && hi < 1e6)
        hi *= 2;
    const double fall = bisection(beyond, 0, hi);
    const Pass p = pass(fall, std::nullopt);
    if (!(std::fabs(p.next - fall) < 1e-3))
        return s;
    s.fall = fall;
    s.k = p.k;
    s.jump = jump(basin, s.k, s.fall + up.E(y0), outletHead, asked, s.fall);
    return s;
}

// The one-reach chute example at the end of its reach (hand calculation of its own
// test): y 0.3438022, V 7.271623; its downstream canal y 0.8403617, V 1.2931848.
std::optional<Jump> oneReachChuteJump(const ChuteBoxes& b)
{
    const double topHead =
        0.3438022 + 7.271623 * 7.271623 / (2 * g) + number(b.trajectoryStartElevation) - number(b.outletElevation);
    const double outletHead = 0.8403617 + 1.2931848 * 1.2931848 / (2 * g);
    const Trapezoid basin{number(b.discharge), number(b.basinWidth), number(b.basinSideSlope)};
    // The downstream canal (b 1.5, Z 1.5) flows subcritical: it asks its own head.
    return jump(basin, number(b.submergencePercent) / 100, topHead, outletHead, outletHead,
                number(b.trajectoryStartElevation) - number(b.outletElevation));
}

// The elevation between `inside` (a jump) and `past` (none) where the jump stops forming.
double limit(const std::function<bool(double)>& hasJump, double inside, double past)
{
    while (std::fabs(past - inside) > 1e-9) {
        const double mid = (inside + past) / 2;
        (hasJump(mid) ? inside : past) = mid;
    }
    return (inside + past) / 2;
}

} // namespace ref

// ------------------------------------------------------------------ runs of the calculations

struct DesignRun {
    bool completed = false;
    std::vector<std::string> messages;
    DesignState state;
    BasinGridContents grid;
    std::string submergencePercent, outletElevation;
    std::vector<std::string> notices;
    std::string submergenceLabel; // "k= …% ;Y2=h+Yw"
};

DesignRun runChute(const ChuteBoxes& boxes, int basinType = 1, const BasinDesignParameters& basinDesignParameters = {})
{
    DesignRun r;
    r.state.basin.Type.grid = gridBasinAtRow(basinType);
    FakeMessages messages;
    const ChuteOutcome out =
        calculateChute(boxes, basinDesignParameters, r.state, messages, ChuteShown{ControlSectionView{}, basinGridAtLoad()});
    r.completed = out.completed();
    r.messages = messages.texts();
    if (out.grid)
        r.grid = *out.grid;
    for (const std::vector<std::string>& box : messages.noticeBoxes)
        r.notices.insert(r.notices.end(), box.begin(), box.end());
    r.submergenceLabel = out.submergenceCaption.value_or("");
    return r;
}

DesignRun runInclinedDrop(const InclinedDropBoxes& boxes, bool supercriticalMode, int basinType = 1,
                          std::deque<bool> answers = {true, true})
{
    DesignRun r;
    r.state.basin.Type.grid = gridBasinAtRow(basinType);
    FakeMessages messages;
    messages.answers = std::move(answers);
    inclined::InclinedDropDisplay shown;
    shown.grid = basinGridAtLoad();
    const inclined::InclinedDropOutcome out =
        inclined::calculateInclinedDrop(boxes, BasinDesignParameters{}, supercriticalMode, r.state, messages, shown);
    r.completed = out.completed;
    r.messages = messages.texts();
    r.grid = out.display.grid;
    r.submergencePercent = out.boxes.submergencePercent;
    r.outletElevation = out.boxes.outletElevation;
    for (const std::vector<std::string>& box : messages.noticeBoxes)
        r.notices.insert(r.notices.end(), box.begin(), box.end());
    r.submergenceLabel = out.display.levelMatchingSubmergence;
    return r;
}

bool isNoJumpMessage(const std::string& text)
{
    return text.rfind(kNoJumpPrefix, 0) == 0;
}

// The jump a completed design reports against the reference: depths within 0.25 %, the
// Froude number within 1 %, the floor within 1.4 mm.
void expectJump(const DesignRun& r, const ref::Jump& j)
{
    ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back());
    EXPECT_NEAR(r.state.jump.Depth1, j.y1, 0.0025 * j.y1);
    EXPECT_NEAR(r.state.jump.Depth2, j.y2, 0.0025 * j.y2);
    EXPECT_NEAR(r.state.jump.Froude1, j.froude, 0.01 * j.froude);
    const double floorBelowOutlet = static_cast<double>(r.state.profile.OutletElevation) - r.state.basin.FloorElevation;
    // Beside the 1.4 mm, the floor elevation's own single-precision step.
    EXPECT_NEAR(floorBelowOutlet, j.floorBelowOutlet, 0.0014 + 2.4e-7 * std::fabs(r.state.profile.OutletElevation));
    // The length the sheets read is formed from the same jump (the parameter window's
    // factors: 2.8·y2 for type 3, 6·(y2 − y1) for type 6, 5·(y2 − y1) for type 1).
    const double y1 = r.state.jump.Depth1, y2 = r.state.jump.Depth2;
    const double length = r.state.basin.Type.grid == GridBasin::UsbrII ? 2.8 * y2 : (r.state.basin.Type.grid == GridBasin::Trapezoidal ? 6 : 5) * (y2 - y1);
    EXPECT_NEAR(r.state.basin.Length, length, 1e-4);
}

// ------------------------------------------------------------------ the solver itself

struct SolverCase {
    std::string name;
    float B, Zb, k, dE;
    float start1, start2; // start values, however far from the pair
};

class JumpSolver : public ::testing::TestWithParam<SolverCase> {};

// The worked basin (Q 2, outlet 100 m, downstream 0.8 m deep at 1 m/s) from any start.
TEST_P(JumpSolver, FindsThePairOfTheMethodFromAnyStart)
{
    const SolverCase& c = GetParam();
    for (bool chute : {true, false}) {
        DesignState s;
        s.Discharge = 2;
        s.jump.SubmergenceFactor = c.k;
        s.profile.OutletElevation = 100;
        s.downstream.NormalDepth = 0.8f;
        s.downstream.Velocity = 1;
        s.jump.Depth1 = c.start1;
        s.jump.Depth2 = c.start2;
        (chute ? s.basin.ChuteWidth : s.basin.Width) = c.B;
        (chute ? s.basin.ChuteSideSlope : s.basin.SideSlope) = c.Zb;
        const std::optional<double> floor =
            solveStructureJump(s, c.dE, chute ? Structure::Chute : Structure::InclinedDrop);
        // No downstream canal beside its depth and velocity: its own head is what it asks.
        const double outletHead = 0.8 + 1.0 / 19.62;
        const std::optional<ref::Jump> j =
            ref::jump({2, c.B, c.Zb}, c.k, outletHead - c.dE, outletHead, outletHead, outletHead - c.dE);
        ASSERT_TRUE(j);
        ASSERT_TRUE(floor);
        EXPECT_NEAR(s.jump.Depth1, j->y1, 0.0025 * j->y1);
        EXPECT_NEAR(s.jump.Depth2, j->y2, 0.0025 * j->y2);
        EXPECT_NEAR(*floor, j->floorBelowOutlet, 0.0014);
        EXPECT_NEAR(s.jump.Froude1, j->froude, 0.01 * j->froude);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, JumpSolver,
    ::testing::Values(
        // The start values the calculations form (the worked jump).
        SolverCase{"worked start", 2, 0, 0.1f, -3, 0.1145f, 1.2781f},
        // Where a Newton run once went after the submergence jumped between two passes.
        SolverCase{"negative equal depths", 2, 0, 0.1f, -3, -0.443f, -0.443f},
        SolverCase{"equal depths", 2, 0, 0.1f, -3, 1, 1},
        SolverCase{"depths swapped", 2, 0, 0.1f, -3, 1.2781f, 0.1145f},
        SolverCase{"no start", 2, 0, 0.1f, -3, 0, 0},
        // A submergence of 145 % from start values of 9 %, as in the supercritical mode.
        SolverCase{"strong submergence, start of a weak one", 2.35f, 0, 1.45f, -2.2f, 0.1145f, 1.2781f},
        SolverCase{"trapezoidal far start", 2, 1, 0.1f, -3, 5, 0.01f},
        // Half a metre of fall: a weak jump.
        SolverCase{"weak jump", 2, 0, 0.1f, -0.5f, 0.1145f, 1.2781f},
        // Equal depths where the energy balance alone holds (k·y + (k − 0.1)·hv(y) = dE,
        // by hand y = 0.165 m with k 4.457 % in a trapezoidal basin 0.338 m wide, Z
        // 0.634): Newton keeps the depths equal and settles there, on no jump; the
        // balance's jump is the answer.
        SolverCase{"Newton on equal depths", 0.33839f, 0.633955f, 0.04457f, -2.1f, 0.1653f, 0.1653f},
        SolverCase{"Newton on nearly equal depths", 0.33839f, 0.633955f, 0.04457f, -2.1f, 0.1653f, 0.1654f}),
    CaseName());

TEST(JumpSolverLimit, NoJumpWhereTheToeBringsNoMoreThanTheOutletAsks)
{
    // Rectangular basin, q = 1, k 10 %, ample tailwater (3 m deep): a jump forms while its
    // toe brings more energy than the outlet holds. Where that stops, by the reference; a
    // centimetre of energy on either side, and far past it.
    const ref::Trapezoid basin{2, 2, 0};
    const double outletHead = 3 + 0.1 * 0.1 / 19.62;
    const auto reference = [&](double dE) {
        return ref::jump(basin, 0.1, outletHead - dE, outletHead, outletHead, outletHead - dE);
    };
    const double at = ref::limit([&](double dE) { return reference(dE).has_value(); }, -1, 0.5);
    for (const double dE : {at - 0.01, at + 0.01, 1.0}) {
        SCOPED_TRACE(dE);
        DesignState s;
        s.Discharge = 2;
        s.jump.SubmergenceFactor = 0.1f;
        s.profile.OutletElevation = 100;
        s.downstream.NormalDepth = 3;
        s.downstream.Velocity = 0.1f;
        s.basin.Width = 2;
        s.jump.Depth1 = 0.3f;
        s.jump.Depth2 = 0.6f;
        const DesignState before = s;
        const std::optional<double> floor = solveStructureJump(s, static_cast<float>(dE), Structure::InclinedDrop);
        const std::optional<ref::Jump> j = reference(dE);
        ASSERT_EQ(floor.has_value(), j.has_value());
        if (j) {
            EXPECT_NEAR(s.jump.Depth1, j->y1, 0.0025 * j->y1);
            EXPECT_NEAR(s.jump.Depth2, j->y2, 0.0025 * j->y2);
        } else {
            // Nothing of a pair that is no jump is left for a reader.
            EXPECT_EQ(s.jump.Depth1, before.jump.Depth1);
            EXPECT_EQ(s.basin.FloorElevation, before.basin.FloorElevation);
        }
    }
    // The outlet's energy above the top's leaves no jump at all, whatever the submergence's allowance.
    EXPECT_GT(at, -0.1);
    EXPECT_LT(at, 0);
}

// A floor held at the outlet bed under deep tailwater (2 m over the worked basin): with
// 3 m of energy to spare over the outlet the toe lies on the bed, where the jet has
// 3 m + 0.8 + 1/19.62 of energy (y1 + 1.1·hv(y1) = 3.85097); with 0.1 m to spare the
// tailwater holds it up the entry ramp, where the toe brings just what the outlet holds.
class JumpSolverClamp : public ::testing::TestWithParam<double> {};

TEST_P(JumpSolverClamp, FloorHeldAtTheOutletBedTakesTheJumpTheTailwaterLets)
{
    const double dE = GetParam();
    const double outletHead = 2 + 0.25 * 0.25 / 19.62;
    const ref::Trapezoid basin{2, 2, 0};
    const std::optional<ref::Jump> j = ref::jump(basin, 0.1, outletHead - dE, outletHead, outletHead, outletHead - dE);
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->held);
    for (bool chute : {true, false}) {
        DesignState s;
        s.Discharge = 2;
        s.jump.SubmergenceFactor = 0.1f;
        s.profile.OutletElevation = 100;
        s.downstream.NormalDepth = 2;
        s.downstream.Velocity = 0.25f;
        s.jump.Depth1 = 0.1145f;
        s.jump.Depth2 = 1.2781f;
        (chute ? s.basin.ChuteWidth : s.basin.Width) = 2;
        const float energyDifference = static_cast<float>(dE);
        const std::optional<double> floor =
            solveStructureJump(s, energyDifference, chute ? Structure::Chute : Structure::InclinedDrop);
        ASSERT_TRUE(floor);
        EXPECT_EQ(*floor, 0.0);
        EXPECT_EQ(s.basin.FloorElevation, 100.0f);
        EXPECT_NEAR(s.jump.Depth1, j->y1, 1e-5);
        EXPECT_NEAR(s.jump.Depth2, j->y2, 1e-4);
        EXPECT_NEAR(s.jump.Velocity1, basin.V(j->y1), 1e-3);
        EXPECT_NEAR(s.jump.Velocity2, basin.V(j->y2), 1e-4);
        EXPECT_NEAR(s.jump.Froude1, j->froude, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(SpareEnergy, JumpSolverClamp, ::testing::Values(-3.0, -0.1),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param < -1 ? std::string("OnTheBed") : std::string("UpTheRamp");
                         });

// ------------------------------------------------------------------ designs

// The supercritical-mode design users met: Q 2.56, canals b 2.02, Z 0, n 0.013,
// S 0.068; basin 2.35, Z 0; Z1 2, Z2 1.5; k 9 %; top 101.736.
InclinedDropBoxes strongSupercriticalDrop()
{
    InclinedDropBoxes b;
    b.discharge = "2.56";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "2.02";
    b.upstreamSideSlope = b.downstreamSideSlope = "0";
    b.upstreamRoughness = b.downstreamRoughness = "0.013";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.068";
    b.basinWidth = "2.35";
    b.basinSideSlope = "0";
    b.entryRampSlope = "2";
    b.exitRampSlope = "1.5";
    b.submergencePercent = "9";
    b.dropStartElevation = "101.736";
    b.outletElevation = "";
    b.startStation = "0";
    return b;
}

// A high, wide trapezoidal canal on 2.9 %: Q 21.807; b 2.933, Z 1.949, n 0.018466;
// basin 2.576, Z 0; top 2728.52.
InclinedDropBoxes highSupercriticalDrop()
{
    InclinedDropBoxes b = strongSupercriticalDrop();
    b.discharge = "21.807";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "2.933";
    b.upstreamSideSlope = b.downstreamSideSlope = "1.949";
    b.upstreamRoughness = b.downstreamRoughness = "0.018466";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.029";
    b.basinWidth = "2.576";
    b.submergencePercent = "10";
    b.dropStartElevation = "2728.52";
    return b;
}

// Ample tailwater (1.57 m deep) in the normal mode: Q 1.39; canals b 0.93, Z 0, n 0.015, S 0.0008;
// basin 2.03, Z 0; Z1 1.9, Z2 1.5; k 12 %; top 103.777, outlet 102.5 (at 103.197, 1.57 m of
// tailwater over a 0.58-m drop, the jump forms only above the typed top, below the control
// floor).
InclinedDropBoxes heldFloorDrop(const char* outlet = "102.5")
{
    InclinedDropBoxes b;
    b.discharge = "1.39";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "0.93";
    b.upstreamSideSlope = b.downstreamSideSlope = "0";
    b.upstreamRoughness = b.downstreamRoughness = "0.015";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.0008";
    b.basinWidth = "2.03";
    b.basinSideSlope = "0";
    b.entryRampSlope = "1.9";
    b.exitRampSlope = "1.5";
    b.submergencePercent = "12";
    b.dropStartElevation = "103.777";
    b.outletElevation = outlet;
    b.startStation = "0";
    return b;
}

// Tailwater 1.07 m deep over a 0.22-m drop in the normal mode: Q 1.584; upstream b 1.085,
// Z 1.84, n 0.0151, S 0.000283; downstream b 1.009, Z 0.62, n 0.013, S 0.000256; basin
// 2.46, Z 0; Z1 1.7, Z2 1.5; k 15.7 %; top 1198.422. A little lower the floor is held at
// the outlet bed; at outlet 1198.204 the energy balance has no root at all, though Newton
// could settle there by small steps.
InclinedDropBoxes shallowHeldFloorDrop(double outlet)
{
    InclinedDropBoxes b;
    b.discharge = "1.584";
    b.upstreamBottomWidth = "1.085";
    b.upstreamSideSlope = "1.84";
    b.upstreamRoughness = "0.0151";
    b.upstreamBedSlope = "0.000283";
    b.downstreamBottomWidth = "1.009";
    b.downstreamSideSlope = "0.62";
    b.downstreamRoughness = "0.013";
    b.downstreamBedSlope = "0.000256";
    b.basinWidth = "2.46";
    b.basinSideSlope = "0";
    b.entryRampSlope = "1.7";
    b.exitRampSlope = "1.5";
    b.submergencePercent = "15.7";
    b.dropStartElevation = "1198.422";
    b.outletElevation = numText(Round(outlet, 3));
    b.startStation = "0";
    return b;
}

// A supercritical-mode design whose first pass lands the outlet back within 0.02 mm of
// the 0.5-m estimate while k leaps from the typed 15.8 % to about 177 %: Q 8.409;
// upstream b 2.175, Z 0, n 0.0149, S 0.0528; downstream b 2.445, n 0.0126; basin 3.44, Z 0;
// Z1 1.5, Z2 1.2; top 671.33.
InclinedDropBoxes leapingSubmergenceDrop()
{
    InclinedDropBoxes b = strongSupercriticalDrop();
    b.discharge = "8.409";
    b.upstreamBottomWidth = "2.175";
    b.upstreamRoughness = "0.0149";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.0528";
    b.downstreamBottomWidth = "2.445";
    b.downstreamRoughness = "0.0126";
    b.basinWidth = "3.44";
    b.entryRampSlope = "1.5";
    b.exitRampSlope = "1.2";
    b.submergencePercent = "15.8";
    b.dropStartElevation = "671.33";
    return b;
}

// The one-reach chute into a basin 0.3 m wide, narrower than the chute: the jet's 3.04 m
// of energy is less than the basin's critical energy, so the floor lies below the chute's
// end even where the jump stops forming.
ChuteBoxes narrowBasinChute(double outlet)
{
    ChuteBoxes b = testing::oneReachChute();
    b.basinWidth = "0.3";
    b.outletElevation = numText(Round(outlet, 3));
    return b;
}

InclinedDropBoxes withOutlet(InclinedDropBoxes b, double outlet)
{
    b.outletElevation = numText(Round(outlet, 3));
    return b;
}

InclinedDropBoxes withDownstreamWidth(InclinedDropBoxes b, double width)
{
    b.downstreamBottomWidth = numText(Round(width, 3));
    return b;
}

// The supercritical mode on a 28.8 % grade: Q 1.617; upstream b 2.66, Z 0, n 0.021;
// downstream b 1.1, Z 1, n 0.024; basin 0.72, Z 0; top 101.915; Z2 1.5; k 39 %.
InclinedDropBoxes steepGradeDrop(const char* entryRamp)
{
    InclinedDropBoxes b;
    b.discharge = "1.617";
    b.upstreamBottomWidth = "2.66";
    b.upstreamSideSlope = "0";
    b.upstreamRoughness = "0.021";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.288";
    b.downstreamBottomWidth = "1.1";
    b.downstreamSideSlope = "1";
    b.downstreamRoughness = "0.024";
    b.basinWidth = "0.72";
    b.basinSideSlope = "0";
    b.dropStartElevation = "101.915";
    b.outletElevation = "101.797";
    b.entryRampSlope = entryRamp;
    b.exitRampSlope = "1.5";
    b.submergencePercent = "39";
    b.startStation = "0";
    return b;
}

InclinedDropBoxes dropOf(const char* Q, const char* bu, const char* zu, const char* nu, const char* su,
                         const char* bd, const char* zd, const char* nd, const char* sd, const char* B,
                         const char* top, const char* outlet, const char* Z1, const char* Z2, const char* k)
{
    InclinedDropBoxes b;
    b.discharge = Q;
    b.upstreamBottomWidth = bu;
    b.upstreamSideSlope = zu;
    b.upstreamRoughness = nu;
    b.upstreamBedSlope = su;
    b.downstreamBottomWidth = bd;
    b.downstreamSideSlope = zd;
    b.downstreamRoughness = nd;
    b.downstreamBedSlope = sd;
    b.basinWidth = B;
    b.basinSideSlope = "0";
    b.dropStartElevation = top;
    b.outletElevation = outlet;
    b.entryRampSlope = Z1;
    b.exitRampSlope = Z2;
    b.submergencePercent = k;
    b.startStation = "0";
    return b;
}

// The supercritical mode on 5.3 %, USBR II basin (type 3): Q 4.87; upstream b 1.61, Z 1,
// n 0.017; downstream b `width`, Z 0, n 0.018; basin 2.65, Z 0; top 103.427; Z1 1.6, Z2
// 1.5; k 16 %.
InclinedDropBoxes narrowCanalSupercriticalDrop(double width)
{
    return dropOf("4.87", "1.61", "1", "0.017", "0.053", numText(Round(width, 4)).c_str(), "0", "0.018", "0.053",
                  "2.65", "103.427", "101.484", "1.6", "1.5", "16");
}

TEST(SupercriticalMode, StrongJumpOnceRefusedCompletes)
{
    // By the method: fall about 0.611 m, k about 145 %, y1 0.134, y2 1.277, Froude 7.1,
    // floor about 1.07 m below the outlet.
    const DesignRun r = runInclinedDrop(strongSupercriticalDrop(), true, 3);
    ASSERT_TRUE(r.completed);
    EXPECT_NEAR(101.736 - Val(r.outletElevation), 0.611, 0.0015);
    EXPECT_NEAR(Val(r.submergencePercent), 145, 0.5);
    EXPECT_NEAR(r.state.jump.Depth1, 0.134, 0.0005);
    EXPECT_NEAR(r.state.jump.Depth2, 1.277, 0.0005);
    EXPECT_NEAR(r.state.jump.Froude1, 7.1, 0.05);
    EXPECT_NEAR(static_cast<double>(r.state.profile.OutletElevation) - r.state.basin.FloorElevation, 1.07, 0.005);
}

TEST(SupercriticalMode, DesignTheOutletLoopSettlesOnMatchesTheReference)
{
    for (const auto& [boxes, type] : {std::pair{strongSupercriticalDrop(), 3}, std::pair{highSupercriticalDrop(), 1},
                                      std::pair{leapingSubmergenceDrop(), 1}}) {
        const ref::Settled settled = ref::supercriticalDesign(boxes, type);
        ASSERT_TRUE(settled.jump);
        const DesignRun r = runInclinedDrop(boxes, true, static_cast<float>(type));
        expectJump(r, *settled.jump);
        EXPECT_NEAR(Val(boxes.dropStartElevation) - Val(r.outletElevation), settled.fall, 0.0015);
        EXPECT_NEAR(Val(r.submergencePercent), 100 * settled.k, 0.05);
    }
}

TEST(SupercriticalMode, OwnDownstreamCanalJudgedOnTheSettledDesign)
{
    // By the method the loop settles on a fall of about 0.450 m and k 200.2 %: y1 0.0874,
    // y2 0.7227, Froude 6.64, the floor 0.489 m below the outlet. The typed 8 % has no
    // jump; the design completes all the same, and with k typed as 200 % alike.
    for (const char* k : {"8", "200"}) {
        SCOPED_TRACE(k);
        const InclinedDropBoxes boxes = ownCanalSupercriticalDrop(k);
        const ref::Settled settled = ref::supercriticalDesign(boxes, 6);
        ASSERT_TRUE(settled.jump);
        const DesignRun r = runInclinedDrop(boxes, true, 6);
        expectJump(r, *settled.jump);
        EXPECT_NEAR(100.151 - Val(r.outletElevation), settled.fall, 0.0015);
        EXPECT_NEAR(Val(r.submergencePercent), 100 * settled.k, 0.05);
        EXPECT_NEAR(100.151 - Val(r.outletElevation), 0.450, 0.0005);
        EXPECT_EQ(r.submergencePercent, "200.2");
        EXPECT_NEAR(r.state.jump.Depth1, 0.0874, 0.00005);
        EXPECT_NEAR(r.state.jump.Depth2, 0.7227, 0.00005);
        EXPECT_NEAR(r.state.jump.Froude1, 6.64, 0.005);
        EXPECT_NEAR(static_cast<double>(r.state.profile.OutletElevation) - r.state.basin.FloorElevation, 0.489, 0.0005);
    }
}

TEST(SupercriticalMode, SettledDesignWithoutAJumpStops)
{
    // The rough 1-m canal downstream carries more energy than the drop brings wherever
    // the outlet settles: the reference has no jump, the design stops with the message.
    const InclinedDropBoxes boxes = testing::drownedSupercriticalDrop();
    ASSERT_FALSE(ref::supercriticalDesign(boxes).jump);
    const DesignRun r = runInclinedDrop(boxes, true);
    EXPECT_FALSE(r.completed);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(testing::namedValue(r.messages[0], testing::kWidenDownstreamChange)) << r.messages[0];
}

// The number a text writes after `lead`, where it writes `lead`.
std::optional<double> numberAfter(const std::string& text, const std::string& lead)
{
    const size_t at = text.find(lead);
    if (at == std::string::npos)
        return std::nullopt;
    return std::stod(text.substr(at + lead.size()));
}

// The fall a deep-fall question names.
std::optional<double> askedFall(const std::string& question)
{
    return numberAfter(question, "Desnivel calculado: ");
}

// The supercritical mode of the issue's designs: Q 8.66 into a USBR basin of the fifth
// row (canals b 3.45 / 3.86, Z 0, n 0.018, S 0.189; basin 3.37) and Q 46.37 into one of the
// fourth (b 3.98 / 2.89, Z 1.5, n 0.016, S 0.273; basin 2.34), with entry ramp `Z1`.
InclinedDropBoxes gentleRampDrop(const char* Z1)
{
    return dropOf("8.66", "3.45", "0", "0.018", "0.189", "3.86", "0", "0.018", "0.189", "3.37", "100.638", "99.638",
                  Z1, "1.5", "10");
}

InclinedDropBoxes deepGradeDrop(const char* Z1)
{
    return dropOf("46.37", "3.98", "1.5", "0.016", "0.273", "2.89", "1.5", "0.016", "0.273", "2.34", "100.922",
                  "99.922", Z1, "1.5", "10");
}

// The issue's design whose settled fall has a low point among the entry ramps (SAF basin,
// the fifth row): Q 33.95; upstream b 3.76, Z 1, n 0.016, S 0.16; downstream b 2.6, Z 1,
// n 0.016; basin 2.81, Z 0; top 101.88; Z2 1.5; k 10. Z1 5 settles 47 m down, 0.65 at
// 4.501 m; 0.64 down to 0.077 within 4.5 m.
InclinedDropBoxes lowPointDrop(const char* Z1)
{
    return dropOf("33.95", "3.76", "1", "0.016", "0.16", "2.6", "1", "0.016", "0.16", "2.81", "101.88", "100.88", Z1,
                  "1.5", "10");
}

// Once asked about for a 4.86-m fall: Q 39.533; canals b 6.68, Z 0, n 0.012, S 0.082;
// basin 4.16, Z 0; top 103.16; Z1 1.7, Z2 1; k 18 %; USBR I.
InclinedDropBoxes wideCanalDrop()
{
    return dropOf("39.533", "6.68", "0", "0.012", "0.082", "6.68", "0", "0.012", "0.082", "4.16", "103.16", "102.266",
                  "1.7", "1", "18");
}

// A drop whose basin runs too long for any entry ramp to keep its fall within 4.5 m: Q
// 17.552; canals b 3.37, Z 0.8, n 0.014, S 0.133; basin 2.96, Z 0; top 101.458; Z1 1.93, Z2
// 0.3; k 11; the trapezoidal basin's row.
InclinedDropBoxes longBasinDrop()
{
    return dropOf("17.552", "3.37", "0.8", "0.014", "0.133", "3.37", "0.8", "0.014", "0.133", "2.96", "101.458",
                  "100.458", "1.93", "0.3", "11");
}

// The values a message names for one box to keep the fall within 4.5 m: the box ("Z1",
// "So" or "Z2"), the least and the most it writes, and whether they stretch to the box's
// least ("a lo más", "o menos"). The entry ramps: "a lo más 2.616", "entre 0.074 y 0.649",
// "de 0.5" (refusals: "debe ser a lo más: 2.616", "debe estar entre …", "debe ser 0.5");
// the canal's slope: "a un valor entre 0.02 y 0.051969", "a 0.05"; the exit ramp: "a 0.4 o
// menos". Only the message's first paragraphs name them; those after "Con …" tell what the
// values named bring.
struct NamedValues {
    std::string box;
    std::string least, most;
    bool toLeast = false;
};

std::vector<NamedValues> namedValues(const std::string& message)
{
    const std::string text = message.substr(0, message.find("\n\nCon "));
    std::vector<NamedValues> named;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(\(Z1\) (?:debe ser )?a lo más:? ([0-9.]+))")))
        named.push_back({"Z1", "0.01", m[1], true});
    else if (std::regex_search(text, m, std::regex(R"(\(Z1\) (?:debe estar )?entre ([0-9.]+) y ([0-9.]+))")))
        named.push_back({"Z1", m[1], m[2]});
    else if (std::regex_search(text, m, std::regex(R"(\(Z1\) (?:debe ser |de )([0-9.]+))")))
        named.push_back({"Z1", m[1], m[1]});
    if (std::regex_search(text, m, std::regex(R"(Pendiente\(So\) aguas arriba a un valor entre ([0-9.]+) y ([0-9.]+))")))
        named.push_back({"So", m[1], m[2]});
    else if (std::regex_search(text, m, std::regex(R"(Pendiente\(So\) aguas arriba a ([0-9.]+))")))
        named.push_back({"So", m[1], m[1]});
    if (std::regex_search(text, m, std::regex(R"(\(Z2\) a ([0-9.]+) o menos)")))
        named.push_back({"Z2", "0", m[1], true});
    return named;
}

InclinedDropBoxes withNamed(InclinedDropBoxes b, const std::string& box, const std::string& value)
{
    (box == "Z1" ? b.entryRampSlope : box == "So" ? b.upstreamBedSlope : b.exitRampSlope) = value;
    return b;
}

// One step of the box's last decimal from `value`, the way `direction` goes.
std::string stepFrom(const std::string& box, const std::string& value, int direction)
{
    const int decimals = box == "So" ? 6 : 3;
    return numText(typedDecimal(std::llround(Val(value) * std::pow(10.0, decimals)) + direction, decimals));
}

// Every value `message` names, typed into a fresh design of `boxes` (basin type `type`),
// completes without a question within 4.5 m, where the reference settles it too (within
// the millimetre of the single precision the design keeps), and tells nothing the message
// does not say; so does a value between two it names, and the box's least where it says
// "a lo más" or "o menos" (only completing within 4.5 m: it writes no such value). One step
// past what it names does not complete without a question (but below a slope of 2 %, the
// least the mode asks for); past a ramp named, the reference settles deeper than 4.5 m.
std::vector<NamedValues> expectNamedValuesHold(const std::string& message, const InclinedDropBoxes& boxes, int type)
{
    const double top = Val(boxes.dropStartElevation);
    const std::vector<NamedValues> named = namedValues(message);
    for (const NamedValues& n : named) {
        SCOPED_TRACE(n.box + " " + n.least + " … " + n.most);
        const auto completesWithin = [&](const std::string& value, bool written) {
            SCOPED_TRACE(value);
            const InclinedDropBoxes typed = withNamed(boxes, n.box, value);
            const DesignRun r = runInclinedDrop(typed, true, type, {});
            ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back());
            EXPECT_LE(top - Val(r.outletElevation), 4.5);
            EXPECT_LE(ref::supercriticalDesign(typed, type).fall, 4.5 + 0.0015);
            for (const std::string& text : r.messages) {
                if (written) {
                    EXPECT_NE(message.find(text), std::string::npos) << text;
                }
            }
        };
        const auto pastDoesNot = [&](const std::string& value, int direction) {
            const std::string past = stepFrom(n.box, value, direction);
            SCOPED_TRACE(past);
            const InclinedDropBoxes typed = withNamed(boxes, n.box, past);
            EXPECT_FALSE(runInclinedDrop(typed, true, type, {false}).completed);
            if (n.box == "Z1") {
                EXPECT_GT(ref::supercriticalDesign(typed, type).fall, 4.5 - 0.0015);
            }
        };
        completesWithin(n.most, true);
        pastDoesNot(n.most, +1);
        completesWithin(n.least, !n.toLeast);
        // The supercritical mode takes no canal under 2 % (the slopes just under it that
        // single precision lets through are not named).
        if (!n.toLeast && !(n.box == "So" && n.least == "0.02"))
            pastDoesNot(n.least, -1);
        const std::string between = stepFrom(n.box, n.least, static_cast<int>(std::llround(
                                                                    (Val(n.most) - Val(n.least)) / 2 *
                                                                    std::pow(10.0, n.box == "So" ? 6 : 3))));
        completesWithin(between, false);
    }
    return named;
}

// The issue's design names the same entry ramps from either side of its low point: Z1 6.25
// (no steeper than the 16 % grade, refused before any pass), Z1 3 (asked about its 10.957-m
// fall) and Z1 5 (47 m, deeper than the question holds, refused). The reference settles
// 0.649 at 4.49998 m and 0.65 at 4.5006 m (4.501 m, as the issue found); about its low point
// (4.406 m at 0.36) the fall rises again, past 4.5 m below 0.074 (4.49942 m; 0.073:
// 4.50008 m).
TEST(SupercriticalMode, LowPointDropNamesTheSameRampsFromEitherSide)
{
    std::optional<std::string> band;
    for (const char* Z1 : {"6.25", "3", "5"}) {
        SCOPED_TRACE(Z1);
        const DesignRun r = runInclinedDrop(lowPointDrop(Z1), true, 5, {false});
        EXPECT_FALSE(r.completed);
        ASSERT_EQ(r.messages.size(), 1u);
        const std::vector<NamedValues> named = expectNamedValuesHold(r.messages[0], lowPointDrop(Z1), 5);
        ASSERT_EQ(named.size(), 1u) << r.messages[0];
        EXPECT_EQ(named[0].box, "Z1");
        EXPECT_FALSE(named[0].toLeast) << r.messages[0];
        EXPECT_EQ(named[0].least, "0.074");
        EXPECT_EQ(named[0].most, "0.649");
        const std::string shown = named[0].least + " y " + named[0].most;
        EXPECT_EQ(band.value_or(shown), shown);
        band = shown;
    }
    EXPECT_NEAR(ref::supercriticalDesign(lowPointDrop("0.65"), 5).fall, 4.501, 0.0005);
    EXPECT_GT(ref::supercriticalDesign(lowPointDrop("0.01"), 5).fall, 4.5);
}

// Every value a supercritical stop or question names to keep the fall within 4.5 m, typed
// into a fresh design: a ramp refused at the grade, an outlet beyond its box, a fall
// deeper than the question holds and a question itself. Where no entry ramp keeps the
// fall within 4.5 m (the reference's fall stays above it at every ramp tried), the
// message says so and names the canal's slope that does.
struct NamedCase {
    std::string name;
    InclinedDropBoxes boxes;
    int type;
    const char* begins; // the message's start
    bool rampNamed;     // an entry ramp keeps the fall within 4.5 m
};

class NamedToKeepTheFall : public ::testing::TestWithParam<NamedCase> {};

TEST_P(NamedToKeepTheFall, TypedCompletesWithin)
{
    const NamedCase& c = GetParam();
    const DesignRun r = runInclinedDrop(c.boxes, true, c.type, {false});
    EXPECT_FALSE(r.completed);
    ASSERT_EQ(r.messages.size(), 1u);
    const std::string& message = r.messages[0];
    EXPECT_EQ(message.rfind(c.begins, 0), 0u) << message;
    // Refused or declined: the outlet box keeps its text.
    EXPECT_EQ(r.outletElevation, c.boxes.outletElevation);
    const std::vector<NamedValues> named = expectNamedValuesHold(message, c.boxes, c.type);
    ASSERT_FALSE(named.empty()) << message;
    EXPECT_EQ(named[0].box == "Z1", c.rampNamed) << message;
    if (!c.rampNamed) {
        EXPECT_NE(message.find("ingreso (Z1) deja el desnivel dentro de 4.50 m: bajar la Pendiente(So) aguas arriba a "),
                  std::string::npos)
            << message;
        for (double Z1 = 0.01; Z1 < 1 / Val(c.boxes.upstreamBedSlope); Z1 += 0.25)
            EXPECT_GT(ref::supercriticalDesign(withNamed(c.boxes, "Z1", numText(Round(Z1, 3))), c.type).fall, 4.5) << Z1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, NamedToKeepTheFall,
    ::testing::Values(
        // The issue's: 2.616 keeps the fall within 4.5 m; 5.291 was once named with a fall of
        // 223 km, and settles its outlet beyond its box.
        NamedCase{"gentle ramp", gentleRampDrop("7.22"), 5, inclined::kRampNotSteeperThanCanalMessage, true},
        NamedCase{"gentle ramp beyond the box", gentleRampDrop("5.291"), 5, inclined::kOutletOutOfRangePrefix, true},
        // The outlet on the 28.8 % grade, which a ramp with Z1·S at or above 1 never meets
        // below the top (Z1 3.7: 1.066; 3.473: 1.00022); the default ramp settles 15.8 m down.
        NamedCase{"steep grade", steepGradeDrop("3.7"), 1, inclined::kRampNotSteeperThanCanalMessage, true},
        NamedCase{"steep grade at the limit", steepGradeDrop("3.473"), 1, inclined::kRampNotSteeperThanCanalMessage,
                  true},
        NamedCase{"steep grade too deep", steepGradeDrop("2"), 1, "El desnivel calculado, 15.8", true},
        // No ramp keeps this fall within 4.5 m (22 m at the steepest); 3.663 once completed
        // with the outlet at −2,501,156,507.078 m.
        NamedCase{"deep grade", deepGradeDrop("4"), 4, inclined::kRampNotSteeperThanCanalMessage, false},
        NamedCase{"deep grade beyond the box", deepGradeDrop("3.663"), 4, inclined::kOutletOutOfRangePrefix, false},
        NamedCase{"deep grade too deep", deepGradeDrop("2"), 4, "El desnivel calculado, ", false},
        NamedCase{"wide canal", wideCanalDrop(), 2, inclined::kDropHeightQuestion, true},
        NamedCase{"long basin", longBasinDrop(), 6, inclined::kDropHeightQuestion, false},
        NamedCase{"low point asked", lowPointDrop("3"), 5, inclined::kDropHeightQuestion, true}),
    CaseName());

// An outlet settled beyond the elevations a box holds is refused by the outlet's name,
// with no question: the issue's ramps 5.291 (the deep-fall question once named a fall of
// 223,147,392 m) and 3.663 (Yes once completed with the outlet at −2,501,156,507.078 m and a
// 4,064-m basin).
TEST(SupercriticalMode, OutletBeyondItsBoxIsRefusedByName)
{
    struct Case {
        InclinedDropBoxes boxes;
        int type;
        const char* outlet;
    };
    for (const Case& c : {Case{gentleRampDrop("5.291"), 5, "-223147291.362"}, Case{deepGradeDrop("3.663"), 4, "-2501156507.078"}}) {
        SCOPED_TRACE(c.outlet);
        const DesignRun refused = runInclinedDrop(c.boxes, true, static_cast<float>(c.type), {});
        EXPECT_FALSE(refused.completed);
        ASSERT_EQ(refused.messages.size(), 1u);
        const std::string& text = refused.messages[0];
        EXPECT_EQ(text.rfind(inclined::kOutletOutOfRangePrefix, 0), 0u) << text;
        EXPECT_NE(text.find(std::string(": ") + c.outlet + ","), std::string::npos) << text;
        EXPECT_EQ(refused.outletElevation, c.boxes.outletElevation);
    }
}

// A supercritical-mode design and its chosen basin type.
struct SupercriticalCase {
    std::string name;
    InclinedDropBoxes boxes;
    int type;
};

class DeepFall : public ::testing::TestWithParam<SupercriticalCase> {};

TEST_P(DeepFall, AsksWithTheFallAndWhatKeepsItWithin)
{
    const SupercriticalCase& c = GetParam();
    const ref::Settled settled = ref::supercriticalDesign(c.boxes, c.type);
    ASSERT_GT(settled.fall, 4.5);
    const double top = Val(c.boxes.dropStartElevation);
    // No: the design stops at the question, nothing written.
    const DesignRun declined = runInclinedDrop(c.boxes, true, static_cast<float>(c.type), {false});
    EXPECT_FALSE(declined.completed);
    ASSERT_EQ(declined.messages.size(), 1u);
    const std::string& question = declined.messages[0];
    EXPECT_EQ(question.rfind(inclined::kDropHeightQuestion, 0), 0u) << question;
    const std::optional<double> fall = askedFall(question);
    ASSERT_TRUE(fall) << question;
    EXPECT_NEAR(*fall, settled.fall, 0.002);
    EXPECT_EQ(declined.outletElevation, c.boxes.outletElevation);
    // Yes: the design completes at that fall.
    const DesignRun accepted = runInclinedDrop(c.boxes, true, static_cast<float>(c.type), {true});
    ASSERT_TRUE(accepted.completed) << (accepted.messages.empty() ? "" : accepted.messages.back());
    EXPECT_NEAR(top - Val(accepted.outletElevation), *fall, 0.0015);
    // What it names keeps the outlet within 4.5 m without a question.
    EXPECT_FALSE(expectNamedValuesHold(question, c.boxes, c.type).empty()) << question;
}

INSTANTIATE_TEST_SUITE_P(Designs, DeepFall,
                         ::testing::Values(SupercriticalCase{"wide canal", wideCanalDrop(), 2},
                                           SupercriticalCase{"low point", lowPointDrop("3"), 5},
                                           SupercriticalCase{"long basin", longBasinDrop(), 6}),
                         CaseName());

// The deep-fall question goes as deep as the method holds, 15 m: the issue's design with
// the ramp where the reference settles its outlet 15 m down, a hundredth of Z1 either side
// (about 0.1 m of fall). Shallower it asks and Yes completes; deeper it is refused by name,
// with the fall, and asks nothing (an unscripted question fails the test).
TEST(SupercriticalMode, DeepFallQuestionHoldsUpToFifteenMetres)
{
    const double at = ref::limit(
        [](double Z1) { return ref::supercriticalDesign(lowPointDrop(numText(Z1).c_str()), 5).fall < 15; }, 3.3, 3.8);
    const InclinedDropBoxes asked = lowPointDrop(numText(Round(at - 0.01, 3)).c_str());
    const DesignRun accepted = runInclinedDrop(asked, true, 5, {true});
    ASSERT_TRUE(accepted.completed) << (accepted.messages.empty() ? "" : accepted.messages.back());
    ASSERT_FALSE(accepted.messages.empty());
    EXPECT_EQ(accepted.messages[0].rfind(inclined::kDropHeightQuestion, 0), 0u) << accepted.messages[0];
    const double fall = 101.88 - Val(accepted.outletElevation);
    EXPECT_GT(fall, 14.8);
    EXPECT_LE(fall, 15);

    const InclinedDropBoxes deeper = lowPointDrop(numText(Round(at + 0.01, 3)).c_str());
    const DesignRun refused = runInclinedDrop(deeper, true, 5, {});
    EXPECT_FALSE(refused.completed);
    ASSERT_EQ(refused.messages.size(), 1u);
    const std::string& text = refused.messages[0];
    const std::string lead = "El desnivel calculado, ";
    ASSERT_EQ(text.rfind(lead, 0), 0u) << text;
    const double refusedFall = std::stod(text.substr(lead.size()));
    EXPECT_GT(refusedFall, 15);
    EXPECT_NEAR(refusedFall, ref::supercriticalDesign(deeper, 5).fall, 0.002);
    EXPECT_NE(text.find(" m, supera los 15 m que admite el cálculo de la caída inclinada. "), std::string::npos) << text;
    EXPECT_EQ(refused.outletElevation, deeper.outletElevation);
}

TEST(HeldFloor, JumpOnTheBuiltFloorIsReported)
{
    // The floor at the outlet bed (the method's would lie 0.595 m above it); the tailwater
    // there is deeper than the sequent depth, and a jump forms from 0.719 m up the ramp.
    // The jump is that of the flow arriving on the floor built: the control section's
    // critical flow (yc 0.3629 m in the 2.03-m basin) 1.072 m above the typed top, 2.349 m
    // above the bed, y1 + 1.1·hv(y1) = 2.349 + 1.5·yc gives y1 0.09695, Froude 7.2416,
    // y2 0.94563 (an independent bisection of the energy and momentum balances).
    const DesignRun r = runInclinedDrop(heldFloorDrop(), false);
    ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back());
    EXPECT_EQ(r.state.basin.FloorElevation, r.state.profile.OutletElevation);
    EXPECT_EQ(r.state.basin.Depth, 0.0f);
    EXPECT_NEAR(r.state.jump.Depth1, 0.09695, 0.00005);
    EXPECT_NEAR(r.state.jump.Froude1, 7.2416, 0.005);
    EXPECT_NEAR(r.state.jump.Depth2, 0.94563, 0.0005);
    // The grid judges the real jump: the rectangular basin without obstacles (4.5 < Fr).
    EXPECT_EQ(r.grid.text(1, 2), "Factible");
    EXPECT_EQ(r.grid.text(2, 2), "No Factible");
    std::optional<ref::Jump> j = ref::inclinedDropJump(heldFloorDrop());
    ASSERT_TRUE(j);
    EXPECT_NEAR(j->level, 0.719, 0.0005);
    expectJump(r, *j);
    // 12 mm below the typed top the tailwater is deeper than the sequent depth at every
    // level up to the control floor: drowned. At the outlet first typed, 0.58 m below the
    // top, the jump forms 0.837 m above the bed, between the typed top and the control
    // floor: the design completes.
    EXPECT_FALSE(ref::inclinedDropJump(heldFloorDrop("103.765")));
    EXPECT_FALSE(runInclinedDrop(heldFloorDrop("103.765"), false).completed);
    const std::optional<ref::Jump> belowTheControl = ref::inclinedDropJump(heldFloorDrop("103.197"));
    ASSERT_TRUE(belowTheControl);
    EXPECT_NEAR(belowTheControl->level, 0.837, 0.001);
    expectJump(runInclinedDrop(heldFloorDrop("103.197"), false), *belowTheControl);
}

TEST(HeldFloor, DesignsEitherSideOfTheClamp)
{
    // The outlet where the method's floor reaches the outlet bed, by the reference; a
    // centimetre lower the floor is the method's, a centimetre higher it is held.
    const InclinedDropBoxes base = heldFloorDrop();
    const auto held = [&](double outlet) {
        const std::optional<ref::Jump> j = ref::inclinedDropJump(withOutlet(base, outlet));
        return j && j->floorBelowOutlet == 0;
    };
    const double clamp = ref::limit([&](double outlet) { return !held(outlet); }, 90, 102.5);
    for (const double outlet : {clamp - 0.01, clamp + 0.01}) {
        SCOPED_TRACE(outlet);
        const InclinedDropBoxes boxes = withOutlet(base, outlet);
        const std::optional<ref::Jump> j = ref::inclinedDropJump(boxes);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->floorBelowOutlet == 0, outlet > clamp);
        expectJump(runInclinedDrop(boxes, false), *j);
    }
}

// Designs either side of the point where the jump stops forming: a centimetre inside
// completes with the reference's jump, a centimetre past stops with the message alone.
struct LimitCase {
    std::string name;
    std::function<std::optional<ref::Jump>(double)> reference;
    std::function<DesignRun(double)> run;
    double inside, past; // values of the varied input with and without a jump
};

class NoJumpLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(NoJumpLimit, CentimetreInsideCompletesCentimetrePastStops)
{
    const LimitCase& c = GetParam();
    const double at = ref::limit([&](double x) { return c.reference(x).has_value(); }, c.inside, c.past);
    const double step = c.past > c.inside ? 0.01 : -0.01;
    const std::optional<ref::Jump> inside = c.reference(at - step);
    ASSERT_TRUE(inside);
    expectJump(c.run(at - step), *inside);
    ASSERT_FALSE(c.reference(at + step));
    const DesignRun past = c.run(at + step);
    EXPECT_FALSE(past.completed);
    ASSERT_EQ(past.messages.size(), 1u);
    EXPECT_TRUE(isNoJumpMessage(past.messages[0])) << past.messages[0];
}

INSTANTIATE_TEST_SUITE_P(
    Designs, NoJumpLimit,
    ::testing::Values(
        LimitCase{"chute outlet", [](double z) { return ref::oneReachChuteJump(narrowBasinChute(z)); },
                  [](double z) { return runChute(narrowBasinChute(z)); }, 110.5, 116},
        LimitCase{"inclined drop outlet",
                  [](double z) { return ref::inclinedDropJump(withOutlet(testing::drownedInclinedDrop(), z)); },
                  [](double z) { return runInclinedDrop(withOutlet(testing::drownedInclinedDrop(), z), false); },
                  97, 99.3},
        LimitCase{"inclined drop outlet over ample tailwater",
                  [](double z) { return ref::inclinedDropJump(shallowHeldFloorDrop(z)); },
                  [](double z) { return runInclinedDrop(shallowHeldFloorDrop(z), false); }, 1197.5, 1198.204},
        LimitCase{"supercritical mode downstream width",
                  [](double b) {
                      return ref::supercriticalDesign(withDownstreamWidth(testing::drownedSupercriticalDrop(), b)).jump;
                  },
                  [](double b) {
                      return runInclinedDrop(withDownstreamWidth(testing::drownedSupercriticalDrop(), b), true);
                  },
                  3, 1}),
    CaseName());

// The tailwater limit approached from both sides in millimetre steps: every step agrees
// with the reference on whether a jump forms and on the jump, which moves by little from
// one millimetre to the next. On the method's floor the jump weakens towards the limit
// and the last one before it is a weak jump. On a floor held at the outlet bed the jump
// is that of the flow arriving on the bed, whatever the tailwater: next to the stop it
// stands as strong as the fall makes it.
struct MillimetreCase {
    std::string name;
    std::function<std::optional<ref::Jump>(double)> reference;
    std::function<DesignRun(double)> run;
    double inside, past;
    std::optional<double> weakest; // the Froude number the last jump before the limit stays below
    double steepest = 0.1;         // the most the Froude number moves in a millimetre
};

class TailwaterLimit : public ::testing::TestWithParam<MillimetreCase> {};

TEST_P(TailwaterLimit, MillimetreStepsAgreeAndTheJumpFadesTowardsIt)
{
    const MillimetreCase& c = GetParam();
    const double at = ref::limit([&](double x) { return c.reference(x).has_value(); }, c.inside, c.past);
    const double towardsPast = c.past > c.inside ? 0.001 : -0.001;
    std::optional<double> previousFroude;
    for (int step = -20; step <= 20; ++step) {
        // Within two millimetres of the limit the box's rounding decides; not compared.
        if (std::abs(step) < 2)
            continue;
        const double x = at + step * towardsPast;
        SCOPED_TRACE(x);
        const std::optional<ref::Jump> j = c.reference(x);
        const DesignRun r = c.run(x);
        ASSERT_EQ(r.completed, j.has_value()) << (r.messages.empty() ? "" : r.messages.back());
        if (!j) {
            ASSERT_FALSE(r.messages.empty());
            EXPECT_TRUE(isNoJumpMessage(r.messages.back())) << r.messages.back();
            continue;
        }
        expectJump(r, *j);
        if (previousFroude) {
            EXPECT_LT(std::fabs(r.state.jump.Froude1 - *previousFroude), c.steepest);
        }
        previousFroude = r.state.jump.Froude1;
    }
    ASSERT_TRUE(previousFroude);
    if (c.weakest) {
        EXPECT_LT(*previousFroude, *c.weakest);
    }
}

// The deep-tailwater chute's jump by the reference, with the flow at the end of its chute
// as the profile (held to its own tests) leaves it.
std::optional<ref::Jump> deepTailwaterChuteJump(double outlet)
{
    static const DesignState end = runChute(deepTailwaterChute(98)).state;
    const double Q = 2.518;
    const ref::Trapezoid down{Q, 0.89, 0.5};
    const double yd = ref::normalDepth(down, 0.024, 0.0003);
    const double topHead = 100 - Round(outlet, 3) + end.control.DropStartDepth +
                           end.control.DropStartVelocity * static_cast<double>(end.control.DropStartVelocity) / (2 * ref::g);
    return ref::jump({Q, 2.28, 0}, 0.1, topHead, down.E(yd), ref::askedHead(down, yd), 100 - Round(outlet, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, TailwaterLimit,
    ::testing::Values(
        // A floor held at the outlet bed under 2.16 m of tailwater, k 10 %.
        MillimetreCase{"chute over deep tailwater", deepTailwaterChuteJump,
                       [](double z) { return runChute(deepTailwaterChute(z)); }, 98, 98.7, std::nullopt, 0.01},
        // The narrow-basin chute, whose floor is the method's, k 10 %.
        MillimetreCase{"chute with the method's floor",
                       [](double z) { return ref::oneReachChuteJump(narrowBasinChute(z)); },
                       [](double z) { return runChute(narrowBasinChute(z)); }, 110.5, 116, 2.5},
        // A floor held at the outlet bed under 1.77 m of tailwater, k 18 %.
        MillimetreCase{"inclined drop over deep tailwater",
                       [](double z) { return ref::inclinedDropJump(deepTailwaterDrop(Round(z, 3))); },
                       [](double z) { return runInclinedDrop(deepTailwaterDrop(Round(z, 3)), false, 6); }, 102.5,
                       103.3, std::nullopt, 0.01},
        // The supercritical mode: the downstream canal widened millimetre by millimetre
        // (held at the outlet bed near the limit, where a millimetre of width moves the
        // toe up the ramp faster than one of elevation).
        MillimetreCase{"supercritical mode downstream width",
                       [](double b) {
                           return ref::supercriticalDesign(withDownstreamWidth(testing::drownedSupercriticalDrop(), b))
                               .jump;
                       },
                       [](double b) {
                           return runInclinedDrop(withDownstreamWidth(testing::drownedSupercriticalDrop(), b), true);
                       },
                       3, 1, 3, 0.2},
        // The supercritical mode whose drowned jump once leapt from none to F 4.3 in a
        // millimetre of downstream width; the last jump is that of the swift flow that
        // arrives at the top in a basin wider than the canal (F about 5).
        MillimetreCase{"supercritical mode narrow canal",
                       [](double b) { return ref::supercriticalDesign(narrowCanalSupercriticalDrop(b), 3).jump; },
                       [](double b) { return runInclinedDrop(narrowCanalSupercriticalDrop(b), true, 3); }, 3, 0.3,
                       5.05}),
    CaseName());

// Each value the message of a stopped design names, typed exactly, makes it complete;
// one step short of it, the design still stops.
struct RemedyCase {
    std::string name;
    // The design with the box the change names holding `text` ("" for the typed design).
    std::function<DesignRun(const std::string& text)> run;
    const char* change; // "bajar la Elev. Salida(m)", ...
    double step;        // the step the value is named in; negative for a value that must fall
};

class NamedValue : public ::testing::TestWithParam<RemedyCase> {};

TEST_P(NamedValue, TypedExactlyCompletesOneStepShortStops)
{
    const RemedyCase& c = GetParam();
    const DesignRun stopped = c.run("");
    ASSERT_FALSE(stopped.completed);
    ASSERT_EQ(stopped.messages.size(), 1u);
    ASSERT_TRUE(isNoJumpMessage(stopped.messages[0])) << stopped.messages[0];
    const std::optional<std::string> value = testing::namedValue(stopped.messages[0], c.change);
    ASSERT_TRUE(value) << stopped.messages[0];
    const DesignRun typed = c.run(*value);
    EXPECT_TRUE(typed.completed) << (typed.messages.empty() ? "" : typed.messages.back());
    EXPECT_TRUE(jumpFormsInBasin(typed.state.jump, typed.state.basin));
    const DesignRun shortOf = c.run(numText(Round(Val(*value) - c.step, 3)));
    EXPECT_FALSE(shortOf.completed);
    ASSERT_FALSE(shortOf.messages.empty());
    EXPECT_TRUE(isNoJumpMessage(shortOf.messages.back())) << shortOf.messages.back();
}

template <class Boxes>
Boxes with(Boxes b, std::string Boxes::*box, const std::string& text)
{
    if (!text.empty())
        b.*box = text;
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, NamedValue,
    ::testing::Values(
        RemedyCase{"drowned chute outlet",
                   [](const std::string& t) {
                       return runChute(with(testing::drownedTwoReachChute(100), &ChuteBoxes::outletElevation, t));
                   },
                   testing::kLowerOutletChange, -0.01},
        RemedyCase{"deep tailwater chute outlet",
                   [](const std::string& t) {
                       return runChute(with(deepTailwaterChute(98.6), &ChuteBoxes::outletElevation, t));
                   },
                   testing::kLowerOutletChange, -0.01},
        // Each outlet the stop tries takes the profile of the chute's 21 km from the stop's
        // own run: typed, the whole design runs again.
        RemedyCase{"long-reach chute outlet",
                   [](const std::string& t) {
                       return runChute(with(testing::longReachNoJumpChute(), &ChuteBoxes::outletElevation, t), 3);
                   },
                   testing::kLowerOutletChange, -0.01},
        RemedyCase{"inclined drop outlet",
                   [](const std::string& t) {
                       return runInclinedDrop(
                           with(testing::drownedInclinedDrop(), &InclinedDropBoxes::outletElevation, t), false);
                   },
                   testing::kLowerOutletChange, -0.01},
        RemedyCase{"inclined drop start",
                   [](const std::string& t) {
                       return runInclinedDrop(
                           with(testing::drownedInclinedDrop(), &InclinedDropBoxes::dropStartElevation, t), false);
                   },
                   testing::kRaiseDropStartChange, 0.01},
        RemedyCase{"deep tailwater inclined drop outlet",
                   [](const std::string& t) {
                       return runInclinedDrop(
                           with(deepTailwaterDrop(103.2552), &InclinedDropBoxes::outletElevation, t), false, 6);
                   },
                   testing::kLowerOutletChange, -0.01},
        RemedyCase{"deep tailwater inclined drop start",
                   [](const std::string& t) {
                       return runInclinedDrop(
                           with(deepTailwaterDrop(103.2552), &InclinedDropBoxes::dropStartElevation, t), false, 6);
                   },
                   testing::kRaiseDropStartChange, 0.01},
        RemedyCase{"supercritical downstream width",
                   [](const std::string& t) {
                       return runInclinedDrop(with(testing::drownedSupercriticalDrop(),
                                                   &InclinedDropBoxes::downstreamBottomWidth, t),
                                              true);
                   },
                   testing::kWidenDownstreamChange, 0.01}),
    CaseName());

TEST(NamedValue, LongReachChuteNamesItsOutlet)
{
    const DesignRun stopped = runChute(testing::longReachNoJumpChute(), 3);
    ASSERT_EQ(stopped.messages.size(), 1u);
    EXPECT_EQ(testing::namedValue(stopped.messages[0], testing::kLowerOutletChange), "99.17") << stopped.messages[0];
}

TEST(NamedValue, OutletIsTheLastCentimetreAtWhichTheReferenceHasAJump)
{
    // The inclined drop whose canal carries more energy than the drop brings: the outlet
    // the message names is the highest whole centimetre at which the independent
    // reference forms a jump.
    const InclinedDropBoxes base = testing::drownedInclinedDrop();
    const double at =
        ref::limit([&](double z) { return ref::inclinedDropJump(withOutlet(base, z)).has_value(); }, 97, 99.3);
    const DesignRun stopped = runInclinedDrop(base, false);
    ASSERT_EQ(stopped.messages.size(), 1u);
    const std::optional<std::string> outlet = testing::namedValue(stopped.messages[0], testing::kLowerOutletChange);
    ASSERT_TRUE(outlet);
    EXPECT_EQ(*outlet, numText(std::floor(at * 100) / 100));
    // Raising k does not make this jump form: the message does not name it.
    EXPECT_FALSE(testing::namedValue(stopped.messages[0], testing::kRaiseSubmergenceChange));
}

TEST(ChuteFloor, AboveTheEndOfTheChuteStopsWithItsMessage)
{
    // The one-reach chute with its outlet 1 m above the end of the chute (112 m): the
    // jet's 3.04 m over its end give a jump whose floor lies above that end, where the
    // jet cannot fall to it. The stop names the outlet to type (still above the end of
    // the chute, the floor then below it): typed, the design completes; a centimetre
    // higher, it stops again.
    ChuteBoxes boxes = testing::oneReachChute();
    boxes.outletElevation = "113";
    const DesignRun above = runChute(boxes);
    EXPECT_FALSE(above.completed);
    ASSERT_EQ(above.messages.size(), 1u);
    const std::string lead = std::string(kFloorAboveChuteEndPrefix) + testing::kLowerOutletChange + " a ";
    ASSERT_EQ(above.messages[0].rfind(lead, 0), 0u) << above.messages[0];
    const std::string named = above.messages[0].substr(lead.size(), above.messages[0].find(" o menos") - lead.size());
    boxes.outletElevation = named;
    const DesignRun typed = runChute(boxes);
    EXPECT_TRUE(typed.completed) << (typed.messages.empty() ? "" : typed.messages.back());
    boxes.outletElevation = numText(Round(Val(named) + 0.01, 2));
    EXPECT_FALSE(runChute(boxes).completed);
}

TEST(UnusedBasinType, ItsFactorNeverStopsASoundChute)
{
    // USBR III with a factor of 0.01: 0.01·y2 = 0.015 m, 0 after the chute's 0.05-m
    // rounding. USBR II (2.8·y2) is the chosen type: the chute completes and the grid
    // marks USBR III as too short to build.
    BasinDesignParameters basinDesignParameters;
    basinDesignParameters.lengthFactorUsbrIII = "0.01";
    const DesignRun r = runChute(testing::oneReachChute(), 3, basinDesignParameters);
    ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back());
    EXPECT_NEAR(r.state.jump.Froude1, 8.502, 0.0005);
    EXPECT_EQ(r.grid.text(4, 2), "No Factible");
    EXPECT_EQ(r.grid.text(4, 3), kShortBasinCause);
    EXPECT_EQ(r.grid.text(3, 2), "Factible");
    // Chosen, its length would be no basin: the user is told, nothing is published.
    const DesignRun chosen = runChute(testing::oneReachChute(), 4, basinDesignParameters);
    EXPECT_FALSE(chosen.completed);
    EXPECT_EQ(chosen.messages.back(), kShortBasinMessage);
    EXPECT_EQ(chosen.grid.text(4, 3), kShortBasinCause);
}

TEST(ToeStart, WeakJumpWithoutAClosedFormStartCompletes)
{
    // The one-reach chute into the 0.3-m basin with its outlet 0.1 m below the end of the
    // chute: 3.14 m of energy over the outlet bed is less than 1.5 times the basin's
    // critical depth 2.17 m, so no start value of the toe depth can be formed there; the
    // method's floor lies lower, and the design completes with its jump.
    const ChuteBoxes boxes = narrowBasinChute(111.9);
    const std::optional<ref::Jump> j = ref::oneReachChuteJump(boxes);
    ASSERT_TRUE(j);
    expectJump(runChute(boxes), *j);
}

// ------------------------------------------------------------------ the momentum verdict

// A rough narrow canal 3.84 m deep below a 3.1-m drop (normal mode, type 4): its water
// level stands 0.74 m above the typed top and 0.53 m above the control floor the rise of
// 0.212 m lifts, over the sequent depth at every level of the ramp up to there.
InclinedDropBoxes tailwaterOverTheTopDrop(const char* k = "11")
{
    return dropOf("0.74", "0.94", "1", "0.014", "0.0005", "0.45", "0", "0.03", "0.0013", "1.58", "101.896", "98.8",
                  "1.7", "1.5", k);
}

// A wide canal 1 cm below the top (normal mode, type 6): the jump forms a little below the
// outlet bed; the toe brings less energy over what the outlet asks than a tenth of its
// velocity head.
InclinedDropBoxes smallDropWideCanal(const char* k = "14")
{
    return dropOf("5.58", "2.59", "1.5", "0.015", "0.0019", "3.8", "1", "0.017", "0.0016", "3.86", "104.29", "104.28",
                  "1.8", "1.5", k);
}

TEST(MomentumVerdict, TailwaterOverTheSequentDepthAllTheWayUpStops)
{
    const InclinedDropBoxes boxes = tailwaterOverTheTopDrop();
    // By the reference: drowned at every level from the bed up to the top.
    ASSERT_FALSE(ref::inclinedDropJump(boxes));
    const DesignRun r = runInclinedDrop(boxes, false, 4);
    EXPECT_FALSE(r.completed);
    ASSERT_EQ(r.messages.size(), 1u);
    ASSERT_TRUE(isNoJumpMessage(r.messages[0])) << r.messages[0];
    // Each value it names completes the design, by the reference and by the calculation.
    int named = 0;
    for (const auto& [change, box] :
         {std::pair{testing::kLowerOutletChange, &InclinedDropBoxes::outletElevation},
          std::pair{testing::kRaiseDropStartChange, &InclinedDropBoxes::dropStartElevation}}) {
        const std::optional<std::string> value = testing::namedValue(r.messages[0], change);
        if (!value)
            continue;
        ++named;
        SCOPED_TRACE(change);
        InclinedDropBoxes typed = boxes;
        typed.*box = *value;
        EXPECT_TRUE(ref::inclinedDropJump(typed));
        const DesignRun done = runInclinedDrop(typed, false, 4);
        EXPECT_TRUE(done.completed) << (done.messages.empty() ? "" : done.messages.back());
    }
    EXPECT_GE(named, 1);
    // A drowned jump is no matter of submergence: k is not named.
    EXPECT_FALSE(testing::namedValue(r.messages[0], testing::kRaiseSubmergenceChange));
}

TEST(MomentumVerdict, JumpBelowTheOutletBedCompletesWhateverK)
{
    // The method's floor with the typed 14 %, by the reference; with k 0 the free jump the
    // momentum balance puts 0.072 m below the outlet: y1 0.441, y2 0.787, F 1.58.
    for (const char* k : {"14", "0"}) {
        SCOPED_TRACE(k);
        const InclinedDropBoxes boxes = smallDropWideCanal(k);
        const std::optional<ref::Jump> j = ref::inclinedDropJump(boxes);
        ASSERT_TRUE(j);
        const DesignRun r = runInclinedDrop(boxes, false, 6);
        expectJump(r, *j);
    }
    const DesignRun free = runInclinedDrop(smallDropWideCanal("0"), false, 6);
    EXPECT_NEAR(free.state.jump.Depth1, 0.441, 0.0005);
    EXPECT_NEAR(free.state.jump.Depth2, 0.787, 0.0005);
    EXPECT_NEAR(free.state.jump.Froude1, 1.58, 0.005);
    EXPECT_NEAR(static_cast<double>(free.state.profile.OutletElevation) - free.state.basin.FloorElevation, 0.072, 0.0005);
}

TEST(MomentumVerdict, KMovesNoVerdictOfAHeldFloor)
{
    // The drowned drop stops and the held-floor drop completes with one and the same free
    // jump, whatever submergence is typed: on a floor held at the outlet bed the jump is
    // where the momentum balance puts it.
    std::optional<float> froude;
    for (const char* k : {"0", "5.5", "11", "30"}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(runInclinedDrop(tailwaterOverTheTopDrop(k), false, 4).completed);
        InclinedDropBoxes held = heldFloorDrop();
        held.submergencePercent = k;
        const DesignRun r = runInclinedDrop(held, false);
        ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back());
        EXPECT_EQ(r.state.basin.FloorElevation, r.state.profile.OutletElevation);
        if (froude) {
            EXPECT_EQ(r.state.jump.Froude1, *froude);
        }
        froude = r.state.jump.Froude1;
    }
}


// The normal mode's jump forms up to the control floor, where the flow passes critical:
// Q 1.17; upstream b 0.95, Z 0, n 0.016, S 0.0006; downstream b 1.17, Z 0, n 0.019,
// S 0.0011; basin 2.26, Z 0.72; top 101.029; Z1 1.5, Z2 1.5; k 15 %; trapezoidal basin.
// The control floor stands 1.18 m above the typed top.
InclinedDropBoxes highControlDrop(const std::string& outlet)
{
    InclinedDropBoxes b = dropOf("1.17", "0.95", "0", "0.016", "0.0006", "1.17", "0", "0.019", "0.0011", "2.26",
                                 "101.029", outlet.c_str(), "1.5", "1.5", "15");
    b.basinSideSlope = "0.72";
    return b;
}

TEST(MomentumVerdict, JumpBelowTheControlFloorCompletes)
{
    // At 100.573 a jump forms only above the typed top (the canal's bed), below the
    // control floor; a millimetre lower it forms just below that bed. Both complete with
    // the jump of the flow arriving on the outlet bed, as the reference has it.
    for (const auto& [outlet, aboveTheTypedTop] : {std::pair{"100.572", false}, std::pair{"100.573", true}}) {
        SCOPED_TRACE(outlet);
        const std::optional<ref::Jump> j = ref::inclinedDropJump(highControlDrop(outlet));
        ASSERT_TRUE(j);
        EXPECT_TRUE(j->held);
        EXPECT_EQ(j->level > 101.029 - Val(outlet), aboveTheTypedTop) << j->level;
        expectJump(runInclinedDrop(highControlDrop(outlet), false, 6), *j);
    }
}

// Where the method's floor reaches the outlet bed: Q 0.59; upstream b 1.21, Z 1, n 0.013,
// S 0.0011; downstream b 1.41, Z 0, n 0.016, S 0.0007; basin 1.54, Z 0; top 101.656;
// Z1 1.7, Z2 1.5; type 1.
InclinedDropBoxes floorPassageDrop(double outlet, double k)
{
    return dropOf("0.59", "1.21", "1", "0.013", "0.0011", "1.41", "0", "0.016", "0.0007", "1.54", "101.656",
                  numText(Round(outlet, 3)).c_str(), "1.7", "1.5", numText(Round(k, 1)).c_str());
}

TEST(ShownJump, MovesContinuouslyAcrossTheFloorPassage)
{
    // The outlet by millimetres (k 18 %) and k by tenths of a percent (outlet 101.331)
    // across the passage from the method's floor to the one held at the outlet bed: every
    // design completes with the reference's jump, the Froude number moving by less than
    // 0.01 a step, and the passage lies inside both sweeps.
    struct Sweep {
        const char* name;
        std::function<InclinedDropBoxes(int)> boxes;
    };
    const Sweep sweeps[] = {
        {"outlet", [](int i) { return floorPassageDrop(101.326 + 0.001 * i, 18); }},
        {"k", [](int i) { return floorPassageDrop(101.331, 17 + 0.1 * i); }},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.name);
        std::optional<double> previous;
        bool method = false, held = false;
        for (int i = 0; i <= 20; ++i) {
            SCOPED_TRACE(i);
            const std::optional<ref::Jump> j = ref::inclinedDropJump(sweep.boxes(i));
            ASSERT_TRUE(j);
            (j->held ? held : method) = true;
            const DesignRun r = runInclinedDrop(sweep.boxes(i), false);
            expectJump(r, *j);
            if (previous) {
                EXPECT_LT(std::fabs(r.state.jump.Froude1 - *previous), 0.01);
            }
            previous = r.state.jump.Froude1;
        }
        EXPECT_TRUE(method);
        EXPECT_TRUE(held);
    }
}

// Supercritical designs whose outlet passes once swung until the pass limit: each settles
// as the reference does and completes with its jump, or stops naming the downstream width
// that makes one form, which typed completes.
class SettlesOrStopsByName : public ::testing::TestWithParam<SupercriticalCase> {};

TEST_P(SettlesOrStopsByName, AsTheReferenceSettles)
{
    const SupercriticalCase& c = GetParam();
    const DesignRun r = runInclinedDrop(c.boxes, true, static_cast<float>(c.type), {});
    const ref::Settled settled = ref::supercriticalDesign(c.boxes, c.type);
    ASSERT_EQ(r.completed, settled.jump.has_value()) << (r.messages.empty() ? "" : r.messages.back());
    if (r.completed) {
        EXPECT_NEAR(Val(c.boxes.dropStartElevation) - Val(r.outletElevation), settled.fall, 0.0015);
        return;
    }
    ASSERT_EQ(r.messages.size(), 1u);
    ASSERT_TRUE(isNoJumpMessage(r.messages[0])) << r.messages[0];
    const std::optional<std::string> width = testing::namedValue(r.messages[0], testing::kWidenDownstreamChange);
    ASSERT_TRUE(width) << r.messages[0];
    InclinedDropBoxes widened = c.boxes;
    widened.downstreamBottomWidth = *width;
    const DesignRun typed = runInclinedDrop(widened, true, static_cast<float>(c.type), {});
    EXPECT_TRUE(typed.completed) << (typed.messages.empty() ? "" : typed.messages.back());
}

// A trapezoidal basin: Q 2.189; upstream b 0.827, Z 1.99, n 0.017, S 0.0494; downstream
// b 0.767, Z 0.3, n 0.0574; basin 1.162, Z 0.77; top 100; Z1 2, Z2 1.5; k 20.3 %.
InclinedDropBoxes trapezoidalBasinSupercriticalDrop()
{
    InclinedDropBoxes b = dropOf("2.189", "0.827", "1.99", "0.017", "0.0494", "0.767", "0.3", "0.0574", "0.00021",
                                 "1.162", "100", "99.641", "2", "1.5", "20.3");
    b.basinSideSlope = "0.77";
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SettlesOrStopsByName,
    ::testing::Values(
        // Type 5 on 8.6 %: Q 0.42; upstream b 0.6, Z 1.5, n 0.027; downstream b 0.18, Z 0.5,
        // n 0.029; basin 1.34, Z 0; top 101.703; Z1 1.8, Z2 0.8; k 11 %.
        SupercriticalCase{"narrow rough canal",
                   dropOf("0.42", "0.6", "1.5", "0.027", "0.086", "0.18", "0.5", "0.029", "0.086", "1.34", "101.703",
                          "101.152", "1.8", "0.8", "11"),
                   5},
        // Type 5 on 10.9 %: Q 20.129; upstream b 1.604, Z 0.56, n 0.0156; downstream b 1.517,
        // Z 0, n 0.0567; basin 4.826, Z 0; top 100; Z1 2.3, Z2 2; k 17.4 %. The same boxes
        // with types 1, 3 and 6 complete.
        SupercriticalCase{"wide basin", dropOf("20.129", "1.604", "0.56", "0.0156", "0.109", "1.517", "0", "0.0567", "0.109",
                                        "4.826", "100", "99", "2.3", "2", "17.4"),
                   5},
        SupercriticalCase{"wide basin rectangular", dropOf("20.129", "1.604", "0.56", "0.0156", "0.109", "1.517", "0",
                                                    "0.0567", "0.109", "4.826", "100", "99", "2.3", "2", "17.4"),
                   1},
        SupercriticalCase{"trapezoidal basin", trapezoidalBasinSupercriticalDrop(), 5}),
    CaseName());

// ------------------------------------------------------------------ water over a held floor

// The tailwater over the outlet bed by the reference: the downstream canal at its normal
// depth, and the basin's subcritical depth with the head that canal asks.
double tailwaterOverTheBed(const ref::Trapezoid& basin, const ref::Trapezoid& canal, double n, double S)
{
    const double yd = ref::normalDepth(canal, n, S);
    return *ref::tailwaterOver(basin, ref::askedHead(canal, yd), 0);
}

// The number written right after `marker` in `text`; NaN where the marker is missing.
double numberOrNaNAfter(const std::string& text, const std::string& marker)
{
    return numberAfter(text, marker).value_or(std::nan(""));
}

const char* const kDrownedNotice = "El agua en la poza, al nivel que fija la salida, queda ";

std::vector<std::string> drownedNotices(const DesignRun& r)
{
    std::vector<std::string> found;
    for (const std::string& notice : r.notices)
        if (notice.rfind(kDrownedNotice, 0) == 0)
            found.push_back(notice);
    return found;
}

// A drop users met under a rough narrow canal (normal mode, basin row 6): Q 0.32; upstream b 0.7, Z 0,
// n 0.014, S 0.0006; downstream b 0.33, Z 0, n 0.028, S 0.0006; basin 1.27, Z 0; top
// 100.386, outlet 97.153; Z1 1.7, Z2 1.5; k `k` %.
InclinedDropBoxes narrowRoughOutletDrop(const char* k = "15")
{
    return dropOf("0.32", "0.7", "0", "0.014", "0.0006", "0.33", "0", "0.028", "0.0006", "1.27", "100.386", "97.153",
                  "1.7", "1.5", k);
}

// The water a held floor drains to: the basin's section and the downstream canal, with
// its Manning's n and slope, at normal depth.
struct HeldOutlet {
    ref::Trapezoid basin, canal;
    double n, S;

    double tailwater() const { return tailwaterOverTheBed(basin, canal, n, S); }
    // The submergence that levels the basin water, y2 deep, with the canal's, in percent:
    // (Vd² − V2²)/(V2² + 2g·y2).
    double levelMatchingPercent(double y2) const
    {
        const double Vd = canal.V(ref::normalDepth(canal, n, S));
        const double V2 = basin.V(y2);
        return 100 * (Vd * Vd - V2 * V2) / (V2 * V2 + 2 * ref::g * y2);
    }
};

struct DrownedCase {
    std::string name;
    std::function<DesignRun()> run;
    std::function<std::optional<ref::Jump>()> reference;
    HeldOutlet outlet;
    double k;
};

class DrownedHeldFloor : public ::testing::TestWithParam<DrownedCase> {};

TEST_P(DrownedHeldFloor, NoticeSaysHowDrownedTheShownJumpIs)
{
    const DrownedCase& c = GetParam();
    const std::optional<ref::Jump> j = c.reference();
    ASSERT_TRUE(j);
    ASSERT_TRUE(j->held);
    const double tailwater = c.outlet.tailwater();
    ASSERT_GT(tailwater, (1 + c.k) * j->y2);
    const DesignRun r = c.run();
    // The jump shown stays the flow arriving on the floor built.
    expectJump(r, *j);
    EXPECT_EQ(r.state.basin.FloorElevation, r.state.profile.OutletElevation);
    const double y2 = r.state.jump.Depth2;
    // The label keeps its one meaning, the submergence that levels the two waters: the
    // canal flows slower than the jump leaves, so none does, and the label stays blank.
    ASSERT_LT(c.outlet.levelMatchingPercent(y2), 0);
    EXPECT_EQ(r.submergenceLabel, "");
    // One notice: by how much, and where the free jump would form.
    const std::vector<std::string> notices = drownedNotices(r);
    ASSERT_EQ(notices.size(), 1u) << ::testing::PrintToString(r.notices);
    const std::string& n = notices[0];
    EXPECT_NEAR(numberOrNaNAfter(n, kDrownedNotice), tailwater, 0.0005) << n;
    EXPECT_NEAR(numberOrNaNAfter(n, "(1 + k)·Y2 = "), (1 + c.k) * y2, 0.0005) << n;
    EXPECT_NEAR(numberOrNaNAfter(n, "ahoga el resalto "), tailwater - y2, 0.0005) << n;
    EXPECT_NEAR(numberOrNaNAfter(n, "m ("), 100 * (tailwater - y2) / y2, 0.5) << n;
    EXPECT_NEAR(numberOrNaNAfter(n, "del tirante conjugado Y2 = "), y2, 0.0005) << n;
    EXPECT_NEAR(numberOrNaNAfter(n, "se formaría a "), j->level, 0.0006) << n;
    EXPECT_NEAR(numberOrNaNAfter(n, "con F1 = "), j->levelFroude, 0.006) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DrownedHeldFloor,
    ::testing::Values(
        DrownedCase{"inclined drop under a rough narrow canal",
                    [] { return runInclinedDrop(narrowRoughOutletDrop(), false, 6); },
                    [] { return ref::inclinedDropJump(narrowRoughOutletDrop()); },
                    {{0.32, 1.27, 0}, {0.32, 0.33, 0}, 0.028, 0.0006}, 0.15},
        // k 10 % (the chute window's default).
        DrownedCase{"chute over deep tailwater", [] { return runChute(deepTailwaterChute(98)); },
                    [] { return deepTailwaterChuteJump(98); }, {{2.518, 2.28, 0}, {2.518, 0.89, 0.5}, 0.024, 0.0003},
                    0.1}),
    CaseName());

TEST(HeldFloor, RoughNarrowOutletDropAgainstItsOwnFigures)
{
    // 3.79 m of water in the downstream canal over a floor whose jump (y1 0.0301, y2 0.640,
    // F1 15.37) needs 0.64 m; the free jump forms 3.43 m up, with F1 2.89.
    EXPECT_NEAR(ref::normalDepth({0.32, 0.33, 0}, 0.028, 0.0006), 3.79, 0.005);
    const DesignRun r = runInclinedDrop(narrowRoughOutletDrop(), false, 6);
    ASSERT_TRUE(r.completed);
    EXPECT_NEAR(r.state.jump.Depth1, 0.0301, 0.00005);
    EXPECT_NEAR(r.state.jump.Depth2, 0.640, 0.0005);
    EXPECT_NEAR(r.state.jump.Froude1, 15.37, 0.005);
    const std::vector<std::string> notices = drownedNotices(r);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NEAR(numberOrNaNAfter(notices[0], "se formaría a "), 3.43, 0.005) << notices[0];
    EXPECT_NEAR(numberOrNaNAfter(notices[0], "con F1 = "), 2.89, 0.005) << notices[0];
}

TEST(HeldFloor, LessWaterThanTheDesignCountsOnChangesNothing)
{
    // The ample-tailwater drop with a steep downstream canal (S 0.05, 0.31 m deep,
    // supercritical): the floor is held at the outlet bed, and the water over it, at the
    // canal's critical energy, stands below (1 + k)·y2. No notice, and the label shows the
    // submergence that levels the basin water with the canal's, as it always did.
    InclinedDropBoxes boxes = heldFloorDrop();
    boxes.downstreamBedSlope = "0.05";
    const ref::Trapezoid basin{1.39, 2.03, 0}, canal{1.39, 0.93, 0};
    const std::optional<ref::Jump> j = ref::inclinedDropJump(boxes);
    ASSERT_TRUE(j && j->held);
    ASSERT_LT(tailwaterOverTheBed(basin, canal, 0.015, 0.05), 1.12 * j->y2);
    const DesignRun r = runInclinedDrop(boxes, false);
    expectJump(r, *j);
    EXPECT_EQ(r.state.basin.FloorElevation, r.state.profile.OutletElevation);
    EXPECT_TRUE(drownedNotices(r).empty()) << ::testing::PrintToString(r.notices);
    const double yd = ref::normalDepth(canal, 0.015, 0.05);
    const double Vd = canal.V(yd), V2 = basin.V(j->y2);
    EXPECT_NEAR(numberOrNaNAfter(r.submergenceLabel, "k=  "),
                100 * (Vd * Vd - V2 * V2) / (V2 * V2 + 2 * ref::g * j->y2), 0.006)
        << r.submergenceLabel;
}


// A drop whose floor passes from the method's to one held at the outlet bed between two
// outlets a millimetre apart (normal mode, basin row 6): Q 0.78; upstream b 0.93, Z 0,
// n 0.017, S 0.0013; downstream b 0.97, Z 0, n 0.016, S 0.0012; basin 1.41, Z 0; top
// 101.873; Z1 1.6, Z2 1.5; k 19 %.
InclinedDropBoxes passageDrop(const char* outlet)
{
    return dropOf("0.78", "0.93", "0", "0.017", "0.0013", "0.97", "0", "0.016", "0.0012", "1.41", "101.873", outlet,
                  "1.6", "1.5", "19");
}

TEST(HeldFloor, LevelMatchingLabelKeepsOneRuleAcrossThePassage)
{
    // The water barely moves across the passage: y2 0.6984 m either side, V2 0.792 m/s,
    // and the canal's 0.820 m at 0.9805 m/s, so (Vd² − V2²)/(V2² + 2g·y2) =
    // (0.9614 − 0.6274)/(0.6274 + 13.703) = 2.33 % on both floors. The held floor's
    // tailwater, 0.847 m, stands 21 % above y2: its notice says so, the label does not.
    const HeldOutlet outlet{{0.78, 1.41, 0}, {0.78, 0.97, 0}, 0.016, 0.0012};
    double shown[2] = {0, 0};
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        const InclinedDropBoxes boxes = passageDrop(held ? "101.279" : "101.278");
        const DesignRun r = runInclinedDrop(boxes, false, 6);
        const std::optional<ref::Jump> j = ref::inclinedDropJump(boxes);
        ASSERT_TRUE(j);
        expectJump(r, *j);
        ASSERT_EQ(r.state.basin.FloorElevation == r.state.profile.OutletElevation, held);
        const double y2 = r.state.jump.Depth2;
        shown[held] = numberOrNaNAfter(r.submergenceLabel, "k=  ");
        EXPECT_NEAR(shown[held], outlet.levelMatchingPercent(y2), 0.006) << r.submergenceLabel;
        EXPECT_EQ(r.submergenceLabel, "k=  2.33%  ;Y2=h+Yw");
        const std::vector<std::string> notices = drownedNotices(r);
        ASSERT_EQ(notices.size(), held ? 1u : 0u) << ::testing::PrintToString(r.notices);
        if (held) {
            const double tailwater = outlet.tailwater();
            EXPECT_NEAR(numberOrNaNAfter(notices[0], kDrownedNotice), tailwater, 0.0005) << notices[0];
            EXPECT_NEAR(numberOrNaNAfter(notices[0], "m ("), 100 * (tailwater - y2) / y2, 0.5) << notices[0];
        }
    }
    // No more than the water moves it.
    EXPECT_LE(std::fabs(shown[1] - shown[0]), 0.02);
}

// A held floor under a steep downstream canal (normal mode, basin row 1): Q 1.6; upstream
// b 1.4, Z 0, n 0.016, S 0.0008; downstream b 0.88, Z 0, n 0.015, S 0.06, which runs
// supercritical and asks only its critical energy; basin 1.5, Z 0; top 100, outlet 99.66.
// The tailwater over the bed, 0.984 m, stands 7.1 % above y2 (0.919 m): the jump is drowned
// beyond the design's water with k up to 7 %, not with 8 %, whose (1 + k)·y2 lies above
// the tailwater, which still lies above y2.
InclinedDropBoxes steepOutletHeldDrop(const char* k)
{
    return dropOf("1.6", "1.4", "0", "0.016", "0.0008", "0.88", "0", "0.015", "0.06", "1.5", "100", "99.66", "2",
                  "1.5", k);
}

struct ThresholdCase {
    std::string name;
    const char* k;
    bool told;
};

class HeldFloorThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(HeldFloorThreshold, NoticeOnlyWhereTheTailwaterTopsTheDesignWater)
{
    const ThresholdCase& c = GetParam();
    const InclinedDropBoxes boxes = steepOutletHeldDrop(c.k);
    const std::optional<ref::Jump> j = ref::inclinedDropJump(boxes);
    ASSERT_TRUE(j && j->held);
    const double tailwater = HeldOutlet{{1.6, 1.5, 0}, {1.6, 0.88, 0}, 0.015, 0.06}.tailwater();
    const double designWater = (1 + Val(c.k) / 100) * j->y2;
    // Each case half a centimetre or more from the threshold, and above y2.
    ASSERT_GT(tailwater, j->y2);
    ASSERT_GT(std::fabs(tailwater - designWater), 0.005);
    ASSERT_EQ(tailwater > designWater, c.told);
    const DesignRun r = runInclinedDrop(boxes, false);
    expectJump(r, *j);
    EXPECT_EQ(r.state.basin.FloorElevation, r.state.profile.OutletElevation);
    EXPECT_EQ(drownedNotices(r).size(), c.told ? 1u : 0u) << ::testing::PrintToString(r.notices);
}

INSTANTIATE_TEST_SUITE_P(Designs, HeldFloorThreshold,
                         ::testing::Values(ThresholdCase{"k 0", "0", true}, ThresholdCase{"k 6", "6", true},
                                           ThresholdCase{"k 8", "8", false}),
                         CaseName());

} // namespace
} // namespace torlena
