#pragma once
// The computations of one row of the basin performance check (the basin's hydraulic
// jump at one of ten discharges) and the verdict below the table. The three
// structures' sheets call them row by row.
#include "app/chosen_basin.h"
#include "app/messages.h"
#include "app/parameters.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace torlena {

// The cells of the sheets' table: rows 0 to 2 are the header, rows 3 to 12 the ten discharges;
// column 0 numbers the rows.
constexpr int kBasinCheckRows = 13;
constexpr int kBasinCheckColumns = 10;
using BasinCheckCells = std::array<std::array<std::string, kBasinCheckColumns>, kBasinCheckRows>;

// The values that one row hands to the jump length. A sheet starts every opening
// from zero, so nothing of another design or opening reaches a row.
struct BasinRowState {
    float RowJumpDepth1 = 0; // toe depth y1 of the current row (m)
    float RowJumpDepth2 = 0; // sequent depth y2 of the current row (m)
    float RowJumpLength = 0; // jump length of the current row (m)
};

// What the user is told when the energy gives the toe no lossless depth.
extern const char* const kNoLowerConjugateMessage;

// The check row's toe depth for discharge Q: energy from the top of the drop (depth y0
// in a section of bottom width b0 and side slope Z0, bed at Etop) to the basin floor
// Ebasin, loss coefficient 1.1 on the velocity head at the toe, in a basin of width B
// and side slope Zb: the depth on the supercritical branch of y + 1.1·V²/(2g) = H, as the
// design's jump takes it. Newton from the lossless depth of lowerConjugateDepth (a
// rectangle of width B) returns the depth from which its last step was taken, once a step
// is below 0.00001 m; where that start does not exist, Newton fails or ends off the
// supercritical branch or below half a millimetre, the root on that branch is bracketed
// (supercriticalDepthAtEnergy).
// None, with the user told kNoLowerConjugateMessage, when the head cannot carry Q into
// the basin supercritically. Other failures throw CalcError (NoConvergence at the
// iteration bound).
std::optional<float> SolveToeDepth(Messages& messages, double Q, double y0, double b0, double Z0, double B,
                                   double Zb, double Etop, double Ebasin);

// The check row's sequent depth by equal momentum in a basin of width B and side slope
// Z, always the one above the critical depth: the rectangle's closed form when Z is
// exactly 0, else Newton from 10·y1 (from twice the critical depth when 10·y1 is not
// above it, so that it never reaches the root below), each iterate stored in single
// precision, until a step is below 0.0001 m. None when y1 is not below the critical
// depth: the flow entering the basin is not supercritical and no jump forms.
std::optional<float> SolveBasinSequentDepth(double Q, double y1, double B, double Z);

// Where the factor K of the trapezoidal basin (type 6) comes from.
enum class TrapezoidalFactor {
    ParameterBox,        // the chute: the basin design parameters' lengthFactorTrapezoidal
    SideSlopePolynomial, // the inclined drop: trapezoidalLengthFactorOfSideSlope
};

// The row's jump length by the length rule of the basin type `basin`
// (basins/basin_type.h) with its factor K read from the basin design parameters now, or for the trapezoidal
// basin from its side slope when `trapezoidal` says so; SAF's Froude number is that of
// the row's own discharge Qi at the toe. No type chosen leaves RowJumpLength as it is.
// B and Z: the basin's width and side slope.
void rowJumpLength(BasinRowState& row, const BasinDesignParameters& basinDesignParameters, std::optional<GridBasin> basin, double Qi, double B,
                   double Z, TrapezoidalFactor trapezoidal);

// Advice lines of the verdict.
extern const char* const kJumpSubmergenceAdvice; // chute and inclined drop
extern const char* const kPoolDepthAdvice;       // vertical drop

// Column 9 of a row in which no hydraulic jump forms (no sequent depth above critical).
extern const char* const kNoJumpMark; // "SIN RESALTO"
// Column 9 of every row of a design without a basin: no basin holds its jump.
extern const char* const kNoBasinMark; // "SIN POZA"
// Column 9 of a chute's row whose flow cannot reach the basin supercritical, down the chute
// or into the basin: it has no jump depths, and the verdict says why.
extern const char* const kSubcriticalMark; // "SUBCRÍTICO"

// Why a design without a basin passes no check, and what to do.
extern const char* const kNoBasinNote;
// Why a row has no toe depth: the flow cannot enter the basin supercritically.
extern const char* const kNoToeDepthReason;

// What the verdict says beyond the rows' marks: what makes the whole design unacceptable
// whatever its rows show (no basin, a notice that it lies outside the method), and why a
// row could not be computed (index 0 for row 1).
struct BasinVerdictNotes {
    std::vector<std::string> design;
    std::array<std::string, 10> rowReasons{};
};

// The verdict from columns 1 and 9 of the data rows: acceptance when every row reads
// "OK" and no design note stands; otherwise the design notes, then a "Para Q=" line per
// row that reads "--" (the jump is swept out), in which no jump forms (kNoJumpMark) or
// that could not be computed (column 9 empty or kSubcriticalMark, with its reason where
// one is known), and the advice when a row reads "--". Rows marked kNoBasinMark add no
// line: the design note says it once. Lines end in CR LF.
std::string WriteBasinVerdict(const BasinCheckCells& cells, const std::string& advice,
                              const BasinVerdictNotes& notes = {});

} // namespace torlena
