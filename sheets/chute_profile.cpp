#include "sheets/chute_profile.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/bracket.h"
#include "hydraulics/hydraulics.h"
#include "sheets/chute_step_energy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace torlena {

namespace {

// The residual falls from +∞ at a vanishing depth to a least value and rises again. Where
// it is least: a depth past the bottom of the curve and one before it, then the bottom
// between them to the last digit.
double curveBottom(const ChuteStepEnergy& e)
{
    const auto slopeAt = [&](double y) {
        const double d = e.slope(y);
        return std::isfinite(d) ? d : -1.0; // overflow only at vanishing depths, where it falls
    };
    const auto falling = [&](double y) { return slopeAt(y) < 0; };
    const double deep = widenUpward([&](double y) { return !(slopeAt(y) > 0); }, 0, 1).high;
    return halve(falling, widenDownward(falling, deep, deep), 0).low;
}

// The supercritical depth of the step: the root below the bottom of the curve, found by
// halving brackets from the bottom down, so that no start value can send it to the deep
// root; `above` tells whether the residual lies above 0 at a depth below the bottom.
template <class Above>
double rootBelow(double bottom, const Above& above)
{
    return finite(halve(above, widenDownward(above, bottom, bottom), 0).high);
}

// The supercritical depth of the step; none when the least value lies above 0: the step
// has not the energy to carry the discharge supercritical.
std::optional<double> supercriticalDepth(const ChuteStepEnergy& e)
{
    const double bottom = curveBottom(e);
    if (!(e.residual(bottom) <= 0))
        return std::nullopt;
    return rootBelow(bottom, [&](double y) { return e.residual(y) > 0; });
}

// A bracket a hair wide of the supercritical root, by Newton's method from `start` (a depth
// below the bottom): the residual clears its rounding by far at both ends, so that every
// depth below the lower end lies above the root and every one between the upper end and
// the bottom below it. None where Newton does not settle there.
std::optional<Bracket> hairAroundTheRoot(const ChuteStepEnergy& e, double bottom, double start)
{
    double y = start;
    double slope = 0;
    for (int iteration = 0;; ++iteration) {
        if (iteration > 50 || !(y > 0 && y < bottom))
            return std::nullopt;
        const auto [residual, d] = e.residualAndSlope(y);
        slope = d;
        if (!(slope < 0) || !std::isfinite(slope))
            return std::nullopt;
        const double next = y - residual / slope;
        // Newton's error after a step is of the order of the step squared.
        const bool settled = std::fabs(next - y) <= 1e-8 * y;
        y = next;
        if (settled)
            break;
    }
    // Five times what the residual's rounding can make of two depths' residuals: it stays
    // within 28 units of rounding (2^-53) of the energy its terms add up to.
    const double margin = 3e-14 * std::fabs(e.H);
    double half = 2 * margin / -slope;
    for (int widening = 0; widening < 8; ++widening, half *= 4) {
        const Bracket hair{y - half, y + half};
        if (hair.low > 0 && e.residual(hair.low) > margin && e.residual(hair.high) < -margin)
            return hair;
    }
    return std::nullopt;
}

// The supercritical depths of stretches of one length, each started near where the one
// before ended. What does not depend on the energy to match is worked out once: the
// bottom of the curve, which that energy only shifts (its rounding may move the bottom's
// last digits). Each root is halved down to from the bottom as supercriticalDepth does,
// but only the depths within a hair of it, bracketed by Newton's method from the depth
// before, are worked out: the side of the root the others lie on is known.
class StretchDepths {
public:
    std::optional<double> depth(const ChuteStepEnergy& e, double start)
    {
        if (!bottom_)
            bottom_ = curveBottom(e);
        const double bottom = *bottom_;
        const std::optional<Bracket> hair = hairAroundTheRoot(e, bottom, start);
        // A hair below the bottom has the residual at the bottom below its upper end's.
        if (!(hair && hair->high <= bottom) && !(e.residual(bottom) <= 0))
            return std::nullopt;
        if (!hair)
            return rootBelow(bottom, [&](double y) { return e.residual(y) > 0; });
        return rootBelow(bottom, [&](double y) {
            if (!(y > hair->low))
                return true;
            if (!(y < hair->high))
                return false;
            return e.residual(y) > 0;
        });
    }

private:
    std::optional<double> bottom_;
};

// The flow at the start of a step: its depth, velocity and friction slope; the first
// step of a reach counts no friction of its starting section.
struct StepStart {
    double y, V, Sf;
    bool first;
};

// The energy to match at the end of a stretch `ds` long down which the bed drops `dz`.
double headFrom(const StepStart& start, double dz, double ds)
{
    return start.y + dz + start.V * start.V / (2 * kGravity) - (start.first ? 0 : start.Sf * ds / 2);
}

// The shortest stretch a failing step is divided into before the reach is declared not
// supercritical (m along the bed).
constexpr double kShortestStretch = 0.01;
// The most stretches a step is divided into: a step of a reach hundreds of kilometres
// long stops at stretches of a ten-thousandth of the step, and the count stays far
// from the integer's limit.
constexpr long long kMostPieces = 1LL << 16;

// Whether a stretch covering `share` (a power of 1/2) of a step `ds` long may be halved again.
bool dividable(double ds, double share)
{
    return !(ds * share / 2 < kShortestStretch) && share * kMostPieces > 1;
}

// The station, from the chute start, of the end of a stretch that ends the fraction
// `done` of the step down which the bed drops dz.
float stationAfter(const ProfilePosition& position, double done, double dz, double S)
{
    return single(position.ProfileStation + done * dz / S);
}

// The depths at the ends of a division's stretches. From the second stretch on, each is
// the same function of the one before: the stretches are of one length and drop, the energy
// to match is that of the depth before, and the bottom of the curve is the first stretch's.
// The depths settle on the one the stretch length keeps, and rounding then holds them on
// one double or a short round of them, mostly within a few hundred stretches: once a depth
// comes again the ones after it repeat, so the depth at the end of the division is known
// without walking the tens of thousands of stretches left. A depth that never comes again
// leaves the walk as it was. Each stretch's depth is kept in a table by the depth's bits,
// so that a repeat is seen at the first stretch that ends on a depth met before.
class StretchEnds {
public:
    explicit StretchEnds(long long pieces) : pieces_(pieces) {}

    // Takes the depth at the end of the next stretch; the depth at the end of the last
    // stretch once it is known.
    std::optional<double> add(double y)
    {
        const std::size_t index = ends_.size();
        if (2 * (index + 1) > places_.size())
            grow();
        std::size_t place = placeOf(y);
        for (; places_[place] != 0; place = (place + 1) & (places_.size() - 1)) {
            const std::size_t start = places_[place] - 1;
            if (ends_[start] == y) {
                const long long first = static_cast<long long>(start);
                const long long round = static_cast<long long>(index) - first;
                return ends_[static_cast<std::size_t>(first + (pieces_ - 1 - first) % round)];
            }
        }
        places_[place] = index + 1;
        ends_.push_back(y);
        return std::nullopt;
    }

private:
    // The place a depth's search starts at: the top bits of its bits times an odd constant.
    std::size_t placeOf(double y) const
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &y, sizeof bits);
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - placeBits_));
    }

    // Twice the places (64 at first), the depths kept placed again: at most half are taken.
    void grow()
    {
        placeBits_ = places_.empty() ? 6 : placeBits_ + 1;
        places_.assign(std::size_t{1} << placeBits_, 0);
        for (std::size_t i = 0; i < ends_.size(); ++i) {
            std::size_t place = placeOf(ends_[i]);
            while (places_[place] != 0)
                place = (place + 1) & (places_.size() - 1);
            places_[place] = i + 1;
        }
    }

    long long pieces_;
    std::vector<double> ends_;
    // Each place 0 (free) or 1 + the stretch whose depth it holds; 2^placeBits_ of them.
    std::vector<std::size_t> places_;
    int placeBits_ = 0;
};

// A step whose scheme has no supercritical depth, taken in `pieces` equal stretches of
// the same scheme, twice as many each time, until each has one: the state at its end.
// Throws ChuteFlowNotSupercritical where a stretch shorter than a centimetre (or the
// step's least stretch) still has none (the station at the end of that stretch).
StepStart dividedStep(const ChuteStepEnergy& full, const StepStart& start, const ProfilePosition& position, double dz,
                      double S)
{
    for (long long pieces = 2;; pieces *= 2) {
        const double ds = full.ds / static_cast<double>(pieces);
        StepStart at = start;
        bool through = true;
        StretchDepths depths;
        StretchEnds ends(pieces);
        for (long long piece = 1; piece <= pieces; ++piece) {
            const double share = 1.0 / static_cast<double>(pieces);
            const ChuteStepEnergy e{full.Q, full.b, full.z, full.n, ds, headFrom(at, dz * share, ds)};
            const std::optional<double> y = depths.depth(e, at.y);
            if (!y) {
                if (!dividable(full.ds, share))
                    throw ChuteFlowNotSupercritical{
                        stationAfter(position, static_cast<double>(piece) * share, dz, S)};
                through = false;
                break;
            }
            // The stretches of a round all have a depth: the division gets through.
            const std::optional<double> last = ends.add(*y);
            const double end = last.value_or(*y);
            at = {end, e.velocity(end), e.frictionSlope(end), false};
            if (last)
                break;
        }
        if (through)
            return at;
    }
}

// The longest stretch the follow-up below takes, 2^kLongestFollowedLevel = 32 stretches of
// the finest division (each 1 to 2 cm): longer ones carry the flow on past the place where
// a finer walk finds it out of energy (by a metre in a step of 56 m), and the step then has
// to be divided in full, thousands of stretches, only to stop there after all.
constexpr int kLongestFollowedLevel = 5;

// On a mild reach the flow slows down to the critical depth and cannot go on
// supercritical: a failing step is followed from its start in stretches as short as the
// finest division's, which double where the scheme has a depth, up to
// 2^kLongestFollowedLevel of them, and halve where it has none, so that the place where
// the flow runs out of energy is found in a few dozen stretches whatever the step's
// length. Throws ChuteFlowNotSupercritical there; returns when the flow gets through the
// step, which is then divided as any other failing step. The stretches are of a few
// lengths, the depths of each length worked out together.
void stopWhereTheMildFlowEnds(const ChuteStepEnergy& full, const StepStart& start, const ProfilePosition& position,
                              double dz, double S)
{
    int finestLevel = 1; // the finest division's stretches are 2^-finestLevel of the step
    while (dividable(full.ds, std::ldexp(1.0, -finestLevel)))
        ++finestLevel;
    const double finest = std::ldexp(1.0, -finestLevel);
    // Stretches of 2^level finest ones, never more than half the step.
    const int longestLevel = std::min(kLongestFollowedLevel, finestLevel - 1);
    std::array<StretchDepths, kLongestFollowedLevel + 1> depths;
    StepStart at = start;
    double done = 0; // the fraction of the step behind
    int level = 0;
    // Each stretch that fails halves the next, each that gets through covers at least a
    // finest one: the walk ends well within this many.
    const long long mostStretches = kMaxIterations + static_cast<long long>(2 / finest);
    for (long long stretch = 0; stretch < mostStretches; ++stretch) {
        const double share = std::ldexp(finest, level);
        const double part = std::min(share, 1 - done);
        const double ds = full.ds * part;
        const ChuteStepEnergy e{full.Q, full.b, full.z, full.n, ds, headFrom(at, dz * part, ds)};
        // The step's last stretch may be shorter.
        StretchDepths shorter;
        StretchDepths& ofItsLength = part == share ? depths[static_cast<std::size_t>(level)] : shorter;
        if (const std::optional<double> y = ofItsLength.depth(e, at.y)) {
            at = {*y, e.velocity(*y), e.frictionSlope(*y), false};
            done += part;
            if (!(done < 1))
                return;
            level = std::min(level + 1, longestLevel);
            continue;
        }
        if (level == 0)
            throw ChuteFlowNotSupercritical{stationAfter(position, done + part, dz, S)};
        --level;
    }
    failNoConvergence();
}

// Whether the reach is mild for the discharge: at the critical depth the flow loses
// more energy to friction than the bed drops, so its normal depth lies above it.
bool mildReach(double Q, double b, double z, double n, double S)
{
    const double yc = criticalDepth(FlowSection{Q, b, z});
    const ChuteStepEnergy at{Q, b, z, n, 0, 0};
    return at.frictionSlope(yc) > S;
}

} // namespace

std::string chuteFlowNotSupercriticalPlace(int reach, float station)
{
    return "en el tramo " + std::to_string(reach) + ", a " + numText(Round(station, 2)) +
           " m del inicio de la rápida, el agua ya no tiene la energía para seguir en régimen supercrítico";
}

std::string chuteFlowNotSupercriticalMessage(int reach, float station)
{
    const std::string n = std::to_string(reach);
    return "El flujo en el canal de la rápida no es supercrítico: " + chuteFlowNotSupercriticalPlace(reach, station) +
           ". Aumente la Pendiente tramo " + n + "(S" + n + ") o reduzca la Rugosidad(n) del canal de la rápida.";
}

namespace {

// The reach for discharge Q; each step's end goes into row position.ProfileRow of `profile`
// where one is given.
float followChuteReach(double Q, Table1<float>* profile, ProfilePosition& position, double y0, double b, double z,
                       double n, double S, double zStart, double zEnd)
{
    const double L = cdiv(zStart - zEnd, S);
    const double dz = (zStart - zEnd) / 100;
    const double ds = L * csqrt(1 + S * S) / 100;
    const double sideFactor = sideLength(z);

    const double V0 = cdiv(Q, sectionArea(b, z, y0));
    // The first step carries no friction term of its starting section.
    double H = y0 + dz + velocityHead(V0);
    double y = y0 / 2;
    double zb = zStart;
    float yPrev = 0;
    StepStart start{y0, V0, 0, true};
    const bool mild = mildReach(Q, b, z, n, S);

    for (int step = 1; step <= 100; ++step) {
        position.ProfileRow = toInt16(position.ProfileRow + 1);

        double V = 0, Sf = 0;
        const ChuteStepEnergy energy{Q, b, z, n, ds, H};
        try {
            int iterations = 0;
            double G = 0;
            do {
                if (++iterations > kMaxIterations)
                    failNoConvergence();
                yPrev = single(y);
                const double T = sectionTopWidth(b, z, y);
                const double A = sectionArea(b, z, y);
                V = cdiv(Q, A);
                const double P = sectionPerimeterOfSides(b, sideFactor, y);
                const double R = cdiv(A, P);
                Sf = finite(std::pow(cdiv(V * n, cpow(R, 2.0 / 3.0)), 2));
                G = y + velocityHead(V) + 0.5 * ds * Sf - H;
                const double dG = (1 - froudeNumberSquaredAtVelocity(V, A, T)) -
                                  cdiv(0.5 * ds * n * n, cpow(R, 7.0 / 3.0)) *
                                      (cdiv(2 * R * T * V * V, A) +
                                       cdiv(4 * V * V, 3 * P * P) * (P * T - 2 * A * sideFactor));
                y = finite(y - cdiv(G, dG));
            } while (!(std::fabs(static_cast<double>(yPrev) - y) < 0.00001));
            // Newton may settle on the deep root of the step, where the energy balance
            // also holds: the flow would slow down a steep reach.
            if (!(y > 0) || !energy.fallsAt(y))
                throw CalcError(Fault::InvalidArgument);
            // Nor is every stop a root: after an overshoot to a vanishing depth Newton
            // climbs back in steps shorter than the 0.00001-m stop, where the velocity
            // head is many times the energy to match. Where its last step started, the
            // balance must be off by less than that energy.
            if (!(G < H))
                throw CalcError(Fault::InvalidArgument);
        } catch (const CalcError&) {
            // The step's supercritical depth by brackets; where the step is too long for
            // the scheme to have one, in shorter stretches of the same scheme.
            const std::optional<double> bracketed = supercriticalDepth(energy);
            if (!bracketed && mild)
                stopWhereTheMildFlowEnds(energy, start, position, dz, S);
            const StepStart end = bracketed ? StepStart{*bracketed, energy.velocity(*bracketed),
                                                        energy.frictionSlope(*bracketed), false}
                                            : dividedStep(energy, start, position, dz, S);
            y = end.y;
            yPrev = single(y);
            V = end.V;
            Sf = end.Sf;
        }

        position.ProfileStation = single(position.ProfileStation + cdiv(dz, S));
        zb -= dz;

        // V (and Sf below) are those of the last iteration; y is the final depth.
        if (profile) {
            const int row = position.ProfileRow;
            (*profile)(row, 1) = position.ProfileStation;
            (*profile)(row, 2) = single(y);
            (*profile)(row, 3) = single(zb);
            (*profile)(row, 4) = single(V);
            (*profile)(row, 5) = single(zb + y + velocityHead(V));
        }

        H = y + dz + velocityHead(V) - Sf * ds / 2;
        start = {y, V, Sf, false};
        y = 0.9 * y;
    }
    return yPrev;
}

} // namespace

float profileChuteReach(float discharge, ChuteState& chute, ProfilePosition& position, double y0, double b, double z,
                        double n, double S, double zStart, double zEnd)
{
    return followChuteReach(discharge, &chute.Profile, position, y0, b, z, n, S, zStart, zEnd);
}

float chuteReachEndDepth(double Q, ProfilePosition& position, double y0, double b, double z, double n, double S,
                         double zStart, double zEnd)
{
    return followChuteReach(Q, nullptr, position, y0, b, z, n, S, zStart, zEnd);
}

} // namespace torlena
