#include "design/vertical_drop/approach_profile.h"

#include "hydraulics/bracket.h"

#include "app/checked.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace torlena {

namespace {

constexpr double kDepthTolerance = 0.0001;
// Newton settles a step in a few passes from the depth of the step before; one still
// wandering after this many has no root near its start, and the step brackets the
// subcritical one instead.
constexpr int kNewtonPasses = 100;
// Bisections stop once the bracket is this small against its upper end.
constexpr double kBisectionTolerance = 1e-12;

// Newton passes after which a step that has not settled asks whether it still can.
constexpr int kPassesBeforeAsking = 8;

// The energy equation of a step solved by Newton's method from depth y, in the
// section (b, z) of side length w, against the head H: the depth it ends on and the
// area and hydraulic radius of its last pass with the equation's rise there; none where it
// still wanders after its passes (said without an exception: steps near the critical depth
// often end so), where a pass fails in range (see newtonPass; the step takes it as the
// exception a checked pass throws elsewhere), or where, unsettled after a few passes,
// `cannotSettle()` finds it can no longer settle on a depth the step would keep.
struct NewtonStep {
    double y;
    SectionState last;
    double rise;
};

template <typename CannotSettle>
std::optional<NewtonStep> newtonStep(double Q, double b, double z, double w, double n, double dx, double H,
                                     double y, bool inputsInRange, const CannotSettle& cannotSettle)
{
    SectionState last{};
    double rise = 0;
    double yp = 0;
    int iterations = 0;
    do {
        if (++iterations > kNewtonPasses)
            return std::nullopt;
        if (iterations == kPassesBeforeAsking + 1 && cannotSettle())
            return std::nullopt;
        yp = y;
        if (!newtonPass(Q, b, z, w, n, dx, H, y, inputsInRange, last, rise))
            return std::nullopt;
    } while (!(std::fabs(yp - y) < kDepthTolerance));
    return NewtonStep{y, last, rise};
}

// The depth where `reached(y)` turns true, rising from `low` (where it is false):
// the bracket's upper end doubles until it holds there, then the bracket is halved.
// Returns the upper end, on the side where it holds.
template <typename Condition>
double bisect(double low, double high, const Condition& reached)
{
    const auto below = [&](double y) { return !reached(y); };
    return halve(below, widenUpward(below, low, high), kBisectionTolerance).high;
}

// The subcritical depth of a step where Newton's method did not end on it: the
// root of the step's energy equation above the section's critical depth, where
// the equation rises steadily; or, where even the critical depth needs more
// energy than the flow brings, the critical depth itself (the flow passes through
// it there, and `shortfall` is the equation's value at it). `energy(y)` is the energy
// equation, zero at the depth sought.
template <typename Energy>
double subcriticalDepth(double yc, const Energy& energy, bool& tookCriticalDepth, double& shortfall)
{
    const double atCriticalDepth = energy(yc);
    if (atCriticalDepth > 0) {
        tookCriticalDepth = true;
        shortfall = atCriticalDepth;
        return yc;
    }
    return bisect(yc, 2 * yc, [&](double y) { return energy(y) > 0; });
}

// A step's energy equation in the section (b, z) of side length w (see profileStep).
class StepEnergy {
public:
    StepEnergy(double Q, double b, double z, double w, double n, double dx, double H)
        : Q_(Q), b_(b), z_(z), w_(w), n_(n), dx_(dx), H_(H)
    {
    }

    double operator()(double depth) const
    {
        const SectionState at = sectionAt(b_, z_, w_, depth);
        const double V = cdiv(Q_, at.A);
        const double power = cpow(at.R, 4.0 / 3.0);
        return finite(depth + velocityHead(V) + cdiv(dx_ * V * V * n_ * n_, 2 * power) - H_);
    }

private:
    double Q_, b_, z_, w_, n_, dx_, H_;
};

} // namespace

std::optional<double> newtonSettlingBound(double Q, double b, double z, double n, double dx, double yc, double H)
{
    // A pass from y settles on a subcritical depth only by moving less than t to a depth at
    // or above yc: F(y) < t·|F'(y)|. With F = E + f − H, E the specific energy (convex, least
    // at yc, E'' falling) and f the friction term (negative, rising, f' = φ falling; both as
    // the section deepens), ε = F(yc) > 0, c = E''(yc − δ) and φ = f'(yc − δ) the greatest
    // from there up, a = E''(yc), taken a hair above it, the least up to yc:
    //   from above yc, with e = E'(y) ≤ c·(y − yc), F(y) ≥ ε + e²/2c + (y − yc)·φ(y) and
    //   F'(y) = e + φ(y), so ε < t·e − e²/2c + (t − e/c)·φ: at most t·φ where φ ≥ c·t, else
    //   c·t²/2 + φ²/2c;
    //   from d < t below yc, F(y) ≥ ε + a·d²/2 − d·φ(y) and |F'(y)| ≤ c·d − φ(y), so
    //   ε < t·c·d − a·d²/2, at most (t·c)²/2a.
    // No pass settles where ε exceeds both. The bound takes a quarter more, δ a hair more than
    // t, and the equation's rounding added, to hold as the passes compute it.
    const double t = kDepthTolerance;
    const double delta = 1.01 * t + 1e-6 * yc;
    const double low = yc - delta;
    if (!(low > 0))
        return std::nullopt;
    const double w = sideLength(z);
    // E'' and f' at depth y.
    struct Rises {
        double curvature, friction;
    };
    const auto risesAt = [&](double y) {
        const double A = sectionArea(b, z, y);
        const double P = sectionPerimeterOfSides(b, w, y);
        const double T = sectionTopWidth(b, z, y);
        const double R = cdiv(A, P);
        const double kq = cdiv(Q * Q, cpow(A, 3));
        return Rises{cdiv(kq * (3 * T * T - 2 * z * A), kGravity * A),
                     frictionTermRise(kq, n, dx, w, T, R, cpow(R, 1.0 / 3.0))};
    };
    const Rises below = risesAt(low);
    const double c = below.curvature;
    const double phi = below.friction;
    const double a = risesAt(yc * (1 + 1e-9)).curvature;
    if (!(a > 0))
        return std::nullopt;
    const double fromAbove = phi >= c * t ? t * phi : c * t * t / 2 + cdiv(phi * phi, 2 * c);
    const double fromBelow = cdiv((t * c) * (t * c), 2 * a);
    return finite(1.25 * std::max(fromAbove, fromBelow) + 1e-12 * (std::fabs(H) + 1));
}

double depthAcrossSuddenChange(double Q, double y, ProfileSection from, ProfileSection to, bool& tookCriticalDepth)
{
    if (from.bottomWidth == to.bottomWidth && from.sideSlope == to.sideSlope)
        return y;
    const FlowSection section{Q, to.bottomWidth, to.sideSlope};
    const double energy = FlowSection{Q, from.bottomWidth, from.sideSlope}.specificEnergy(y);
    if (const std::optional<double> depth = subcriticalDepthAtEnergy(section, energy))
        return *depth;
    tookCriticalDepth = true;
    return criticalDepth(section);
}

namespace {

// The critical depth of the section (b, z) at Q. The steps that take it or search above it
// ask for it at each step, and those in the upstream canal's section in every pool width a
// remedy tries: the depths of the last few sections asked are kept, each the one the
// section always has.
double sectionCriticalDepth(double Q, double b, double z)
{
    struct Known {
        double Q, b, z, depth;
    };
    constexpr std::size_t kKept = 8;
    thread_local std::array<Known, kKept> known;
    thread_local std::size_t count = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (known[i].Q == Q && known[i].b == b && known[i].z == z) {
            // The section found moves to the front, so that the canal's stays while the
            // pool's and the inlet's sections come and go.
            const Known found = known[i];
            std::copy_backward(known.begin(), known.begin() + static_cast<std::ptrdiff_t>(i),
                               known.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            known[0] = found;
            return found.depth;
        }
    }
    const double depth = criticalDepth({Q, b, z});
    count = std::min(count + 1, kKept);
    std::copy_backward(known.begin(), known.begin() + static_cast<std::ptrdiff_t>(count) - 1,
                       known.begin() + static_cast<std::ptrdiff_t>(count));
    known[0] = {Q, b, z, depth};
    return depth;
}

// The depth one step of the approach profile ends on, in the section (b, z), from depth y
// against the head H over the step dx, with the area and hydraulic radius the next head is
// formed from (see profileApproachReach). A step of its own inputs alone: within a reach of
// one section, a step that starts where the step before started ends where it ended. With
// them, what tells how far a change of the step's head moves its end: where Newton's method
// ends the step, the rise of its equation at the last pass (none elsewhere); where the step
// takes the critical depth, the energy its flow lacks there (0 elsewhere).
struct ProfileStepEnd {
    double y;
    SectionState last;
    std::optional<double> rise;
    double shortfall;
};

ProfileStepEnd profileStep(double Q, double b, double z, double n, double dx, double H, double y,
                           bool reachInputsInRange, bool& tookCriticalDepth)
{
    const double w = sideLength(z);
    const StepEnergy energy{Q, b, z, w, n, dx, H};
    // A flow without the energy to stay subcritical in the step's section leaves Newton
    // no depth to settle on; it would wander all its passes before the step takes the
    // critical depth.
    std::optional<double> yc;
    const auto cannotSettle = [&] {
        try {
            yc = sectionCriticalDepth(Q, b, z);
            const std::optional<double> bound = newtonSettlingBound(Q, b, z, n, dx, *yc, H);
            return bound && energy(*yc) > *bound;
        } catch (const CalcError&) {
            return false;
        }
    };

    // Newton's method is kept where it ends on a positive subcritical depth. The
    // equation also has a supercritical root and one at a vanishing depth, which
    // Newton may reach or run towards, failing on the way.
    const bool plainInputs = inputsInRange(reachInputsInRange, z, H);
    std::optional<NewtonStep> newton;
    try {
        newton = newtonStep(Q, b, z, w, n, dx, H, y, plainInputs, cannotSettle);
    } catch (const CalcError&) {
        newton.reset();
    }
    if (newton && !(newton->y > 0 && notSupercritical(Q, b, z, newton->y, plainInputs)))
        newton.reset();
    if (newton)
        return {newton->y, newton->last, newton->rise, 0};
    double shortfall = 0;
    const double taken =
        subcriticalDepth(yc ? *yc : sectionCriticalDepth(Q, b, z), energy, tookCriticalDepth, shortfall);
    return {taken, sectionAt(b, z, w, taken), std::nullopt, shortfall};
}

// The row after `row`, as toInt16(row + 1) counts it: the sum of two whole numbers is
// whole, so the rounding leaves it as it is, and it overflows only past the largest int16.
// Told without the rounding, which costs more than the rest of a kept step.
int16_t nextRow(int16_t row)
{
    if (row == std::numeric_limits<int16_t>::max())
        throw CalcError(Fault::Overflow);
    return static_cast<int16_t>(row + 1);
}

// How many times a step is halved at most: its shortest stretches are a 1024th of it.
constexpr int kMostHalvings = 10;
// How the gaps between the ends of the stretches a step is halved into and those of their
// halves close in: a gap more than kClosing of the one a halving before does not, and
// kStalledHalvings such halvings in a row tell that shorter stretches do not yet follow the
// water. Where a stretch's error falls with its length, as the square root of it at least
// (by a factor 0.71 a halving), the gaps close in.
constexpr double kClosing = 0.9;
constexpr int kStalledHalvings = 3;

struct Gaps {
    double last = std::numeric_limits<double>::infinity();
    int notClosing = 0; // halvings in a row whose gap did not close in

    // The gaps after a halving whose gap is `gap`.
    Gaps then(double gap) const { return {gap, gap <= kClosing * last ? 0 : notClosing + 1}; }
    bool stalled() const { return notClosing >= kStalledHalvings; }
};

// Where a stretch of the profile ends: its depth, whether it took its section's critical
// depth, and the head a stretch from there meets; with what tells how far a change of its
// head moves its end (see ProfileStepEnd).
struct StretchEnd {
    double y;
    bool tookCriticalDepth;
    ProfileHead head;
    std::optional<double> rise;
    double shortfall;
};

// The steps of one reach from the section (b1, z1) to (b2, z2), the section moving linearly
// over its five steps. A step solves the energy equation over its whole length, with the
// friction slopes at its two ends. Where those differ much (near the brink of a small flow,
// whose friction slope falls by orders within a step), the depth that equation gives may lie
// far from the water: the friction at the start counts over half the step, and a row may stand
// many times deeper than the flow's energy allows. So a step is kept where its two halves,
// worked out one after the other, end on the same water (see sameWater); elsewhere each half is
// taken so in turn, down to a 1024th of the step. The rows stay the steps' ends.
class ReachSteps {
public:
    ReachSteps(double Q, double b1, double b2, double z1, double z2, double n, double S, bool plainInputs)
        : Q_(Q), b1_(b1), b2_(b2), z1_(z1), z2_(z2), n_(n), S_(S), plainInputs_(plainInputs)
    {
    }

    // The section at `position` steps from the reach's start.
    ProfileSection sectionAtPosition(double position) const
    {
        return {b1_ + (b2_ - b1_) * position / kProfileStepsPerReach,
                z1_ + (z2_ - z1_) * position / kProfileStepsPerReach};
    }

    // Step k (1 to 5), dx long, from `from`. Failures of the step worked out in one are the
    // step's; a finer stretch that fails tells nothing of it, and the step is kept whole.
    StretchEnd step(const ProfileHead& from, int k, double dx) const
    {
        const ProfileSection start = sectionAtPosition(k - 1);
        const ProfileSection end = sectionAtPosition(k);
        // Over no length in one section the water stays as it is: the step's equation has
        // the start depth for its root, which Newton's passes, from a head formed at the
        // depth of another pass, may leave near the critical depth for either side of it.
        if (dx == 0 && start.bottomWidth == end.bottomWidth && start.sideSlope == end.sideSlope)
            return {from.y, false, from, std::nullopt, 0};
        const StretchEnd whole = stretch(from, k, dx);
        if (dx == 0)
            return whole;
        try {
            bool kept = false;
            return walk(from, k - 1, k, dx, whole, 0, Gaps{}, kept);
        } catch (const CalcError&) {
            return whole;
        }
    }

private:
    // The stretch dx from `from` into the section at `position`, worked out in one.
    StretchEnd stretch(const ProfileHead& from, double position, double dx) const
    {
        const ProfileSection to = sectionAtPosition(position);
        bool tookCriticalDepth = false;
        const ProfileStepEnd end = profileStep(Q_, to.bottomWidth, to.sideSlope, n_, dx, from.over(S_, dx), from.y,
                                               plainInputs_, tookCriticalDepth);
        // The next head takes the area and radius of the last Newton pass (at yp), or of the
        // depth taken instead.
        return {end.y, tookCriticalDepth, headAfterStep(Q_, end.last, end.y, n_, plainInputs_), end.rise,
                end.shortfall};
    }

    // Whether the stretch dx from `from` (at position p0) to `whole`'s end (at p1) is kept
    // without working out its halves (see stretchKeptWithoutHalves). Where Newton's method
    // did not end the stretch, its equation's rise at the end is taken at its least, 1 − F².
    bool keptWithoutHalves(const ProfileHead& from, const StretchEnd& whole, double p0, double p1, double dx) const
    {
        StretchEndFigures ends{from.frictionSlope(), whole.head.frictionSlope(), std::nullopt, 0, 0, 0, 0};
        if (whole.tookCriticalDepth) {
            ends.shortfall = whole.shortfall;
            return stretchKeptWithoutHalves(dx, ends);
        }
        const ProfileSection start = sectionAtPosition(p0);
        const ProfileSection end = sectionAtPosition(p1);
        const double endFroude = FlowSection{Q_, end.bottomWidth, end.sideSlope}.froude(whole.y);
        ends.endAboveCritical = leastAboveCritical(whole.y, endFroude);
        ends.startAboveCritical = std::numeric_limits<double>::infinity();
        if (start.bottomWidth != end.bottomWidth || start.sideSlope != end.sideSlope) {
            const double startFroude = FlowSection{Q_, start.bottomWidth, start.sideSlope}.froude(from.y);
            ends.startAboveCritical = leastAboveCritical(from.y, startFroude);
        }
        ends.velocityHead = whole.head.velocityHead;
        ends.rise = whole.rise ? *whole.rise : 1 - endFroude * endFroude;
        return stretchKeptWithoutHalves(dx, ends);
    }

    // The least specific energy above the critical depth's that a flow at depth y with
    // Froude number F (at most 1) has in any trapezoid: 0.1·y·(1 − F²)². In a trapezoid F²
    // falls as the depth rises at a power between 3 and 5 of it, so E − Ec, the integral of
    // 1 − F² from the critical depth up to y, is at least y·(1 − 1.25·F^0.4 + 0.25·F²) (the
    // fifth power), whose second derivative in F², at least 0.2, bounds it below by that.
    static double leastAboveCritical(double y, double froude)
    {
        const double below = 1 - froude * froude;
        return below > 0 ? 0.1 * y * below * below : 0;
    }

    // Whether the end of a stretch, at depth y, and that of its halves, `other`, in the
    // section at `position`, are the same water (see kSameWater).
    bool sameWater(double y, double other, double position) const
    {
        const ProfileSection at = sectionAtPosition(position);
        const FlowSection section{Q_, at.bottomWidth, at.sideSlope};
        return y - other <= kSameWater * section.velocityHead(other) &&
               other - y <= kSameWater * section.velocityHead(y);
    }

    // The stretch dx from `from` (at position p0) to p1, `whole` being it worked out in one,
    // and `kept` whether that is its end. Where its two halves end on the same water, it is,
    // unless they take the critical depth where it does not or the other way round: the finer
    // stretches then tell whether the flow passes through it, and their end is taken.
    // Elsewhere each half is walked in turn, as long as halving brings the ends together
    // (`gaps`, those of the halvings before): where it has not for a few halvings in a row,
    // shorter stretches do not yet follow the water (a flow held near its normal depth on a
    // steep bed, whose steps swing about it until they are shorter than the distance over
    // which it settles, a thousandth of the step or less), and the halves' end is taken.
    StretchEnd walk(const ProfileHead& from, double p0, double p1, double dx, const StretchEnd& whole,
                    int halvings, Gaps gaps, bool& kept) const
    {
        kept = true;
        if (halvings == kMostHalvings || keptWithoutHalves(from, whole, p0, p1, dx))
            return whole;
        const double middle = (p0 + p1) / 2;
        const double half = dx / 2;
        const StretchEnd first = stretch(from, middle, half);
        StretchEnd second = stretch(first.head, p1, half);
        if (sameWater(whole.y, second.y, p1)) {
            const bool halvesTookCriticalDepth = first.tookCriticalDepth || second.tookCriticalDepth;
            if (halvesTookCriticalDepth == whole.tookCriticalDepth)
                return whole;
            kept = false;
            second.tookCriticalDepth = halvesTookCriticalDepth;
            return second;
        }
        kept = false;
        const Gaps below = gaps.then(std::fabs(whole.y - second.y));
        if (below.stalled()) {
            second.tookCriticalDepth = second.tookCriticalDepth || first.tookCriticalDepth;
            return second;
        }
        bool firstKept = false;
        const StretchEnd upToMiddle = walk(from, p0, middle, half, first, halvings + 1, below, firstKept);
        // Where the first half is kept, the second starts where it was worked out above.
        const StretchEnd fromMiddle = firstKept ? second : stretch(upToMiddle.head, p1, half);
        bool secondKept = false;
        StretchEnd end = walk(upToMiddle.head, middle, p1, half, fromMiddle, halvings + 1, below, secondKept);
        end.tookCriticalDepth = end.tookCriticalDepth || upToMiddle.tookCriticalDepth;
        return end;
    }

    double Q_, b1_, b2_, z1_, z2_, n_, S_;
    bool plainInputs_;
};

} // namespace

bool stretchKeptWithoutHalves(double dx, const StretchEndFigures& ends)
{
    // Not a number where a slope is too large to be told: not kept.
    const double spread = std::fabs(dx) * std::fabs(ends.startFrictionSlope - ends.endFrictionSlope) / 4;
    if (ends.shortfall)
        return spread < *ends.shortfall;
    return spread < ends.startAboveCritical && spread < ends.endAboveCritical &&
           spread <= kSameWater * ends.velocityHead * ends.rise;
}

KnownReaches::Reach& KnownReaches::reach(double Q, double y0, double b1, double b2, double z1, double z2, double n,
                                         double S, double L)
{
    Key key;
    const std::array<double, 9> inputs{y0, Q, b1, b2, z1, z2, n, S, L};
    std::memcpy(key.data(), inputs.data(), sizeof key);
    return reaches_.get(key, [] { return Reach(); });
}

float profileApproachReach(VerticalDropState& drop, ProfileRun& run, double Q, double y0, double b1, double b2,
                           double z1, double z2, double n, double S, double L, KnownReaches* known)
{
    const double dx = L / kProfileStepsPerReach;
    const bool plainInputs = reachInRange(Q, n, dx);

    const SectionState start = sectionAt(b1, z1, sideLength(z1), y0);
    // The head is formed from the start velocity as stored in single precision.
    run.startVelocity = single(cdiv(Q, start.A));
    ProfileHead head = stepHead(run.startVelocity, y0, cpow(start.R, 4.0 / 3.0), n);

    // A reach of one section whose flow has settled (a step starting from the head the step
    // before started from, as where each takes the critical depth) repeats that step to its
    // end: the step before's end is taken again rather than worked out anew.
    const bool oneSection = b1 == b2 && z1 == z2;
    std::optional<ProfileHead> stepStart;
    double y = y0;
    const ReachSteps reach(Q, b1, b2, z1, z2, n, S, plainInputs);
    // A step is a function of the reach's inputs and of what the steps before it left.
    KnownReaches::Reach* steps = known ? &known->reach(Q, y0, b1, b2, z1, z2, n, S, L) : nullptr;
    for (int k = 1; k <= kProfileStepsPerReach; ++k) {
        run.ProfileRow = nextRow(run.ProfileRow);

        // The section moves linearly from (b1, z1) to (b2, z2) over the five steps, so
        // the last step of an inlet transition lies in the canal's own section.
        const ProfileSection section = reach.sectionAtPosition(k);

        if (steps && k <= steps->count) {
            const KnownReaches::Step& step = steps->steps[static_cast<std::size_t>(k) - 1];
            y = step.y;
            head = step.head;
            stepStart = step.start;
            run.tookCriticalDepth = run.tookCriticalDepth || step.tookCriticalDepth;
        } else {
            bool tookCriticalDepth = false;
            const bool repeats = oneSection && stepStart && *stepStart == head;
            if (!repeats) {
                stepStart = head;
                const StretchEnd end = reach.step(head, k, dx);
                y = end.y;
                head = end.head;
                tookCriticalDepth = end.tookCriticalDepth;
            }
            run.tookCriticalDepth = run.tookCriticalDepth || tookCriticalDepth;
            if (steps)
                steps->steps[static_cast<std::size_t>(steps->count++)] = {y, head, stepStart, tookCriticalDepth};
        }

        run.ProfileStation = single(static_cast<double>(run.ProfileStation) + dx);
        drop.ApproachProfile(run.ProfileRow, 1) = run.ProfileStation;
        drop.ApproachProfile(run.ProfileRow, 2) = y;
        run.sections.push_back(section);
        if (run.stop.deeperThan && run.ProfileRow >= kFirstRowPastControlSection &&
            drop.ApproachProfile(run.ProfileRow, 2) > *run.stop.deeperThan)
            run.wentDeeper = true;
        if (run.ended())
            break;
    }
    return single(y);
}

ProfileRun ComputeApproachProfile(DesignState& s, const ProfileStop& stop, KnownReaches* known)
{
    ProfileRun run;
    run.stop = stop;
    const double Q = s.Discharge;
    const double B = s.basin.Width;
    const double b = s.upstream.BottomWidth;
    const double z = s.upstream.SideSlope;
    const double n = s.upstream.ManningN;
    const double S = s.upstream.BedSlope;
    const bool hasTransition = s.transitions.InletLength != 0;

    const int rows = (hasTransition ? 3 : 2) * kProfileStepsPerReach;
    s.verticalDrop.ApproachProfile.allocate(rows, 2);
    double y =
        profileApproachReach(s.verticalDrop, run, Q, s.control.Depth, B, B, 0, 0, n, S, -static_cast<double>(s.control.Length));
    if (hasTransition) {
        if (!run.ended())
            y = profileApproachReach(s.verticalDrop, run, Q, y, B, b, 0, z, n, S, -static_cast<double>(s.transitions.InletLength));
    } else if (!run.ended()) {
        y = depthAcrossSuddenChange(Q, y, {B, 0}, {b, z}, run.tookCriticalDepth);
    }
    // The canal's reach starts the same in many widths where the flow passed through a
    // critical depth on its way: only those are kept.
    if (!run.ended())
        profileApproachReach(s.verticalDrop, run, Q, y, b, b, z, z, n, S, -5, run.tookCriticalDepth ? known : nullptr);
    return run;
}

} // namespace torlena
