#include "hydraulics/crest_ramp_flow.h"

#include "app/checked.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace torlena {

namespace {

// The share of the toe's velocity head that the method counts as spent on the ramp.
constexpr double kRampLoss = 0.1;
// Newton passes before the bracketed root is taken instead, and their stop.
constexpr int kNewtonPasses = 60;
constexpr double kRelativeStep = 1e-13;

} // namespace

CrestRampFlow::CrestRampFlow(const CrestRampInputs& in)
    : Q_(in.Q), y0_(in.y0), y1_(in.y1), R_(in.R), Z1_(in.Z1), curveEnd_(in.curveEnd)
{
    const double theta = in.theta;
    centreX_ = -R_ * std::sin(theta);
    centreY_ = -R_ * std::cos(theta);
    rampCosine_ = cdiv(Z1_, csqrt(1 + Z1_ * Z1_));
    const double E0 = in.topElevation;
    rampTop_ = double(in.rampTopElevation) - E0;
    toe_ = curveEnd_ + (double(in.rampTopElevation) - double(in.floorElevation)) * Z1_;
    if (!(toe_ > 0) || !(Z1_ > 0))
        throw CalcError(Fault::InvalidArgument);
    fall_ = -bed(toe_).height;
    if (!(fall_ > 0))
        throw CalcError(Fault::InvalidArgument);
    // At the top the flow is in the section it reaches the crest with: the upstream
    // canal's where it arrives supercritical, the control section's (the basin's
    // section) otherwise. The bed flares to the basin's at the toe.
    topWidth_ = in.controlWidth;
    topSlope_ = in.canalFroude > 1 ? in.canalSideSlope : in.basinSideSlope;
    toeWidth_ = in.basinWidth;
    toeSlope_ = in.basinSideSlope;
    basinSectionThroughout_ = topWidth_ == toeWidth_ && topSlope_ == toeSlope_;
    const FlowSection top{Q_, topWidth_, topSlope_};
    topEnergy_ = finite(y0_ * std::cos(theta) + top.velocityHead(y0_));
}

CrestRampFlow::Bed CrestRampFlow::bed(double x) const
{
    if (x <= curveEnd_) {
        // The circle's point above x, and its radius there square to the bed.
        const double u = x - centreX_;
        const double up = csqrt(R_ * R_ - u * u);
        return {centreY_ + up, cdiv(up, R_)};
    }
    return {rampTop_ - (x - curveEnd_) / Z1_, rampCosine_};
}

double CrestRampFlow::supercriticalDepth(double x, double start) const
{
    const double along = x / toe_;
    const FlowSection section{Q_, topWidth_ + (toeWidth_ - topWidth_) * along,
                              topSlope_ + (toeSlope_ - topSlope_) * along};
    const Bed b = bed(x);
    const double c = b.cosine;
    const double H = topEnergy_ - b.height;                 // the energy over the bed
    const double F = 1 + kRampLoss * -b.height / fall_; // the velocity head counted so often
    const double k = F * Q_ * Q_ / (2 * kGravity);
    // d·cos α + F·V²/2g − H and its slope: below its least value it falls with the depth,
    // convex, so that Newton from the falling side settles on the shallow root.
    struct Point {
        double excess, slope;
    };
    const auto at = [&](double d) {
        const double A = section.area(d);
        const double velocityTerm = k / (A * A);
        return Point{finite(d * c + velocityTerm - H), finite(c - 2 * velocityTerm * section.topWidth(d) / A)};
    };
    double d = start;
    Point p = at(d);
    for (int halvings = 0; halvings < 60 && !(p.slope < 0); ++halvings)
        p = at(d /= 2);
    for (int pass = 0; pass < kNewtonPasses && p.slope < 0; ++pass) {
        double next = d - p.excess / p.slope;
        if (!(next > 0))
            next = d / 2;
        if (std::fabs(next - d) <= kRelativeStep * d)
            return next;
        p = at(d = next);
    }
    // Where no shallow depth has the energy, the flow passes at the depth of least energy.
    const std::optional<double> root = supercriticalDepthAtEnergy(section, H / c, F / c);
    return root ? *root : depthOfLeastEnergy(section, F / c);
}

double CrestRampFlow::depth(double x, double near) const
{
    if (!(x > 0))
        return y0_;
    const double d = supercriticalDepth(std::min(x, toe_), near > 0 ? near : y0_);
    return basinSectionThroughout_ || x >= toe_ ? std::max(y1_, d) : d;
}

double CrestRampFlow::surfaceAtDepth(double x, double depth) const
{
    const Bed b = bed(x);
    return b.height + cdiv(depth, b.cosine);
}

CrestRampSurface::CrestRampSurface(const CrestRampInputs& in) : flow(in)
{
    // The surface bends over the crest and straightens down the ramp.
    const double curveEnd = std::min(flow.curveEnd(), flow.toe());
    for (int i = 0; i <= kSteps; ++i)
        xs.push_back(curveEnd * i / kSteps);
    for (int i = 1; i <= kSteps && curveEnd < flow.toe(); ++i)
        xs.push_back(curveEnd + (flow.toe() - curveEnd) * i / kSteps);
    double near = flow.topDepth();
    for (double x : xs) {
        depths.push_back(near = flow.depth(x, near));
        surfaces.push_back(flow.surfaceAtDepth(x, near));
    }
}

double CrestRampSurface::near(double x) const
{
    const auto after = std::lower_bound(xs.begin(), xs.end(), x);
    if (after == xs.end())
        return depths.back();
    if (after == xs.begin() || *after - x < x - *std::prev(after))
        return depths[after - xs.begin()];
    return depths[after - xs.begin() - 1];
}

std::vector<CrestRampSurface::Point> CrestRampSurface::line(std::vector<double> more) const
{
    std::sort(more.begin(), more.end());
    std::vector<Point> points;
    size_t next = 0;
    const auto addUpTo = [&](double x) {
        for (; next < more.size() && more[next] < x; ++next)
            if (more[next] > 0 && (points.empty() || more[next] > points.back().x))
                points.push_back({more[next], surface(more[next])});
    };
    for (size_t i = 0; i < xs.size(); ++i) {
        addUpTo(xs[i]);
        if (points.empty() || xs[i] > points.back().x)
            points.push_back({xs[i], surfaces[i]});
    }
    return points;
}

CrestRampWalls::CrestRampWalls(const CrestRampWallInputs& in)
    : rise(in.rise), So(in.So), upstream(in.upstreamWall),
      rampTop(double(in.rampTopElevation) - double(in.topElevation)), curveEnd(in.curveEnd), Z1(in.Z1),
      basin(double(in.floorElevation) - double(in.topElevation) + double(in.basinWall)),
      E0_(in.topElevation), Er_(in.rampTopElevation), Eb_(in.floorElevation), Hb_(in.basinWall)
{
    const double Hr = in.rampWall;
    rampOffset = csqrt(Hr * Hr + cpow(cdiv(Hr, Z1), 2));
}

CrestRampWalls::Wall CrestRampWalls::standing(double x) const
{
    const double upper = std::min(upstreamTop(x), rampWallTop(x));
    if (!(upper > basin))
        return Wall::Basin;
    return upstreamTop(x) < rampWallTop(x) ? Wall::Upstream : Wall::Ramp;
}

double CrestRampWalls::topOf(Wall wall, double x) const
{
    switch (wall) {
    case Wall::Upstream: return upstreamTop(x);
    case Wall::Ramp: return rampWallTop(x);
    case Wall::Basin: return basin;
    }
    return basin;
}

double CrestRampWalls::top(double x) const
{
    return std::max(std::min(upstreamTop(x), rampWallTop(x)), basin);
}

std::vector<CrestRampWalls::Corner> CrestRampWalls::turns(double from, double to) const
{
    // Where two of the three lines cross (in elevations, as the drawing has always placed
    // them); a crossing is a corner only where the wall standing changes there.
    std::vector<double> xs;
    const double converging = cdiv(1.0, Z1) - So;
    if (converging != 0)
        xs.push_back(cdiv(cdiv(curveEnd, Z1) + rampOffset - upstream + rise + Er_ - E0_, converging));
    xs.push_back((Er_ + rampOffset - Eb_ - Hb_) * Z1 + curveEnd);
    if (So != 0)
        xs.push_back((E0_ - rise + upstream - (Eb_ + Hb_)) / So);
    std::vector<double> inside;
    for (double x : xs)
        if (std::isfinite(x) && x > from && x < to)
            inside.push_back(x);
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    const auto between = [](double a, double b) { return a / 2 + b / 2; };
    std::vector<Corner> kept;
    for (size_t i = 0; i < inside.size(); ++i) {
        const Wall before = standing(between(i == 0 ? from : inside[i - 1], inside[i]));
        const Wall after = standing(between(inside[i], i + 1 == inside.size() ? to : inside[i + 1]));
        if (before != after)
            kept.push_back({inside[i], before, after});
    }
    return kept;
}

std::vector<double> CrestRampWalls::corners(double from, double to) const
{
    std::vector<double> xs;
    for (const Corner& c : turns(from, to))
        xs.push_back(c.x);
    return xs;
}

double CrestRampWalls::elevation(Wall wall, double x) const
{
    switch (wall) {
    case Wall::Upstream: return E0_ - rise - So * x + upstream;
    case Wall::Ramp: return Er_ - (x - curveEnd) / Z1 + rampOffset;
    case Wall::Basin: return Eb_ + Hb_;
    }
    return Eb_ + Hb_;
}

std::vector<CrestRampWalls::Vertex> CrestRampWalls::line(double from, double to) const
{
    std::vector<Vertex> vertices{{from, elevation(standing(from), from)}};
    for (const Corner& c : turns(from, to)) {
        // At a corner both walls stand at one height: the basin's level, else the upstream
        // canal's line.
        const bool basinSide = c.before == Wall::Basin || c.after == Wall::Basin;
        vertices.push_back({c.x, elevation(basinSide ? Wall::Basin : Wall::Upstream, c.x)});
    }
    vertices.push_back({to, elevation(standing(to), to)});
    return vertices;
}

} // namespace torlena
