#include "design/basin_length.h"

#include "app/checked.h"

namespace torlena {

const char* const kChooseBasinTypeMessage = "Seleccione el Tipo de Tanque Amortiguador a utilizar";

bool applyBasinLengthRule(DesignState& state, const Form2Parameters& form2, float t)
{
    const double y1 = state.JumpDepth1;
    const double y2 = state.JumpDepth2;
    if (t == 5.0f) {
        state.BasinLength = single(cdiv(4.5 * y2, cpow(state.JumpFroude1, 0.76)));
        return true;
    }
    double K = 0;
    bool lengthFromDifference = false;
    if (t == 1.0f) {
        K = form2.BasinLengthFactorRectangular();
        lengthFromDifference = true;
    } else if (t == 2.0f) {
        K = form2.BasinLengthFactorUsbrI();
    } else if (t == 3.0f) {
        K = form2.BasinLengthFactorUsbrII();
    } else if (t == 4.0f) {
        K = form2.BasinLengthFactorUsbrIII();
    } else if (t == 6.0f) {
        K = form2.BasinLengthFactorTrapezoidal();
        lengthFromDifference = true;
    } else {
        return false;
    }
    // The stored single factor is the one the length is formed with.
    state.BasinLengthFactor = single(K);
    const double factor = state.BasinLengthFactor;
    state.BasinLength = single(lengthFromDifference ? factor * (y2 - y1) : factor * y2);
    return true;
}

bool LONGPOZA(DesignState& state, const Form2Parameters& form2, Messages& messages)
{
    if (applyBasinLengthRule(state, form2, state.BasinType))
        return true;
    // No basin of this design yet: no length left from an earlier click or design.
    state.BasinLength = 0;
    messages.inform(kChooseBasinTypeMessage);
    return false;
}

} // namespace torlena
