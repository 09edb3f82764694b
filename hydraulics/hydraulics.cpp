#include "hydraulics/hydraulics.h"

#include "app/checked.h"
#include "hydraulics/bracket.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

namespace torlena {

float storedTopWidth(float b, float z, float y)
{
    return single(sectionTopWidth(b, z, y));
}

double FlowSection::depthOfArea(double A) const
{
    if (z == 0)
        return cdiv(A, b);
    return cdiv(csqrt(b * b + 4 * z * A) - b, 2 * z);
}

namespace {

// Roots are halved until the bracket is this narrow against its upper end: a depth kept
// in single precision holds seven digits, and no design compares two closer than that.
constexpr double kDepthPrecision = 1e-12;

// The middle of the bracket of a depth once halved to kDepthPrecision.
template <class Below>
double halvedDepth(const Below& below, Bracket bracket)
{
    return finite(halve(below, bracket, kDepthPrecision).middle());
}

// Where g·A³ < f·Q²·T, computed as depthOfLeastEnergy computes it, is known without
// working it out: it holds at every depth it is asked below `holdsBelow` and fails above
// `failsAbove`. Nowhere where that is not proven.
struct LeastEnergySides {
    double holdsBelow = -HUGE_VAL;
    double failsAbove = HUGE_VAL;
    bool known() const { return holdsBelow > 0; }
};

// Whether y and every rounded step of g·A³ and f·Q²·T at y, computed as the predicate
// computes them, lie well within the normal range of a double.
bool leastEnergyStepsNormal(double b, double z, double target, double y)
{
    const double zy = z * y;
    const double bzy = b + zy;
    const double A = bzy * y;
    const double gA = kGravity * A;
    const double gA2 = gA * A;
    const double twoZy = 2 * z * y;
    const double T = b + twoZy;
    const auto normal = [](double x) { return x >= 0x1p-1000 && x <= 0x1p1000; };
    return normal(y) && normal(zy) && normal(bzy) && normal(A) && normal(gA) && normal(gA2) && normal(gA2 * A) &&
           normal(twoZy) && normal(T) && normal(target * T);
}

// Why the answers are the predicate's own. For b >= 0 and z > 0 the exact ratio
// R(y) = g·A³/(t·T) (t = f·Q², the double the predicate uses) rises with a log-slope
// 3·(1 + z·y/(b + z·y)) − 2·z·y/(b + 2·z·y) >= 2, so R(y) <= R(x)·(y/x)² for y < x. While
// every rounded step lies well within the normal range (checked at r/4 and 4·r, each step
// rising with y), the computed g·A³ is within 12 roundings of the exact one (A within 3,
// then three products) and t·T within 3: the computed predicate holds where
// R < (1 − u)³/(1 + u)¹² and fails where R > (1 + u)³/(1 − u)¹², u = 2⁻⁵³. The root r is
// worked out by Newton (from above, g·A³ − t·T being convex), and the predicate itself
// asked at p = r·(1 − 2⁻⁴⁴), where it must hold, and at q = r·(1 + 2⁻⁴⁴), where it must
// fail. Then R(p) < (1 + u)³/(1 − u)¹², and below p·(1 − 2⁻⁴⁴) R lies lower by a factor of
// (1 − 2⁻⁴⁴)², about 1 − 1024·u, far past the 30 or so roundings (and the one of that
// product): the predicate holds there; likewise it fails above q·(1 + 2⁻⁴⁴). With the
// bound within [r/2, 2·r], the widening asks only depths within [r/4, 4·r] (it doubles
// only past a depth where the predicate holds, below 2·r, and halves only past one where
// it fails, above r/2), and the halving none outside the widened bracket.
template <class Below>
LeastEnergySides leastEnergySides(double b, double z, double target, double bound, const Below& below)
{
    if (!(b >= 0 && z > 0 && target > 0 && bound > 0 && bound < HUGE_VAL))
        return {};
    double r = bound;
    for (int passes = 0; passes < 12; ++passes) {
        const double A = (b + z * r) * r;
        const double T = b + 2 * z * r;
        const double step = (kGravity * A * A * A - target * T) / (3 * kGravity * A * A * T - 2 * target * z);
        r -= step;
        if (!(std::fabs(step) > 0x1p-50 * r))
            break;
    }
    if (!(bound >= r / 2 && bound <= 2 * r && leastEnergyStepsNormal(b, z, target, r / 4) &&
          leastEnergyStepsNormal(b, z, target, 4 * r)))
        return {};
    constexpr double kBand = 0x1p-44;
    const double p = r * (1 - kBand);
    const double q = r * (1 + kBand);
    if (!(below(p) && !below(q)))
        return {};
    return {p * (1 - kBand), q * (1 + kBand)};
}

} // namespace

double rectangularCriticalDepth(double q)
{
    return finite(std::cbrt(q * q / kGravity));
}

double depthOfLeastEnergy(const FlowSection& s, double f)
{
    if (s.z == 0) // y³ = f·q²/g
        return rectangularCriticalDepth(csqrt(f) * cdiv(s.Q, s.b));
    // g·A³ − f·Q²·T rises with the depth from below 0. Neither the rectangle of the
    // bottom width nor the triangle of the side slopes reaches it sooner than the
    // trapezoid, so their closed forms bound the depth from above.
    const double target = f * s.Q * s.Q;
    const auto below = [&](double y) {
        const double A = s.area(y);
        return kGravity * A * A * A < target * s.topWidth(y);
    };
    double bound = 1; // a start for a section of neither
    if (s.b > 0)
        bound = std::cbrt(cdiv(target, kGravity * s.b * s.b));
    if (s.z > 0) {
        const double triangle = cpow(cdiv(2 * target, kGravity * s.z * s.z), 0.2);
        bound = s.b > 0 ? std::min(bound, triangle) : triangle;
    }
    // The bracketing and halving below ask `below` at some fifty depths; those whose answer
    // is already known (LeastEnergySides) are answered without it, the same answers.
    const LeastEnergySides sides = leastEnergySides(s.b, s.z, target, bound, below);
    const auto answered = [&](double y) {
        // Whole conditions rather than branches: which side a depth lies is a coin's toss.
        const bool holds = y < sides.holdsBelow;
        return (holds | (y > sides.failsAbove)) ? holds : below(y);
    };
    // Rounding can leave the bound a hair short of the root.
    const double high = widenUpward(answered, 0, bound).high;
    const Bracket bracket = widenDownward(answered, high / 2, high);
    if (!sides.known())
        return halvedDepth(below, bracket);
    // Its lower end half its upper one, both within [r/4, 4·r].
    return finite(halveOctave(answered, bracket, kDepthPrecision).middle());
}

double criticalDepth(const FlowSection& s)
{
    return depthOfLeastEnergy(s, 1);
}

double criticalEnergy(const FlowSection& s)
{
    return s.specificEnergy(criticalDepth(s));
}

std::optional<double> supercriticalDepthAtEnergy(const FlowSection& s, double E, double f)
{
    return supercriticalDepthAtEnergy(s, E, f, depthOfLeastEnergy(s, f));
}

std::optional<double> supercriticalDepthAtEnergy(const FlowSection& s, double E, double f, double least)
{
    const auto energy = [&](double y) { return finite(y + f * s.velocityHead(y)); };
    if (!(energy(least) < E))
        return std::nullopt;
    // Below the least energy the energy falls as the depth rises.
    const auto below = [&](double y) { return energy(y) > E; };
    return halvedDepth(below, widenDownward(below, least / 2, least));
}

double subcriticalDepthAtEnergy(const FlowSection& s, double E, double from)
{
    // Above the critical depth the energy rises with the depth, and at E it is above E.
    const auto below = [&](double y) { return s.specificEnergy(y) < E; };
    return halvedDepth(below, widenUpward(below, from, std::max(from, E)));
}

std::optional<double> subcriticalDepthAtEnergy(const FlowSection& s, double E)
{
    const double yc = criticalDepth(s);
    if (s.specificEnergy(yc) > E)
        return std::nullopt;
    return subcriticalDepthAtEnergy(s, E, yc);
}

double rectangularConjugateDepth(double q, double y)
{
    return finite(-y / 2 + csqrt(y * y / 4 + cdiv(2 * q * q, kGravity * y)));
}

double sequentDepth(const FlowSection& s, double y1)
{
    if (s.z == 0)
        return rectangularConjugateDepth(cdiv(s.Q, s.b), y1);
    // Between the two depths of a jump the momentum lies below theirs: doubling from
    // above y1 passes the sequent depth, and from there Newton falls onto it.
    const double M1 = s.momentum(y1);
    const auto below = [&](double y) { return s.momentum(y) < M1; };
    double y = widenUpward(below, y1, 2 * y1).high;
    for (int iterations = 0;; ++iterations) {
        if (iterations > kMaxIterations)
            failNoConvergence();
        const double A = s.area(y);
        // dM/dy = A − Q²·T/(g·A²), above 0 past the critical depth.
        const double step = cdiv(s.momentum(y) - M1, A - cdiv(s.Q * s.Q * s.topWidth(y), kGravity * A * A));
        y -= step;
        if (!(step > kDepthPrecision * y))
            return finite(y);
    }
}

double controlSectionUnitDischarge(double E)
{
    return finite(1.48 * cpow(E, 1.5));
}

double levelMatchingSubmergence(double Vd, double V2, double y2)
{
    return cdiv(Vd * Vd - V2 * V2, V2 * V2 + 2 * kGravity * y2);
}

double stillingBasinWidth(double Q)
{
    return cdiv(18.78 * csqrt(Q), Q + 10.11);
}

namespace {

// Whether a pass of the iterations below may take its powers as products: a positive depth
// in a section of no negative width and a slope below 10^30, whose area and top width (and
// the perimeter, where a pass takes its power) lie far inside the range of double, so that
// their powers and products keep full precision. There no step of the pass but its last
// quotient can overflow or divide by zero (the derivatives stay above a fixed share of A²
// and A⁴), and an overflowing quotient leaves the iterate not finite: the pass needs none
// of the checks.
bool keepsPrecision(double size)
{
    return (size > 1e-30) & (size < 1e30);
}

bool productsKeepTheirPrecision(double b, double z, double y, double A, double T)
{
    return b >= 0 && z >= 0 && z < 1e30 && y > 0 && keepsPrecision(A) && keepsPrecision(T);
}

// The arithmetic of a pass of the iterations below: checked, with its powers from pow; or
// plain, with its powers as products, where productsKeepTheirPrecision says so.
struct PowersFromPow : CheckedArithmetic {
    static double cube(double x) { return pow(x, 3); }
    static double fourth(double x) { return pow(x, 4); }
};
struct PowersAsProducts : PlainArithmetic {
    static double cube(double x) { return x * x * x; }
    static double fourth(double x) { return (x * x) * (x * x); }
};

// Whether the next iterate of a single-precision Newton pass from y, formed in double with
// its powers as products, `quick`, lies clear of a single-precision rounding boundary: the
// products differ from pow in the last bits only, and the pass's quotients keep that small
// against the depths (the derivatives stay well away from zero), so that there `quick`
// stores as the iterate formed from pow would. Not near a boundary, nor where `quick` is not
// finite: the pass is then formed again from pow.
bool clearOfBoundary(double y, double quick)
{
    // Rounding keeps order: where both ends of the hair store as one float, so does `quick`
    // (the next pass need not wait for the ends). The tests are joined without branches,
    // and finiteness is read as |x| ≤ the largest finite value (false for NaN), so that a
    // loop over many passes can take them side by side.
    const double hair = 0x1p-39 * (std::fabs(y) + std::fabs(quick));
    const float below = static_cast<float>(quick - hair);
    const float above = static_cast<float>(quick + hair);
    return (std::fabs(quick) <= DBL_MAX) & (below == above) & (std::fabs(below) <= FLT_MAX);
}

// The stored iterate `quick` gives where it lies clear of a boundary, none elsewhere.
std::optional<float> storedIfClear(double y, double quick)
{
    if (!clearOfBoundary(y, quick))
        return std::nullopt;
    return static_cast<float>(quick);
}

// Whether an iteration that stored `y` after `yPrev` has settled: a step below 1 mm.
bool settledAt(float y, float yPrev)
{
    return std::fabs(static_cast<double>(y) - yPrev) < 0.001;
}

// A single-precision Newton iteration as the depth solvers below take it: from 1 m, each
// iterate stored in single, until a step below 1 mm; a pass at a time, so that several
// iterations can run side by side. Each solver forms its own passes.
class StoredIteration {
public:
    bool settled() const { return settledAt(y_, yPrev_); }
    float depth() const { return y_; }

protected:
    // Counts a pass, failing past the limit, and returns the depth it starts from.
    double startPass()
    {
        if (++steps_ > kMaxIterations)
            failNoConvergence();
        yPrev_ = y_;
        return y_;
    }
    // Ends the pass with `stored`, the iterate its products gave clear of a rounding
    // boundary, or else with the pass formed from pow.
    template <typename FromPow>
    void store(const std::optional<float>& stored, const FromPow& fromPow)
    {
        setDepth(stored ? *stored : single(fromPow()));
    }
    void setDepth(float y) { y_ = y; }

private:
    float y_ = 1.0f;
    float yPrev_ = 0.0f;
    int steps_ = 0;
};

// The depth an iteration settles on.
template <typename Iteration>
float settledDepth(Iteration iteration)
{
    while (!iteration.settled())
        iteration.pass();
    return iteration.depth();
}

// The passes of Newton's iteration for the critical depth, on A³/T = K.
class CriticalDepthPasses {
public:
    CriticalDepthPasses(double Q, double b, double z)
        : section_{Q, b, z}, K_(cdiv(Q * Q, kGravity)), c_(z == 0 ? K_ / (3 * (b * b)) : 0),
          rectangle_(z == 0 && c_ > 1e-200 && c_ < 1e200 && b >= 0 && keepsPrecision(b))
    {
    }

    // In a rectangle whose sizes keep the products' precision (its top width b lying far
    // inside the range of double, its area b·y too) a pass is
    // y − (b²y³ − K)/(3b²y²) = 2y/3 + c/y², c = K/(3b²): one quotient where the pass below
    // takes three in turn, and two positive terms, each within a few ulps (y² is exact, y
    // being single), so that the sum lies as close to the pass's value as the products do.
    // Written without branches, so that a loop over several iterations can take it side by
    // side.
    static bool quickFormFits(bool rectangle, double b, double y)
    {
        return rectangle & (y > 0) & keepsPrecision(b * y);
    }
    static double quickForm(double y, double c) { return y * (2.0 / 3.0) + c / (y * y); }

    bool rectangle() const { return rectangle_; }
    double c() const { return c_; }

    // The stored iterate of the pass from y. The quick form inline, where a rectangle's
    // passes nearly all end; the rest out of line.
    float next(double y) const
    {
        const bool fits = quickFormFits(rectangle_, section_.b, y);
        if (fits) {
            const double quick = quickForm(y, c_);
            if (clearOfBoundary(y, quick))
                return static_cast<float>(quick);
        }
        return nextWithoutQuickForm(*this, y, fits);
    }

private:
    // The pass from y where the quick form does not give it: from pow where it fits but lies
    // near a rounding boundary, else from the products where they serve, else from pow. The
    // passes by value, so that an iteration holding them keeps its own state in registers.
    [[gnu::noinline]] static float nextWithoutQuickForm(CriticalDepthPasses passes, double y, bool quickFormFitted)
    {
        const FlowSection& section = passes.section_;
        if (quickFormFitted)
            return single(passes.passWith<PowersFromPow>(y, section.area(y), section.topWidth(y)));
        const double A = section.area(y);
        const double T = section.topWidth(y);
        if (productsKeepTheirPrecision(section.b, section.z, y, A, T))
            if (const std::optional<float> stored = storedIfClear(y, passes.passWith<PowersAsProducts>(y, A, T)))
                return *stored;
        return single(passes.passWith<PowersFromPow>(y, A, T));
    }

    // Newton's pass from y, of area A and top width T, in the arithmetic of `Ops`.
    template <typename Ops>
    double passWith(double y, double A, double T) const
    {
        const double A3 = Ops::cube(A);
        const double f = Ops::div(A3, T) - K_;
        const double fp = 3 * A * A - Ops::div(2 * section_.z * A3, T * T);
        return y - Ops::div(f, fp);
    }

    FlowSection section_;
    double K_;
    double c_;
    bool rectangle_;
};

// Critical depth: Newton on A³/T = K.
class CriticalDepthIteration : public StoredIteration {
public:
    CriticalDepthIteration(double Q, double b, double z) : passes_(Q, b, z) {}

    void pass()
    {
        const double y = startPass();
        setDepth(passes_.next(y));
    }

private:
    CriticalDepthPasses passes_;
};

// The critical depths of up to kLanes discharges in one section, side by side. Each pass of
// the lanes still running forms, for all of them at once, the quick form of
// CriticalDepthPasses::next as straight-line arithmetic over plain arrays (which the
// compiler takes several lanes to an instruction): the same operations on the same values,
// and next's own tests of whether it holds, so that a lane takes that iterate exactly where
// next would. Any other lane's pass is next's own. Every running lane passes once a round,
// so that a lane's pass count is the round's, and the lanes that reach the limit fail together
// as each would alone; a lane that fails otherwise stops alone. A lane that settles or fails
// gives its slot to the last one running, so that the quick forms are formed for the running
// lanes only, their count rounded up to four.
class CriticalDepthLanes {
public:
    static constexpr std::size_t kLanes = 16;

    // Writes each lane's depth to depths[lane] as run() settles it; none where it fails.
    CriticalDepthLanes(const double* Q, std::size_t count, double b, double z, std::optional<float>* depths)
        : b_(b), depths_(depths)
    {
        y_.fill(1.0f);
        for (std::size_t lane = 0; lane < count; ++lane) {
            depths[lane] = std::nullopt;
            try {
                passes_[lane].emplace(Q[lane], b, z);
            } catch (const CalcError&) {
                continue;
            }
            // Every iteration starts from 1 m, unsettled (its iterate before the first is 0).
            const std::size_t slot = running_++;
            lane_[slot] = lane;
            c_[slot] = passes_[lane]->c();
            rectangle_[slot] = passes_[lane]->rectangle();
        }
    }

    void run()
    {
        for (int passes = 1; running_ > 0; ++passes) {
            if (passes > kMaxIterations) {
                running_ = 0;
                return;
            }
            switch ((running_ + 3) / 4) {
            case 1: formQuick<4>(); break;
            case 2: formQuick<8>(); break;
            case 3: formQuick<12>(); break;
            default: formQuick<16>(); break;
            }
            // From the last slot down, so that a slot given up takes a lane already passed.
            // A lane whose quick form held has its iterate already, and goes on unless it
            // settled there.
            for (std::size_t slot = running_; slot-- > 0;) {
                if (!stops_[slot])
                    continue;
                if (!fits_[slot]) {
                    const float from = y_[slot];
                    if (const std::optional<float> next = passOnItsOwn(slot))
                        y_[slot] = *next;
                    else {
                        giveUp(slot);
                        continue;
                    }
                    if (!settledAt(y_[slot], from))
                        continue;
                }
                depths_[lane_[slot]] = y_[slot];
                giveUp(slot);
            }
        }
    }

private:
    // The quick form of the pass of the first N slots and whether it holds for each; where
    // it does, the slot's iterate, and whether it settles there. Where it does not, the slot
    // keeps its depth and is marked to stop: its pass is formed on its own.
    template <std::size_t N>
    void formQuick()
    {
        for (std::size_t slot = 0; slot < N; ++slot) {
            const float from = y_[slot];
            const double y = from;
            const double quick = CriticalDepthPasses::quickForm(y, c_[slot]);
            const float stored = static_cast<float>(quick);
            const int fits = CriticalDepthPasses::quickFormFits(rectangle_[slot] != 0, b_, y) & clearOfBoundary(y, quick);
            fits_[slot] = fits;
            y_[slot] = fits ? stored : from;
            stops_[slot] = !fits | settledAt(stored, from);
        }
    }

    // The pass of a slot whose quick form does not hold; none where it fails.
    std::optional<float> passOnItsOwn(std::size_t slot) const
    {
        try {
            return passes_[lane_[slot]]->next(y_[slot]);
        } catch (const CalcError&) {
            return std::nullopt;
        }
    }

    // The last running lane takes the slot.
    void giveUp(std::size_t slot)
    {
        const std::size_t last = --running_;
        y_[slot] = y_[last];
        c_[slot] = c_[last];
        rectangle_[slot] = rectangle_[last];
        lane_[slot] = lane_[last];
    }

    double b_;
    std::optional<float>* depths_;
    std::array<std::optional<CriticalDepthPasses>, kLanes> passes_; // by lane
    std::size_t running_ = 0;
    // By slot: the running lanes first. Slots past them hold a harmless depth (1 m, or the
    // last of a lane that stopped).
    std::array<float, kLanes> y_;
    std::array<double, kLanes> c_{};
    // Whole numbers rather than bools: only so does the compiler vectorize formQuick.
    std::array<int, kLanes> rectangle_{}, fits_{}, stops_{};
    std::array<std::size_t, kLanes> lane_{};
};

// Normal depth: Newton on A⁵/P² = K.
class NormalDepthIteration : public StoredIteration {
public:
    NormalDepthIteration(double Q, double b, double z, double n, double S)
        : section_{Q, b, z}, s_(sideLength(z)), K_(cpow(cdiv(Q * n, cpow(S, 0.5)), 3))
    {
    }

    void pass()
    {
        const double y = startPass();
        const double A = section_.area(y);
        const double P = sectionPerimeterOfSides(section_.b, s_, y);
        const double T = section_.topWidth(y);
        std::optional<float> stored;
        if (productsKeepTheirPrecision(section_.b, section_.z, y, A, T) && keepsPrecision(P))
            stored = storedIfClear(y, passWith<PowersAsProducts>(y, A, P, T));
        store(stored, [&] { return passWith<PowersFromPow>(y, A, P, T); });
    }

private:
    // Newton's pass from y, of area A, perimeter P and top width T, in the arithmetic of `Ops`.
    template <typename Ops>
    double passWith(double y, double A, double P, double T) const
    {
        const double A4 = Ops::fourth(A);
        const double A5 = A4 * A;
        const double f = Ops::div(A5, P * P) - K_;
        const double fp = Ops::div(5 * P * T * A4 - 4 * s_ * A5, Ops::cube(P));
        return y - Ops::div(f, fp);
    }

    FlowSection section_;
    double s_;
    double K_;
};

} // namespace

float SolveCriticalDepth(double Q, double b, double z)
{
    return settledDepth(CriticalDepthIteration(Q, b, z));
}

void SolveCriticalDepths(const double* Q, std::size_t count, double b, double z, std::optional<float>* depths)
{
    for (std::size_t first = 0; first < count; first += CriticalDepthLanes::kLanes) {
        const std::size_t lanes = std::min(CriticalDepthLanes::kLanes, count - first);
        CriticalDepthLanes(Q + first, lanes, b, z, depths + first).run();
    }
}

float SolveNormalDepth(double Q, double b, double z, double n, double S)
{
    return settledDepth(NormalDepthIteration(Q, b, z, n, S));
}

double chuteControlEnergy(double Q, double b, double z)
{
    const double yc = SolveCriticalDepth(Q, b, z);
    const double Vc = cdiv(Q, sectionArea(b, z, yc));
    return finite(yc + velocityHead(Vc));
}

std::optional<double> lowerConjugateDepth(double Q, double y0, double V0, double Z0, double Zb, double B)
{
    const double a = -(Z0 + y0 - Zb + velocityHead(V0));
    const double c = cdiv(Q * Q, (2 * kGravity) * B * B);
    const double p = -a * a / 3;
    const double r = (2 * a * a * a + 27 * c) / 27;
    const double D = finite(r * r / 4 + p * p * p / 27);
    if (D > 0)
        return std::nullopt;
    // D = 0: the two positive roots coincide; the trigonometric rule with its cosine
    // held to [-1, 1] gives their common value.
    const double rho = csqrt(-cpow(p / 3, 3));
    const double kappa = std::clamp(cdiv(-0.5 * r, rho), -1.0, 1.0);
    const double phi = cacos(kappa);
    const double t = 2 * csqrt(-p / 3) * std::cos((phi + 2 * 2 * 3.1415) / 3);
    return finite(t - a / 3);
}

} // namespace torlena
