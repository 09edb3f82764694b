#pragma once
// The nappe of a vertical drop: the drop number, the free nappe's length, pool and jump
// depths, and the nappe over a basin with floor blocks. The vertical drop's basin is
// sized by them and its check rows judge by them.
#include "app/checked.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

// The free nappe of a vertical drop with unit discharge q falling `fall` metres, by the
// drop number D = q²/(9.81·fall³).
struct FreeNappe {
    double dropNumber;   // D
    double nappeLength;  // drop wall to the toe of the jump, 4.3·fall·D^0.27
    double poolDepth;    // water under the nappe, fall·D^0.22
    double toeDepth;     // y1 = 0.54·fall·D^0.425
    double sequentDepth; // y2 = 1.66·fall·D^0.27
};
// Throws CalcError for a fall or unit discharge that gives no drop number (a zero or
// negative fall).
FreeNappe freeNappe(double q, double fall);
// Its parts, as freeNappe computes them: the drop number, and the jump's two depths from it.
double dropNumber(double q, double fall);
// The drop number in its two steps, for falls shared by several unit discharges: the
// fall's cube, and D from it.
double fallCubed(double fall);
// Inline, as the two depths below: a basin's check rows take them some ten times a floor.
inline double dropNumberOfCube(double q, double fallCubed)
{
    return cdiv(q * q, kGravity * fallCubed);
}
// The fall at which q has the drop number D, (q²/(9.81·D))^(1/3).
double fallOfDropNumber(double q, double dropNumber);
// The drop number and the powers of it the free nappe takes: D^0.425 for the toe depth,
// D^0.27 for the sequent depth and the nappe's length. Both fail alike, for a negative D.
struct NappePowers {
    double dropNumber, toePower, sequentPower;
};
inline NappePowers nappePowers(double dropNumber)
{
    return {dropNumber, cpow(dropNumber, 0.425), cpow(dropNumber, 0.27)};
}
// The jump's depths from the powers.
inline double nappeToeDepthOfPower(double fall, double power)
{
    return finite(0.54 * fall * power);
}
inline double nappeSequentDepthOfPower(double fall, double power)
{
    return finite(1.66 * fall * power);
}
inline double nappeToeDepth(double fall, double dropNumber)
{
    return nappeToeDepthOfPower(fall, cpow(dropNumber, 0.425));
}
inline double nappeSequentDepth(double fall, double dropNumber)
{
    return nappeSequentDepthOfPower(fall, cpow(dropNumber, 0.27));
}
// The free nappe of the fall from the drop number's powers, as freeNappe(q, fall) gives it.
FreeNappe freeNappe(double fall, const NappePowers& powers);
// The water under the nappe, fall·D^0.22.
double nappePoolDepth(double fall, double dropNumber);

// The sequent depth of the jump in the basin with floor blocks, 2.15·yc of the critical
// depth yc at the drop.
double floorBlockSequentDepth(double yc);

// The nappe over the basin with floor blocks, in units of the critical depth yc at the
// drop: with h = yn − fall the upstream surface above the floor (negative below it) and
// ht = h − y2, Lf1 = (√(3.195 − 4.368·ht/yc) − 0.406)·yc, Lf2 the same with h, Ls from
// Lf2, and the distance from the drop wall to the blocks L1 = (Lf1 + Ls)/2. The basin
// goes on L2 = 0.8·yc and L3 = 1.75·yc beyond L1, whatever the fall.
struct BlockNappe {
    double Lf1, Lf2, Ls, L1, L2, L3;
};
// Throws CalcError where a root has no argument (the surface more than 3.195/4.368
// critical depths above the floor).
BlockNappe blockNappe(double yc, double yn, double y2, double fall);
// L2 and L3 of blockNappe alone: the fall does not move them.
struct BlockPoolLengths {
    double L2, L3;
};
BlockPoolLengths blockPoolLengths(double yc);
// Whether the relations hold at all: where the second root term √(3.195 − 4.368·h/yc) −
// 0.406 turns negative, Ls's denominator 0.185 + 0.456·Lf2/yc runs towards 0 and L1 to
// absurd lengths. It holds for h/yc at most (3.195 − 0.406²)/4.368, from a fall of
// blockNappeLeastFall on.
bool blockNappeHolds(double yc, double yn, double fall);
double blockNappeLeastFall(double yc, double yn);

} // namespace torlena
