#include "design/vertical_drop/vertical_drop_advice.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/appurtenances.h"
#include "basins/floor_blocks.h"
#include "design/frame/transitions.h"
#include "design/frame/typed_value_search.h"
#include "drawing/frame/masks.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torlena::vertical {

const char* const kNoJumpAtDropPrefix = "No se forma el resalto hidráulico al pie de la caída con estos datos: ";
const char* const kApproachThroughCriticalMessage =
    "El perfil de aproximación pasa por el tirante crítico antes de la caída: la poza es más ancha que la "
    "sección que controla el flujo";

namespace {

// A depth, a length or a value to type, as the messages write it.
std::string threeDecimals(double value)
{
    return maskText(Round(value, 3), "0.000");
}

// A figure rounded to `decimals`: as the messages write it with three, in its shortest
// form with more.
std::string decimalsText(double value, int decimals)
{
    const double rounded = Round(value, decimals);
    return decimals == 3 ? maskText(rounded, "0.000") : numText(rounded);
}

// A figure beside the limit it is compared with: three decimals, or more where those
// would round it onto the limit or past it.
std::string figureApart(double value, double limit)
{
    const FigureApart figure = roundedApart(value, limit, 3);
    return decimalsText(figure.value, figure.decimals);
}

// Two figures the message compares, each with the decimals (three or more) at which they
// stand in their order.
std::pair<std::string, std::string> figuresApart(double a, double b)
{
    const int n = decimalsApart(a, b, 3);
    return {decimalsText(a, n), decimalsText(b, n)};
}

// Two depths whose difference is compared with `limit`, written with the decimals (three
// or more) at which their written difference stands on the same side of the limit.
std::pair<std::string, std::string> depthsApart(double low, double high, double limit)
{
    int n = 3;
    while (n < 6 && (Round(Round(high, n) - Round(low, n), n) < limit) != (high - low < limit))
        ++n;
    return {decimalsText(low, n), decimalsText(high, n)};
}

// The boxes of the parameter window a message names.
const char* const kLengthFactor =
    "K de \"LB= K (Y2 - Y1)\" de la ventana \"Bordo Libre - Transición - Poza - Ventilación\"";
const char* const kUpstreamFreeboard =
    "el Bordo libre \"En canal aguas arriba:\" de la ventana \"Bordo Libre - Transición - Poza - Ventilación\"";

// A box of the window a message can ask to change, the design value it sets, and which
// way the change goes.
struct BoxAdvice {
    const char* box;
    float DesignState::*field;
    int direction;
};

const BoxAdvice kLowerOutlet{"la Elev. Salida(m)", &DesignState::OutletElevation, -1};
const BoxAdvice kRaiseDropStart{"la Elev. Inicio de Caída(m)", &DesignState::DropStartElevation, +1};
const BoxAdvice kWiderPool{"el Ancho poza(B)", &DesignState::BasinWidth, +1};
const BoxAdvice kNarrowerPool{"el Ancho poza(B)", &DesignState::BasinWidth, -1};
const BoxAdvice kLongerBasin{"el factor K", &DesignState::BasinLengthFactor, +1};

// The first typed value of a box, from its value in `s` (a design as the upstream canal
// leaves it), at which `test` holds; `guess` is a value expected to hold near it. None when
// no value within the boxes' limit does.
template <class Test>
std::optional<double> boxValue(const BoxAdvice& advice, const DesignState& s, double guess, const Test& test)
{
    using Result = decltype(test(s));
    return typedValueThatHolds(s.*advice.field, advice.direction, guess,
                               std::function<Result(double)>([&](double v) {
                                   DesignState trial = s;
                                   trial.*advice.field = single(v);
                                   return test(trial);
                               }));
}

// "<box> a <value> o más" (or "o menos").
std::string boxText(const BoxAdvice& advice, double value, const char* unit = "")
{
    return std::string(advice.box) + " a " + threeDecimals(value) + unit +
           (advice.direction > 0 ? " o más" : " o menos");
}

template <class Test>
std::optional<std::string> boxTo(const BoxAdvice& advice, const DesignState& s, double guess, const Test& test,
                                 const char* unit = "")
{
    const std::optional<double> value = boxValue(advice, s, guess, test);
    if (!value)
        return std::nullopt;
    return boxText(advice, *value, unit);
}

// "baje la Elev. Salida(m) a X o menos o suba la Elev. Inicio de Caída(m) a Y o más": the
// outlet lowered or the crest raised, each until `holds` does; `byAbout` metres is the
// first guess of the outlet's change, which the crest then takes.
std::string fallAdvice(const DesignState& s, double byAbout, const std::function<bool(const DesignState&)>& holds)
{
    std::vector<std::string> parts;
    if (const auto outlet = boxValue(kLowerOutlet, s, s.OutletElevation - byAbout, holds)) {
        parts.push_back("baje " + boxText(kLowerOutlet, *outlet));
        byAbout = s.OutletElevation - *outlet;
    }
    if (const auto crest = boxValue(kRaiseDropStart, s, s.DropStartElevation + byAbout, holds))
        parts.push_back("suba " + boxText(kRaiseDropStart, *crest));
    if (parts.empty())
        return "aumente el desnivel entre Elev. Inicio de Caída(m) y Elev. Salida(m)";
    return parts.size() == 1 ? parts[0] : parts[0] + " o " + parts[1];
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

std::string basinStopMessage(const VerticalBasinStop& stop, const DesignState& beforeBasin, const BasinChoice& basin)
{
    const auto completes = [&](const DesignState& trial) { return basinCompletes(trial, basin); };
    if (stop.kind == VerticalBasinStop::Kind::NoFloorHoldsTheJump) {
        const std::optional<std::string> wider =
            boxTo(kWiderPool, beforeBasin, 2 * static_cast<double>(beforeBasin.BasinWidth), completes, " m");
        return "La poza no puede contener el resalto hidráulico en todos los caudales de la verificación, de Q a "
               "Q/10: ni con el piso a " +
               numText(kDeepestFloorSteps * kFloorStep) +
               " m bajo la Elev. Salida(m) queda la energía al final del resalto por debajo de la del canal aguas "
               "abajo. " +
               (wider ? "Aumente " + *wider + "." : std::string("Aumente el Ancho poza(B)."));
    }
    // The least fall written rounded up, and the fall apart from it.
    const double least = std::ceil(stop.least * 1000) / 1000;
    return "La caída con obstáculos no es posible con estos datos: la caída de " + figureApart(stop.fall, least) +
           " m desde la Elev. Inicio de Caída(m) hasta el piso de la poza es menor que el tirante normal aguas "
           "arriba menos 0.694 veces el tirante crítico (" +
           threeDecimals(least) +
           " m), fuera del alcance de las relaciones de la poza con bloques. " +
           capitalised(fallAdvice(beforeBasin, stop.least - stop.fall, completes)) +
           ", o elija Caída Vertical Sin Obstáculos.";
}

std::string noJumpMessage(JumpFault fault, const DesignState& s, const DesignState& beforeBasin,
                          const BasinChoice& basin)
{
    const auto completes = [&](const DesignState& trial) { return basinCompletes(trial, basin); };
    const double y1 = s.JumpDepth1;
    const double y2 = s.JumpDepth2;
    if (fault == JumpFault::BasinTooShort && basin.withoutObstacles) {
        // The factor alone makes the length: the floor and the jump stay as they are.
        const std::optional<double> K =
            boxValue(kLongerBasin, beforeBasin, std::ceil(kShortestBasin / (y2 - y1) * 1000) / 1000, completes);
        return "La longitud de la poza, K (Y2 - Y1) = " + figureApart(s.BasinLength, kShortestBasin) +
               " m, es menor de 1 cm: el factor " + kLengthFactor + " es demasiado pequeño. " +
               (K ? "Auméntelo a " + threeDecimals(*K) + " o más." : std::string("Auméntelo."));
    }
    const std::optional<std::string> narrower =
        boxTo(kNarrowerPool, beforeBasin, static_cast<double>(beforeBasin.BasinWidth) / 2, completes, " m");
    const auto [Y1, Y2] = depthsApart(y1, y2, kSequentDepthMargin);
    const std::string cause =
        fault == JumpFault::DepthsTooClose
            ? "el tirante conjugado Y2 (" + Y2 + " m) no supera al tirante Y1 (" + Y1 + " m) en 1 mm"
        : s.BasinLength < kShortestBasin
            ? "la poza tras los bloques, L2 + L3 = " + figureApart(s.BasinLength, kShortestBasin) +
                  " m, es menor de 1 cm"
            : "la poza, L1 + L2 + L3 = " + figureApart(s.StructureLength, kShortestBasin) + " m, es menor de 1 cm";
    return kNoJumpAtDropPrefix + cause + "; el caudal es muy pequeño para el ancho de la poza. " +
           (narrower ? "Reduzca " + *narrower + "." : std::string("Reduzca el Ancho poza(B)."));
}

std::string floorBlocksWithoutRoomMessage(const DesignState& s, const DesignState& beforeBasin,
                                          const Form25Parameters& form25)
{
    // Only the control section's critical depth and the pool's width size the row.
    const auto hasRoom = [&](const DesignState& trial) {
        DesignState t = trial;
        try {
            controlSection(t);
            return floorBlockRowHasRoom(t, form25);
        } catch (const CalcError&) {
            return false;
        }
    };
    // First guess: B·(B / 0.8·yc) = B/2 with yc = (Q²/(g·B²))^(1/3), that is
    // B^(5/3) = 0.4·(Q²/g)^(1/3).
    const double Q = s.Discharge;
    const double guess = std::pow(0.4 * std::cbrt(Q * Q / kGravity), 0.6);
    const std::optional<std::string> wider = boxTo(kWiderPool, beforeBasin, guess, hasRoom, " m");
    const double width = static_cast<double>(s.BasinWidth) + 2.0 * s.LateralContraction;
    const double height = MinBlockHeight(form25).raise(0.8 * static_cast<double>(s.ControlDepth));
    return "La poza con bloques no tiene lugar para un bloque del piso: el ancho entre sus muros, " +
           threeDecimals(width) + " m, no llega a la mitad de la altura de los bloques, " + threeDecimals(height) +
           " m, y el número de bloques se redondea a 0. " +
           (wider ? "Aumente " + *wider : std::string("Aumente el Ancho poza(B)")) +
           ", o elija Caída Vertical Sin Obstáculos.";
}

std::string drownedNappeWarning(const DesignState& s, const VerticalNappe& nappe, const DesignState& beforeBasin,
                                const BasinChoice& basin)
{
    const auto falls = [&](const DesignState& trial) {
        VerticalNappe n;
        return basinCompletes(trial, basin, &n) && !(n.dropNumber > 1);
    };
    // The drop number falls to 1 at a fall of the critical depth of its unit discharge; the
    // fall to the floor grows at least as fast as the drop.
    const double freeFall = nappe.fall * std::cbrt(nappe.dropNumber);
    const auto [pool, fall] = figuresApart(s.PoolDepth, nappe.fall);
    return "La lámina vertiente queda ahogada: el colchón de agua bajo la lámina (Yp = " + pool +
           " m) sobrepasa la altura de caída (" + fall +
           " m), fuera del alcance del método, y su ventilación no tiene sentido. " +
           capitalised(fallAdvice(beforeBasin, freeFall - nappe.fall, falls)) + ".";
}

std::string approachThroughCriticalWarning(const DesignState& s, const DesignState& beforeBasin,
                                          const BasinChoice& basin)
{
    // A narrower pool raises the brink's critical energy and with it the approach's; it must
    // still make a basin, and a pool too narrow for one stays so narrower still.
    const auto subcritical = [&](const DesignState& trial) {
        DesignState t = trial;
        try {
            controlSection(t);
            ComputeInletTransitionLength(t, Structure::VerticalDrop);
            if (approach(t, true).tookCriticalDepth)
                return ValueTest::Fails;
        } catch (const CalcError&) {
            return ValueTest::Fails;
        }
        return basinCompletes(trial, basin) ? ValueTest::Holds : ValueTest::HoldsNever;
    };
    // First guess: the pool whose brink's critical energy, 1.5·yc, is the canal's own.
    const double canalEnergy = s.UpstreamNormalDepth + velocityHead(s.UpstreamVelocity);
    const double brinkDepth = canalEnergy / 1.5;
    const double guess = s.Discharge / std::sqrt(kGravity * brinkDepth * brinkDepth * brinkDepth);
    const std::optional<std::string> narrower = boxTo(kNarrowerPool, beforeBasin, guess, subcritical, " m");
    return std::string(kApproachThroughCriticalMessage) + ". " +
           (narrower ? "Reduzca " + *narrower + "." : std::string("Reduzca el Ancho poza(B)."));
}

std::string approachOverWallsWarning(const DesignState& s, double deepest, const DesignState& beforeBasin,
                                     const Form25Parameters& form25, const BasinChoice& basin)
{
    // A wider pool lowers the approach; it must still make a basin, and once the approach is
    // below the walls a wider pool only makes a basin harder (the blocks' relations need a
    // fall of more critical depths, the jump's depths and length shrink).
    const auto belowWalls = [&](const DesignState& trial) {
        DesignState t = trial;
        try {
            controlSection(t);
            ComputeInletTransitionLength(t, Structure::VerticalDrop);
            const ProfileRun run = approach(t);
            if (deepestApproachDepth(t, run) > t.UpstreamWallHeight)
                return ValueTest::Fails;
        } catch (const CalcError&) {
            return ValueTest::Fails;
        }
        return basinCompletes(trial, basin) ? ValueTest::Holds : ValueTest::HoldsNever;
    };
    // First guess: the pool whose brink's critical energy, 1.5·yc, is that of the canal's
    // water standing at its walls.
    const double wall = s.UpstreamWallHeight;
    const double wallHead =
        velocityHead(s.Discharge / sectionArea(s.UpstreamBottomWidth, s.UpstreamSideSlope, wall));
    const double brinkDepth = (wall + wallHead) / 1.5;
    const double guess = s.Discharge / std::sqrt(kGravity * brinkDepth * brinkDepth * brinkDepth);
    std::vector<std::string> remedies;
    if (auto wider = boxTo(kWiderPool, beforeBasin, guess, belowWalls, " m"))
        remedies.push_back(*wider);
    const double yn = s.UpstreamNormalDepth;
    if (auto freeboard = typedValueThatHolds(form25.FreeboardUpstream(), +1, deepest - yn, [&](double v) {
            return !(deepest > upstreamWallHeight(yn, v));
        }))
        remedies.push_back(std::string(kUpstreamFreeboard) + " a " + threeDecimals(*freeboard) + " m o más");
    const auto [depthText, wallText] = figuresApart(deepest, wall);
    std::string text = "El agua de aproximación sobrepasa los muros del canal aguas arriba: tirante de " + depthText +
                       " m contra una altura de muro de " + wallText + " m. ";
    if (remedies.size() == 2)
        return text + "La poza es demasiado angosta para el caudal: aumente " + remedies[0] + ", o " + remedies[1] +
               ".";
    if (remedies.size() == 1)
        return text + "Aumente " + remedies[0] + ".";
    return text + "La poza es demasiado angosta para el caudal: aumente el Ancho poza(B).";
}

} // namespace torlena::vertical
