#pragma once
// Example designs, as a user types them into the boxes, that a calculation test and
// the test of its window both use. What a hand calculation (python3 as a calculator,
// from the design formulas) gives for them is written down in the calculation tests.
#include "app/design_state.h"
#include "app/numtext.h"
#include "design/chute_boxes.h"
#include "design/inclined_drop_boxes.h"
#include "design/vertical_drop_boxes.h"

#include <string>

namespace torlena::testing {

// --- Chute ---------------------------------------------------------------------------

// The one-reach chute: Q = 3 m³/s; both canals b = 1.5, Z = 1.5, n = 0.014, S = 0.0008;
// chute b = 1.2, Z = 0, n = 0.014, one reach at S = 0.08 from 120 m to 112 m; outlet
// 110.5 m; basin 2.4 m wide, rectangular; Z1 = 2, Z2 = 1.5; k = 10 %; station 1000.
inline ChuteBoxes oneReachChute()
{
    ChuteBoxes b;
    b.Text5 = "3";
    b.Text6 = "1.5";
    b.Text7 = "1.5";
    b.Text8 = "0.014";
    b.Text9 = "0.0008";
    b.Text10 = "1.2";
    b.Text11 = "0";
    b.Text12 = "0.014";
    b.Text13 = "0.08";
    b.Text16 = "1.5";
    b.Text18 = "1.5";
    b.Text19 = "0.014";
    b.Text20 = "0.0008";
    b.Text23 = "2.4";
    b.Text24 = "0";
    b.Text1 = "120";
    b.Text2 = "112";
    b.Text4 = "110.5";
    b.Text21 = "2";
    b.Text22 = "1.5";
    b.Text25 = "1000";
    b.Text26 = "10";
    b.Text17 = "1";
    return b;
}

// What the example chutes (canal b 1.5, Z 1.5, into a chute 1.2 m wide) say once complete:
// the chute's section needs more energy than the canal brings (by hand E1 = 0.9256 m,
// Ec = 1.2907 m), so the canal rises to a depth of 1.266 m at the inlet, 0.216 m over its
// 1.05-m wall, where a chute 1.98 m wide would do (the inlet test works these out).
inline const std::string kExampleChuteInletMessage =
    "La sección de la rápida necesita 0.365 m más de energía que la que trae el canal aguas arriba: en la "
    "entrada el agua del canal subiría a un tirante de 1.266 m, 0.216 m sobre el borde de su muro de 1.05 m. "
    "Aumente el Ancho de base(b) del canal de la rápida a por lo menos 1.98 m, o baje el piso de la sección de "
    "control 0.365 m bajo el fondo del canal aguas arriba.";

// The same chute in two reaches: 120 → 116 m at 0.08 (50 m), then 116 → 112 m at 0.2 (20 m).
inline ChuteBoxes twoReachChute()
{
    ChuteBoxes b = oneReachChute();
    b.Text17 = "2";
    b.Text3 = "116";
    b.Text15 = "0.2";
    return b;
}

// What the two-reach chute says of its wall once complete: sized from the depth 0.2747 m
// at its end (+ 0.30 → 0.55 m), it stands below the air-entrained depth 5 m down reach 1
// (by hand, the standard step from the critical depth 0.8605 m: y = 0.5462 m, F = 1.977,
// 0.906·y·e^(0.061·F) = 0.5583 m); a wall of 0.60 m holds it, 0.3253 m above the end depth.
inline const std::string kTwoReachChuteWallMessage =
    "El tirante con ingreso de aire sobrepasa el muro del canal de la rápida (0.55 m): 0.558 m a 5 m del inicio "
    "de la rápida (progresiva 1+005.00), 0.008 m por encima. Aumente el Bordo libre \"En canal rápida:\" de la "
    "ventana \"Bordo Libre - Transición- Tanque Amortiguador\" a por lo menos 0.33 m.";

// Three reaches: 120 → 116 m at 0.08 (50 m), 116 → 113 m at 0.15 (20 m), 113 → 112 m at 0.05 (20 m).
inline ChuteBoxes threeReachChute()
{
    ChuteBoxes b = oneReachChute();
    b.Text17 = "3";
    b.Text3 = "116";
    b.Text15 = "0.15";
    b.Text27 = "113";
    b.Text14 = "0.05";
    return b;
}

// --- The drops' upstream canals ----------------------------------------------------------

// An upstream canal as typed: discharge (Text5), bottom width, side slope, Manning's n
// and bed slope (Text6 to Text9).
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
    boxes.Text5 = canal.Q;
    boxes.Text6 = canal.b;
    boxes.Text7 = canal.Z;
    boxes.Text8 = canal.n;
    boxes.Text9 = canal.S;
}

// What the inclined drop's live preview reads: the canal and a 2.2-m rectangular basin.
inline InclinedDropBoxes inclinedPreviewBoxes(const CanalTexts& canal)
{
    InclinedDropBoxes boxes;
    typeUpstreamCanal(boxes, canal);
    boxes.Text23 = "2.2";
    boxes.Text24 = "0";
    return boxes;
}

// What the vertical drop's live preview reads: the canal and a 2.2-m basin.
inline VerticalDropBoxes verticalPreviewBoxes(const CanalTexts& canal)
{
    VerticalDropBoxes boxes;
    typeUpstreamCanal(boxes, canal);
    boxes.Text23 = "2.2";
    return boxes;
}

// Upstream-canal and control-section variables holding a value that no preview of
// these examples produces, so that a test sees which of them a step leaves alone.
inline DesignState previewSentinelState(float value = 9.5f)
{
    DesignState s;
    for (float* v : {&s.Discharge, &s.UpstreamBottomWidth, &s.UpstreamSideSlope, &s.UpstreamManningN,
                     &s.UpstreamBedSlope, &s.UpstreamNormalDepth, &s.UpstreamVelocity, &s.UpstreamFroude,
                     &s.ControlDepth, &s.ControlSectionRise, &s.BasinWidth})
        *v = value;
    return s;
}

// --- Inclined drop -------------------------------------------------------------------------

// A 3-m drop, 100 m to 97 m, from the slow canal into the 2.2-m rectangular basin, the
// same canal downstream; station 1250 (hand: rise 0.332, y1 = 0.1042, y2 = 1.2207,
// Fr1 = 8.632). Text3 "10", Text21 "2" and Text22 "1.5" as the window opens.
inline InclinedDropBoxes subcriticalInclinedDrop()
{
    InclinedDropBoxes b = inclinedPreviewBoxes(kSlowCanal);
    b.Text16 = "1.5";
    b.Text18 = "1";
    b.Text19 = "0.025";
    b.Text20 = "0.001";
    b.Text2 = "100";
    b.Text4 = "97";
    b.Text25 = "1250";
    return b;
}

// The steep canal into the same basin, outlet 98 m; the downstream canal is wide and
// rough, so that its flow is slow even on the upstream slope.
inline InclinedDropBoxes supercriticalInclinedDrop()
{
    InclinedDropBoxes b = subcriticalInclinedDrop();
    typeUpstreamCanal(b, kSteepCanal);
    b.Text16 = "3";
    b.Text18 = "1.5";
    b.Text19 = "0.06";
    b.Text4 = "98";
    return b;
}

// The same drop 5.5 m high, 105.5 m to 100 m: above 4.5 m the calculation asks
// whether to go on.
inline InclinedDropBoxes highInclinedDrop()
{
    InclinedDropBoxes b = subcriticalInclinedDrop();
    b.Text2 = "105.5";
    b.Text4 = "100";
    return b;
}

// The steep canal with the slow canal's roughness and slope downstream, for the normal
// mode: the flow reaches the crest faster than critical and no control section forms.
inline InclinedDropBoxes steepApproachInclinedDrop()
{
    InclinedDropBoxes b = supercriticalInclinedDrop();
    b.Text19 = "0.025";
    b.Text20 = "0.001";
    return b;
}

// The smallest crest radius on a sloping canal, for the supercritical mode: Q 0.5; both
// canals b 1, Z 1, n 0.025, S 0.02; basin 1.2 m rectangular; start 100 m, outlet 99 m;
// station 0. The calculation leaves CurveRadius 0.15.
inline InclinedDropBoxes smallestCrestInclinedDrop()
{
    InclinedDropBoxes b;
    b.Text5 = "0.5";
    b.Text6 = "1";
    b.Text7 = "1";
    b.Text8 = "0.025";
    b.Text9 = "0.02";
    b.Text16 = "1";
    b.Text18 = "1";
    b.Text19 = "0.025";
    b.Text20 = "0.02";
    b.Text23 = "1.2";
    b.Text24 = "0";
    b.Text2 = "100";
    b.Text4 = "99";
    b.Text25 = "0";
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
    b.Text5 = "18.09";
    b.Text6 = "3.44619";
    b.Text7 = "0";
    b.Text8 = "0.03226";
    b.Text9 = "0.000166474";
    b.Text10 = "1.697";
    b.Text11 = "0";
    b.Text12 = "0.01362";
    b.Text17 = "2";
    b.Text13 = "0.47";
    b.Text15 = "0.035";
    b.Text16 = "1.4229";
    b.Text18 = "0.44";
    b.Text19 = "0.0232";
    b.Text20 = "0.000118";
    b.Text23 = "3.68059";
    b.Text24 = "0.24";
    b.Text21 = "3.44";
    b.Text22 = "2.82";
    b.Text26 = "1.02";
    b.Text25 = "1000";
    b.Text1 = numText(E + 24.738);
    b.Text3 = numText(E + 9.75);
    b.Text2 = numText(E);
    b.Text4 = numText(E + 0.68);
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
    b.Text5 = "3.7";
    b.Text6 = "1";
    b.Text7 = "2";
    b.Text8 = "0.02";
    b.Text9 = "0.004";
    b.Text16 = "0.8";
    b.Text18 = "0";
    b.Text19 = "0.012";
    b.Text20 = "0.005";
    b.Text23 = "4.8";
    b.Text24 = "0";
    b.Text2 = "100";
    b.Text4 = "99.3";
    b.Text25 = "0";
    b.Text21 = "2";
    b.Text22 = "1.5";
    b.Text3 = "10";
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
    b.Text9 = "0.02";
    b.Text16 = "1";
    b.Text18 = "0";
    b.Text19 = "0.06";
    return b;
}

// --- Vertical drop -------------------------------------------------------------------------

// A 2-m drop from 102 m to 100 m between two equal canals, Q = 1 m³/s, b = 1 m, z = 1,
// n = 0.015, S = 0.001 (normal depth 0.5947801); basin 1 m wide; exit ramp 0; station 1000.
inline VerticalDropBoxes verticalDropExample()
{
    VerticalDropBoxes b;
    b.Text5 = "1";
    b.Text25 = "1000";
    b.Text2 = "102";
    b.Text4 = "100";
    b.Text22 = "0";
    b.Text6 = "1";
    b.Text7 = "1";
    b.Text8 = "0.015";
    b.Text9 = "0.001";
    b.Text16 = "1";
    b.Text18 = "1";
    b.Text19 = "0.015";
    b.Text20 = "0.001";
    b.Text23 = "1";
    return b;
}

} // namespace torlena::testing
