#pragma once
// Example designs, as a user types them into the boxes, that a calculation test and
// the test of its window both use. What a hand calculation (python3 as a calculator,
// from the design formulas) gives for them is written down in the calculation tests.
#include "app/design_state.h"
#include "app/numtext.h"
#include "design/chute/chute_boxes.h"
#include "design/inclined_drop/inclined_drop_boxes.h"
#include "design/vertical_drop/vertical_drop_boxes.h"

#include <string>

namespace torlena::testing {

// --- Chute ---------------------------------------------------------------------------

// The one-reach chute: Q = 3 m³/s; both canals b = 1.5, Z = 1.5, n = 0.014, S = 0.0008;
// chute b = 1.2, Z = 0, n = 0.014, one reach at S = 0.08 from 120 m to 112 m; outlet
// 110.5 m; basin 2.4 m wide, rectangular; Z1 = 2, Z2 = 1.5; k = 10 %; station 1000.
inline ChuteBoxes oneReachChute()
{
    ChuteBoxes b;
    b.discharge = "3";
    b.upstreamBottomWidth = "1.5";
    b.upstreamSideSlope = "1.5";
    b.upstreamRoughness = "0.014";
    b.upstreamBedSlope = "0.0008";
    b.chuteBottomWidth = "1.2";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.014";
    b.slopeReach1 = "0.08";
    b.downstreamBottomWidth = "1.5";
    b.downstreamSideSlope = "1.5";
    b.downstreamRoughness = "0.014";
    b.downstreamBedSlope = "0.0008";
    b.basinWidth = "2.4";
    b.basinSideSlope = "0";
    b.chuteStartElevation = "120";
    b.trajectoryStartElevation = "112";
    b.outletElevation = "110.5";
    b.entryRampSlope = "2";
    b.exitRampSlope = "1.5";
    b.startStation = "1000";
    b.submergencePercent = "10";
    b.reachCount = "1";
    return b;
}

// What the example chutes (canal b 1.5, Z 1.5, into a chute 1.2 m wide) say once complete:
// the chute's section needs more energy than the canal brings (by hand E1 = 0.9256 m,
// Ec = 1.2907 m), so the canal rises to a depth of 1.266 m at the inlet, 0.216 m over its
// 1.05-m wall; a chute 1.54 m wide, or an upstream freeboard of 0.44 m, keeps it under; the
// width the window suggests, 1.975 m, is the least the canal feeds with the control floor at
// its bed (the inlet test works these out).
inline const std::string kExampleChuteInletMessage =
    "La sección de la rápida necesita 0.365 m más de energía que la que trae el canal aguas arriba: en la "
    "entrada el agua del canal subiría a un tirante de 1.266 m, 0.216 m sobre el borde de su muro de 1.05 m. "
    "Aumente el Ancho de base(b) del canal de la rápida a por lo menos 1.54 m, con el que el agua del canal "
    "queda bajo su muro, o el Bordo libre \"En canal aguas arriba:\" de la ventana \"Bordo Libre - Transición- "
    "Tanque Amortiguador\" a por lo menos 0.44 m. Con el ancho que sugiere la ventana (Ancho canal rápida "
    "calculado(b): 1.975 m), la sección de control no necesita más energía que la que trae el canal: su piso "
    "queda al nivel del fondo del canal o sobre él, y el agua del canal no sube en la entrada.";

// The same chute in two reaches: 120 → 116 m at 0.08 (50 m), then 116 → 112 m at 0.2 (20 m).
inline ChuteBoxes twoReachChute()
{
    ChuteBoxes b = oneReachChute();
    b.reachCount = "2";
    b.reach2StartElevation = "116";
    b.slopeReach2 = "0.2";
    return b;
}

// What the two-reach chute says of its wall once complete: sized from the depth 0.2747 m
// at its end (+ 0.30 → 0.55 m), it stands below the air-entrained depth 5 m down reach 1
// (by hand, the standard step from the critical depth 0.8605 m: y = 0.5462 m, F = 1.977,
// 0.906·y·e^(0.061·F) = 0.5583 m), a point between two rows of the profile table; a wall
// of 0.60 m holds it, which 0.2747 + 0.31 rounds to.
inline const std::string kTwoReachChuteWallMessage =
    "El tirante con ingreso de aire sobrepasa el muro del canal de la rápida (0.55 m): 0.558 m a 5 m del inicio "
    "de la rápida (progresiva 1+005.00, entre las filas 1+000.50 y 1+005.50 de la tabla \"Perfil Hidráulico de "
    "la Rápida\"), 0.008 m por encima. Aumente el Bordo libre \"En canal rápida:\" de la ventana \"Bordo Libre - "
    "Transición- Tanque Amortiguador\" a por lo menos 0.31 m.";

// Three reaches: 120 → 116 m at 0.08 (50 m), 116 → 113 m at 0.15 (20 m), 113 → 112 m at 0.05 (20 m).
inline ChuteBoxes threeReachChute()
{
    ChuteBoxes b = oneReachChute();
    b.reachCount = "3";
    b.reach2StartElevation = "116";
    b.slopeReach2 = "0.15";
    b.reach3StartElevation = "113";
    b.slopeReach3 = "0.05";
    return b;
}

// Three reaches falling 604 m over 21 km (214 m at 0.0447, 5.2 km at 0.0303, 15.9 km at
// 0.0274) to a basin 2.906 m wide whose outlet stands too high for a jump with basin type 3:
// the stop names "bajar la Elev. Salida(m) a 99.17 o menos".
inline ChuteBoxes longReachNoJumpChute()
{
    ChuteBoxes b = threeReachChute();
    b.discharge = "0.893";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "0.756";
    b.upstreamSideSlope = b.downstreamSideSlope = "1.08";
    b.upstreamRoughness = b.downstreamRoughness = "0.0222";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.00015";
    b.chuteBottomWidth = "2.107";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.0326";
    b.slopeReach1 = "0.0447";
    b.slopeReach2 = "0.0303";
    b.slopeReach3 = "0.0274";
    b.chuteStartElevation = "704.2303";
    b.reach2StartElevation = "694.6508";
    b.reach3StartElevation = "536.8365";
    b.trajectoryStartElevation = "100.0000";
    b.outletElevation = "99.5813";
    b.basinWidth = "2.906";
    b.submergencePercent = "12.8";
    return b;
}

// --- The drops' upstream canals ----------------------------------------------------------

// An upstream canal as typed: discharge, bottom width, side slope, Manning's n and bed
// slope.
struct CanalTexts {
    const char* Q;
    const char* b;
    const char* Z;
    const char* n;
    const char* S;
};
// A slow trapezoidal canal (hand: yn = 0.9524, V = 0.8563, F = 0.3301).
inline constexpr CanalTexts kSlowCanal{"2", "1.5", "1", "0.025", "0.001"};
// A steep lined canal (hand: yn = 0.2835, F = 3.642).
inline constexpr CanalTexts kSteepCanal{"2", "1", "1", "0.014", "0.05"};

template <class Boxes>
void typeUpstreamCanal(Boxes& boxes, const CanalTexts& canal)
{
    boxes.discharge = canal.Q;
    boxes.upstreamBottomWidth = canal.b;
    boxes.upstreamSideSlope = canal.Z;
    boxes.upstreamRoughness = canal.n;
    boxes.upstreamBedSlope = canal.S;
}

// What the inclined drop's live preview reads: the canal and a 2.2-m rectangular basin.
inline InclinedDropBoxes inclinedPreviewBoxes(const CanalTexts& canal)
{
    InclinedDropBoxes boxes;
    typeUpstreamCanal(boxes, canal);
    boxes.basinWidth = "2.2";
    boxes.basinSideSlope = "0";
    return boxes;
}

// What the vertical drop's live preview reads: the canal and a 2.2-m basin.
inline VerticalDropBoxes verticalPreviewBoxes(const CanalTexts& canal)
{
    VerticalDropBoxes boxes;
    typeUpstreamCanal(boxes, canal);
    boxes.basinWidth = "2.2";
    return boxes;
}

// Upstream-canal and control-section variables holding a value that no preview of
// these examples produces, so that a test sees which of them a step leaves alone.
inline DesignState previewSentinelState(float value = 9.5f)
{
    DesignState s;
    for (float* v : {&s.Discharge, &s.upstream.BottomWidth, &s.upstream.SideSlope, &s.upstream.ManningN,
                     &s.upstream.BedSlope, &s.upstream.NormalDepth, &s.upstream.Velocity, &s.upstream.Froude,
                     &s.control.Depth, &s.control.Rise, &s.basin.Width})
        *v = value;
    return s;
}

// --- Inclined drop -------------------------------------------------------------------------

// A 3-m drop, 100 m to 97 m, from the slow canal into the 2.2-m rectangular basin, the
// same canal downstream; station 1250 (hand: rise 0.332, y1 = 0.1042, y2 = 1.2207,
// Fr1 = 8.632). Submergence "10", ramp slopes "2" and "1.5" as the window opens.
inline InclinedDropBoxes subcriticalInclinedDrop()
{
    InclinedDropBoxes b = inclinedPreviewBoxes(kSlowCanal);
    b.downstreamBottomWidth = "1.5";
    b.downstreamSideSlope = "1";
    b.downstreamRoughness = "0.025";
    b.downstreamBedSlope = "0.001";
    b.dropStartElevation = "100";
    b.outletElevation = "97";
    b.startStation = "1250";
    return b;
}

// The steep canal into the same basin, outlet 98 m; the downstream canal is wide and
// rough, so that its flow is slow even on the upstream slope.
inline InclinedDropBoxes supercriticalInclinedDrop()
{
    InclinedDropBoxes b = subcriticalInclinedDrop();
    typeUpstreamCanal(b, kSteepCanal);
    b.downstreamBottomWidth = "3";
    b.downstreamSideSlope = "1.5";
    b.downstreamRoughness = "0.06";
    b.outletElevation = "98";
    return b;
}

// The same drop 5.5 m high, 105.5 m to 100 m: above 4.5 m the calculation asks
// whether to go on.
inline InclinedDropBoxes highInclinedDrop()
{
    InclinedDropBoxes b = subcriticalInclinedDrop();
    b.dropStartElevation = "105.5";
    b.outletElevation = "100";
    return b;
}

// The steep canal with the slow canal's roughness and slope downstream, for the normal
// mode: the flow reaches the crest faster than critical and no control section forms.
inline InclinedDropBoxes steepApproachInclinedDrop()
{
    InclinedDropBoxes b = supercriticalInclinedDrop();
    b.downstreamRoughness = "0.025";
    b.downstreamBedSlope = "0.001";
    return b;
}

// The smallest crest radius on a sloping canal, for the supercritical mode: Q 0.5; both
// canals b 1, Z 1, n 0.025, S 0.02; basin 1.2 m rectangular; start 100 m, outlet 99 m;
// station 0. The calculation leaves profile.CurveRadius 0.15.
inline InclinedDropBoxes smallestCrestInclinedDrop()
{
    InclinedDropBoxes b;
    b.discharge = "0.5";
    b.upstreamBottomWidth = "1";
    b.upstreamSideSlope = "1";
    b.upstreamRoughness = "0.025";
    b.upstreamBedSlope = "0.02";
    b.downstreamBottomWidth = "1";
    b.downstreamSideSlope = "1";
    b.downstreamRoughness = "0.025";
    b.downstreamBedSlope = "0.02";
    b.basinWidth = "1.2";
    b.basinSideSlope = "0";
    b.dropStartElevation = "100";
    b.outletElevation = "99";
    b.startStation = "0";
    return b;
}

// --- Designs in which no hydraulic jump can form ----------------------------------------------

// A two-reach chute users met, with its elevations over a base E: start E + 24.738,
// reach 2 E + 9.75, trajectory E, outlet E + 0.68. By hand (Manning and the profile as
// the design rules give them): at the trajectory y 1.1968, V 8.9069, 5.240 m of energy
// over its bed; the downstream canal ynd 6.3306, Vd 0.6790, 6.354 m over its bed 0.68 m
// higher. The outlet energy lies 1.794 m above the jet's: a jump only loses energy, and
// with k = 1.02 % the submerged sequent energy would have to reach 1.794/0.0102 = 176 m.
inline ChuteBoxes drownedTwoReachChute(double E)
{
    ChuteBoxes b;
    b.discharge = "18.09";
    b.upstreamBottomWidth = "3.44619";
    b.upstreamSideSlope = "0";
    b.upstreamRoughness = "0.03226";
    b.upstreamBedSlope = "0.000166474";
    b.chuteBottomWidth = "1.697";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.01362";
    b.reachCount = "2";
    b.slopeReach1 = "0.47";
    b.slopeReach2 = "0.035";
    b.downstreamBottomWidth = "1.4229";
    b.downstreamSideSlope = "0.44";
    b.downstreamRoughness = "0.0232";
    b.downstreamBedSlope = "0.000118";
    b.basinWidth = "3.68059";
    b.basinSideSlope = "0.24";
    b.entryRampSlope = "3.44";
    b.exitRampSlope = "2.82";
    b.submergencePercent = "1.02";
    b.startStation = "1000";
    b.chuteStartElevation = numText(E + 24.738);
    b.reach2StartElevation = numText(E + 9.75);
    b.trajectoryStartElevation = numText(E);
    b.outletElevation = numText(E + 0.68);
    return b;
}

// An inclined drop users met: Q 3.7 from a canal b 1, Z 2, n 0.02, S 0.004 over a
// 0.7-m drop into a basin 4.8 m wide, out into a narrow canal b 0.8, n 0.012, S 0.005.
// By hand: rise 0.366, crest head 0.589 m; the narrow canal flows 1.668 m deep at
// 2.772 m/s, 2.060 m of head over the outlet bed against 0.7 + 0.366 + 0.589 = 1.655 m
// of the drop's: 0.405 m more, so the sequent energy would have to reach 0.405/0.1 =
// 4.05 m (it once completed with y1 = y2 = 4.050).
inline InclinedDropBoxes drownedInclinedDrop()
{
    InclinedDropBoxes b;
    b.discharge = "3.7";
    b.upstreamBottomWidth = "1";
    b.upstreamSideSlope = "2";
    b.upstreamRoughness = "0.02";
    b.upstreamBedSlope = "0.004";
    b.downstreamBottomWidth = "0.8";
    b.downstreamSideSlope = "0";
    b.downstreamRoughness = "0.012";
    b.downstreamBedSlope = "0.005";
    b.basinWidth = "4.8";
    b.basinSideSlope = "0";
    b.dropStartElevation = "100";
    b.outletElevation = "99.3";
    b.startStation = "0";
    b.entryRampSlope = "2";
    b.exitRampSlope = "1.5";
    b.submergencePercent = "10";
    return b;
}

// The steep canal at 2 % for the supercritical mode, with a 1-m rectangular canal of
// n 0.06 downstream. By hand: 1.1725 m of head over the crest (y 0.3680, V 3.9730), the
// canal's 1.6911 m (y 1.6127, V 1.2402): the drop brings more energy only with the
// outlet at least 0.5185 m below the crest, 25.9 m of curve, ramps, basin and exit ramp
// down the 2 % grade. A basin for 2 m³/s, 2.2 m wide, with its ramps is far shorter, so
// once the iteration places the outlet (the first pass takes it 0.5 m down) the canal
// carries more energy than the drop brings there: no jump forms.
inline InclinedDropBoxes drownedSupercriticalDrop()
{
    InclinedDropBoxes b = supercriticalInclinedDrop();
    b.upstreamBedSlope = "0.02";
    b.downstreamBottomWidth = "1";
    b.downstreamSideSlope = "0";
    b.downstreamRoughness = "0.06";
    return b;
}

// --- Designs at the limit of the jump --------------------------------------------------------

// A chute users met over deep tailwater: Q 2.518; upstream b 0.44, Z 2, n 0.035,
// S 0.0002; chute b 2.09, Z 0.5, n 0.019, one reach at 0.01 from 101.16 to 100;
// downstream b 0.89, Z 0.5, n 0.024, S 0.0003 (2.16 m deep); basin 2.28, Z 0.
inline ChuteBoxes deepTailwaterChute(double outlet)
{
    ChuteBoxes b;
    b.discharge = "2.518";
    b.upstreamBottomWidth = "0.44";
    b.upstreamSideSlope = "2";
    b.upstreamRoughness = "0.035";
    b.upstreamBedSlope = "0.0002";
    b.chuteBottomWidth = "2.09";
    b.chuteSideSlope = "0.5";
    b.chuteRoughness = "0.019";
    b.slopeReach1 = "0.01";
    b.downstreamBottomWidth = "0.89";
    b.downstreamSideSlope = "0.5";
    b.downstreamRoughness = "0.024";
    b.downstreamBedSlope = "0.0003";
    b.basinWidth = "2.28";
    b.basinSideSlope = "0";
    b.chuteStartElevation = "101.16";
    b.trajectoryStartElevation = "100";
    b.outletElevation = numText(Round(outlet, 3));
    b.startStation = "0";
    return b;
}

// An inclined drop users met over deep tailwater, normal mode, trapezoidal basin type
// (row 6): Q 1.61; canals b 1.68, Z 0, n 0.018, S 0.0006 upstream and 0.0002 downstream
// (1.77 m deep); basin 1.87, Z 0; top 103.823; Z1 1.7, Z2 1.5; k 18 %.
inline InclinedDropBoxes deepTailwaterDrop(double outlet)
{
    InclinedDropBoxes b;
    b.discharge = "1.61";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "1.68";
    b.upstreamSideSlope = b.downstreamSideSlope = "0";
    b.upstreamRoughness = b.downstreamRoughness = "0.018";
    b.upstreamBedSlope = "0.0006";
    b.downstreamBedSlope = "0.0002";
    b.basinWidth = "1.87";
    b.basinSideSlope = "0";
    b.dropStartElevation = "103.823";
    b.outletElevation = numText(Round(outlet, 4));
    b.entryRampSlope = "1.7";
    b.exitRampSlope = "1.5";
    b.submergencePercent = "18";
    b.startStation = "0";
    return b;
}

// The supercritical mode with a downstream canal of its own, trapezoidal basin type (row
// 6): Q 1.18; upstream b 1.65, Z 1.5, n 0.014, S 0.069; downstream b 0.93, Z 0, n 0.014;
// basin 2.16, Z 0.8; top 100.151; Z1 1.8, Z2 1.5; k as given. The typed k has no jump
// on the first pass; the level-matching one the loop settles on has a strong one.
inline InclinedDropBoxes ownCanalSupercriticalDrop(const char* k)
{
    InclinedDropBoxes b;
    b.discharge = "1.18";
    b.upstreamBottomWidth = "1.65";
    b.upstreamSideSlope = "1.5";
    b.upstreamRoughness = "0.014";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.069";
    b.downstreamBottomWidth = "0.93";
    b.downstreamSideSlope = "0";
    b.downstreamRoughness = "0.014";
    b.basinWidth = "2.16";
    b.basinSideSlope = "0.8";
    b.dropStartElevation = "100.151";
    b.outletElevation = "99.219";
    b.entryRampSlope = "1.8";
    b.exitRampSlope = "1.5";
    b.submergencePercent = k;
    b.startStation = "0";
    return b;
}

// --- Vertical drop -------------------------------------------------------------------------

// A 2-m drop from 102 m to 100 m between two equal canals, Q = 1 m³/s, b = 1 m, z = 1,
// n = 0.015, S = 0.001 (normal depth 0.5947801); basin 1 m wide; exit ramp 0; station 1000.
inline VerticalDropBoxes verticalDropExample()
{
    VerticalDropBoxes b;
    b.discharge = "1";
    b.startStation = "1000";
    b.dropStartElevation = "102";
    b.outletElevation = "100";
    b.exitRampSlope = "0";
    b.upstreamBottomWidth = "1";
    b.upstreamSideSlope = "1";
    b.upstreamRoughness = "0.015";
    b.upstreamBedSlope = "0.001";
    b.downstreamBottomWidth = "1";
    b.downstreamSideSlope = "1";
    b.downstreamRoughness = "0.015";
    b.downstreamBedSlope = "0.001";
    b.basinWidth = "1";
    return b;
}

} // namespace torlena::testing
