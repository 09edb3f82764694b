#include "design/wall_warnings.h"

#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/numtext.h"
#include "app/parameters.h"
#include "drawing/frame/masks.h"
#include "sheets/profile_table.h"

#include <algorithm>
#include <cmath>

namespace torlena {

const char* const kFreeboardWindowCaption = "Bordo Libre - Transición- Tanque Amortiguador";

namespace {

constexpr int kHalvings = 200;

// The root of a rising quantity: `below(x)` tells x lies short of it. The upper end is
// doubled until it passes the root, then the bracket is halved to the last digits.
template <class Below>
double risingRoot(const Below& below, double low, double high)
{
    for (int i = 0; i < kHalvings && below(high); ++i)
        high *= 2;
    for (int i = 0; i < kHalvings; ++i) {
        const double mid = (low + high) / 2;
        (below(mid) ? low : high) = mid;
    }
    return high;
}
// The drawn chute wall changes from the canal's height to the chute's over this length.
constexpr double kTaperLength = 5;

double area(double b, double z, double y)
{
    return (b + z * y) * y;
}

double specificEnergy(double Q, double b, double z, double y)
{
    const double V = Q / area(b, z, y);
    return y + V * V / (2 * kGravity);
}

// A length or height as the messages write it: three decimals, never 0 for a real excess.
std::string metres(double x)
{
    const double r = Round(x, 3);
    return numText(r > 0 || x <= 0 ? r : 0.001) + " m";
}

// The least freeboard, to the centimetre above, whose wall (sizingDepth + freeboard,
// rounded to 0.05 m as the walls are) holds `water`: reaches it, as both are stored in
// single precision. The allowances keep single-precision noise from adding a step.
double freeboardToHold(double water, double sizingDepth)
{
    const double wall = std::ceil(water / 0.05 - 1e-4) * 0.05;
    return std::max(0.0, std::ceil((wall - sizingDepth) * 100 - 1e-3) / 100);
}

std::string raiseFreeboard(const char* caption, double freeboard)
{
    return "Aumente el Bordo libre \"" + std::string(caption) + "\" de la ventana \"" + kFreeboardWindowCaption +
           "\" a por lo menos " + metres(freeboard) + ".";
}

// The worst excess of a depth over the wall along the chute.
struct Excess {
    double over = 0;     // metres above the wall; 0 when nowhere
    double depth = 0;
    double station = 0;  // from the chute start

    void take(double d, double x, double wall)
    {
        if (d - wall > over)
            *this = {d - wall, d, x};
    }
};

std::string chutePlace(const DesignState& s, double x)
{
    return "a " + numText(Round(x, 2)) + " m del inicio de la rápida (progresiva " +
           maskText(double(s.StartStation) + x, "0+000.00") + ")";
}

} // namespace

double subcriticalDepthAtEnergy(double Q, double b, double z, double E, double from)
{
    const auto below = [&](double y) { return specificEnergy(Q, b, z, y) < E; };
    return finite(risingRoot(below, from, std::max(from, E)));
}

double criticalEnergy(double Q, double b, double z)
{
    // Critical flow: 9.81·A³/T = Q², the left side growing with the depth.
    const auto excess = [&](double y) {
        const double A = area(b, z, y);
        return kGravity * A * A * A / (b + 2 * z * y) - Q * Q;
    };
    const double depth = risingRoot([&](double y) { return excess(y) < 0; }, 0, 1);
    return finite(specificEnergy(Q, b, z, depth));
}

std::string chuteInletMessage(const DesignState& s, double canalEnergy, double controlEnergy, double missingRise)
{
    const double Q = s.Discharge;
    const double bu = s.UpstreamBottomWidth;
    const double zu = s.UpstreamSideSlope;
    const double depth = subcriticalDepthAtEnergy(Q, bu, zu, controlEnergy, s.UpstreamNormalDepth);
    const double wall = s.UpstreamWallHeight;
    const std::string side = depth > wall ? " sobre el borde de su muro de " : " bajo el borde de su muro de ";

    // The chute width whose critical energy the canal brings.
    const double z = s.ChuteSideSlope;
    const double narrow = s.ChuteBottomWidth;
    const auto tooNarrow = [&](double width) { return criticalEnergy(Q, width, z) > canalEnergy; };
    const double wide = risingRoot(tooNarrow, narrow, std::max(2.0 * narrow, 0.1));
    const double width = std::ceil(wide * 100 - 1e-6) / 100;

    return "La sección de la rápida necesita " + metres(missingRise) +
           " más de energía que la que trae el canal aguas arriba: en la entrada el agua del canal subiría a un "
           "tirante de " +
           metres(depth) + ", " + metres(std::fabs(depth - wall)) + side + metres(wall) +
           ". Aumente el Ancho de base(b) del canal de la rápida a por lo menos " + metres(width) +
           ", o baje el piso de la sección de control " + metres(missingRise) +
           " bajo el fondo del canal aguas arriba.";
}

std::optional<std::string> chuteWallMessage(const DesignState& s)
{
    const double wall = s.ChuteWallHeight;
    const double b = s.ChuteBottomWidth;
    const double z = s.ChuteSideSlope;
    Excess water, air;
    const auto point = [&](double x, double y, double V) {
        if (x < kTaperLength)
            return;
        water.take(y, x, wall);
        try {
            air.take(single(YA(y, V, b, z)), x, wall); // as the profile table stores it
        } catch (const CalcError&) {
            // A point whose Froude number cannot be formed has no air-entrained depth.
        }
    };
    const Table1<float>& p = s.ChuteProfile;
    for (int i = 1; i <= p.rows(); ++i)
        point(p(i, 1), p(i, 2), p(i, 4));
    point(s.StructureLength, s.DropStartDepth, s.DropStartVelocity);
    if (!(air.over > 0) && !(water.over > 0))
        return std::nullopt;

    const auto excessText = [&](const Excess& e) {
        return metres(e.depth) + " " + chutePlace(s, e.station) + ", " + metres(e.over) + " por encima";
    };
    std::string text;
    if (water.over > 0) {
        text = "El agua sobrepasa el muro del canal de la rápida (" + metres(wall) + "): un tirante de " +
               excessText(water);
        if (air.over > 0)
            text += "; con ingreso de aire, " + excessText(air);
    } else {
        text = "El tirante con ingreso de aire sobrepasa el muro del canal de la rápida (" + metres(wall) +
               "): " + excessText(air);
    }
    const double highest = std::max(water.depth, air.depth);
    return text + ". " + raiseFreeboard(kChuteChannelFreeboardLabel, freeboardToHold(highest, s.DropStartDepth));
}

std::optional<std::string> basinWallMessage(const DesignState& s)
{
    // Compared in single precision, as the design stores its depths.
    const float water = single((1 + double(s.SubmergenceFactor)) * s.JumpDepth2);
    const float wall = s.BasinWallHeight;
    if (!(water > wall))
        return std::nullopt;
    return "El agua de diseño en la poza, (1 + k)·Y2 = " + metres(water) + ", sobrepasa su muro de " + metres(wall) +
           " en " + metres(double(water) - wall) + ". " +
           raiseFreeboard("En poza de disipación:", freeboardToHold(water, s.JumpDepth2));
}

std::optional<std::string> rampWallMessage(const DesignState& s)
{
    const double water = s.DropStartDepth;
    const double wall = s.ChuteWallHeight;
    if (!(water > wall))
        return std::nullopt;
    const double sizingDepth = (double(s.DropStartDepth) + s.JumpDepth1) / 2;
    return "El agua sobrepasa el muro de la rampa (" + metres(wall) + "): un tirante de " + metres(water) +
           " al inicio de la caída, " + metres(water - wall) + " por encima. " +
           raiseFreeboard(kRampChannelFreeboardLabel, freeboardToHold(water, sizingDepth));
}

} // namespace torlena
