#include "sheets/basin_check_routines.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_type.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena {

const char* const kNoLowerConjugateMessage =
    "NO ES POSIBLE CALCULAR TIRANTE CONJUGADO MENOR DEL RESALTO, CORREGIR ENTRADA DE DATOS";

const char* const kJumpSubmergenceAdvice = "SE RECOMIENDA INCREMENTAR EL % DE AHOGAMIENTO DEL RESALTO";
const char* const kPoolDepthAdvice = "SE RECOMIENDA INCREMENTAR LA PROFUNDIDAD DE LA POZA";
const char* const kNoJumpMark = "SIN RESALTO";
const char* const kNoBasinMark = "SIN POZA";
const char* const kSubcriticalMark = "SUBCRÍTICO";
const char* const kNoBasinNote = "No se ha elegido un tipo de poza: elija un tipo de poza en la tabla de la "
                                 "ventana de diseño.";
const char* const kNoToeDepthReason = "la energía sobre el piso de la poza no alcanza para que el caudal entre en "
                                      "ella en régimen supercrítico";

std::optional<float> SolveToeDepth(Messages& messages, double Q, double y0, double b0, double Z0, double B,
                                   double Zb, double Etop, double Ebasin)
{
    const double V0 = FlowSection{Q, b0, Z0}.velocity(y0);
    const double H = finite(y0 + (Etop - Ebasin) + velocityHead(V0));
    // The toe on the supercritical branch of y + 1.1·V²/(2g) = H in the basin itself, as
    // the design finds its own toe; none when even the least head falls short.
    const auto bracketedToe = [&]() -> std::optional<float> {
        const std::optional<double> toe = supercriticalDepthAtEnergy(FlowSection{Q, B, Zb}, H, 1.1);
        if (!toe) {
            messages.inform(kNoLowerConjugateMessage);
            return std::nullopt;
        }
        return single(*toe);
    };
    // Newton starts from the lossless depth of a rectangle of the bottom width. A
    // trapezoid carries more water at a depth than that rectangle: where the rectangle has
    // no lossless depth, or its start lies past the trapezoid's least head (from where
    // Newton runs to the subcritical root or to a negative depth), the bracketed toe stands.
    const std::optional<double> lossless = lowerConjugateDepth(Q, y0, V0, Etop, Ebasin, B);
    if (!lossless || !(*lossless > 0))
        return bracketedToe();
    const auto supercritical = [&](double depth) {
        const double A = sectionArea(B, Zb, depth);
        return depth > 0 && criticalFlowExcess(1.1, Q, A, sectionTopWidth(B, Zb, depth)) > 0;
    };
    double y = *lossless;
    float yPrev = 0;
    try {
        int iterations = 0;
        do {
            if (++iterations > kMaxIterations)
                failNoConvergence();
            yPrev = single(y);
            const double T = sectionTopWidth(B, Zb, y);
            const double A = sectionArea(B, Zb, y);
            const double V = cdiv(Q, A);
            const double f = finite(y + 1.1 * V * V / (2 * kGravity) - H);
            const double fp = 1 - cdiv(1.1 * Q * Q * T, kGravity * cpow(A, 3));
            y = finite(y - cdiv(f, fp));
        } while (!(std::fabs(static_cast<double>(yPrev) - y) < 0.00001));
    } catch (const CalcError&) {
        return bracketedToe();
    }
    // Below half a millimetre the 0.00001-m stop cannot tell the depth to the digits a
    // sheet shows of it, and Newton may even stop far below the toe, where its steps from a
    // vanishing depth are that small: there the bracketed toe stands.
    if (!supercritical(yPrev) || yPrev < 0.0005f)
        return bracketedToe();
    // The depth the last step started from, not the one it reached.
    return yPrev;
}

std::optional<float> SolveBasinSequentDepth(double Q, double y1, double B, double Z)
{
    const double A1 = sectionArea(B, Z, y1);
    const double V1 = cdiv(Q, A1);
    const double yc = criticalDepth({Q, B, Z});
    if (!(y1 < yc))
        return std::nullopt;
    if (Z == 0)
        return single(rectangularConjugateDepth(cdiv(Q, B), y1));
    const double M1 = finite(y1 * y1 * (B / 2 + Z * y1 / 3) + Q * V1 / kGravity);
    // Above the critical depth the momentum grows and is convex, so Newton from there
    // stays on the sequent depth's side.
    float y = single(10 * y1);
    if (!(y > yc))
        y = single(2 * yc);
    float yPrev = 0;
    int iterations = 0;
    while (std::fabs(static_cast<double>(y) - yPrev) >= 0.0001) {
        if (++iterations > kMaxIterations)
            failNoConvergence();
        const double A = sectionArea(B, Z, y);
        const double V = cdiv(Q, A);
        const double T = sectionTopWidth(B, Z, y);
        const double f = finite(static_cast<double>(y) * y * (B / 2 + Z * y / 3) + Q * V / kGravity - M1);
        const double fp = finite(Z * y * y / 3 + 2 * y * (B / 2 + Z * y / 3) - T * V * V / kGravity);
        yPrev = y;
        y = single(y - cdiv(f, fp));
    }
    if (!(y > yc))
        return std::nullopt;
    return y;
}

void rowJumpLength(BasinRowState& row, const BasinDesignParameters& basinDesignParameters, std::optional<GridBasin> basin, double Qi, double B,
                   double Z, TrapezoidalFactor trapezoidal)
{
    if (!basin)
        return; // no basin type chosen: no length of its own
    const double y1 = row.RowJumpDepth1;
    const double y2 = row.RowJumpDepth2;
    const BasinLengthRule rule = basinLengthRule(*basin);
    double K = 0, F1 = 0;
    if (rule == BasinLengthRule::Saf)
        F1 = FlowSection{Qi, B, Z}.froude(y1); // the row's own discharge at its toe
    else if (*basin == GridBasin::Trapezoidal && trapezoidal == TrapezoidalFactor::SideSlopePolynomial)
        K = trapezoidalLengthFactorOfSideSlope(Z);
    else
        K = basinLengthFactor(basinDesignParameters, *basin);
    row.RowJumpLength = single(basinLength(rule, K, y1, y2, F1));
}

std::string WriteBasinVerdict(const BasinCheckCells& cells, const std::string& advice,
                              const BasinVerdictNotes& notes)
{
    std::string lines;
    for (const std::string& note : notes.design)
        lines += note + "\r\n";
    bool swept = false;
    for (int r = 3; r <= 12; ++r) {
        const std::string& mark = cells[static_cast<size_t>(r)][9];
        const std::string& discharge = cells[static_cast<size_t>(r)][1];
        if (mark == "--") {
            lines += "Para Q=" + discharge +
                     ", La energía al final del resalto es mayor que aguas abajo, resalto barrido!!\r\n";
            swept = true;
        } else if (mark == kNoJumpMark) {
            lines += "Para Q=" + discharge +
                     ", no se forma el resalto hidráulico: el tirante Y1 no es menor que el tirante crítico de la "
                     "poza\r\n";
        } else if (mark.empty() || mark == kSubcriticalMark) {
            // A row whose jump could not be computed proves nothing for that discharge.
            const std::string& reason = notes.rowReasons[static_cast<size_t>(r - 3)];
            lines += "Para Q=" + discharge + ", no es posible calcular el resalto" +
                     (reason.empty() ? std::string() : ": " + reason) + "\r\n";
        }
    }
    if (lines.empty())
        return "EL DISEÑO ES ACEPTABLE,\r\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA";
    std::string text = "EL DISEÑO NO ES ACEPTABLE.\r\n\r\n" + lines;
    if (swept)
        text += "\r\n" + advice;
    return text;
}

} // namespace torlena
