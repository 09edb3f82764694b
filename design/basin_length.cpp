#include "design/basin_length.h"

#include "app/checked.h"

namespace torlena {

const char* const kChooseBasinTypeMessage = "Seleccione el Tipo de Tanque Amortiguador a utilizar";

namespace {

// How a basin type's length is formed from the jump.
enum class LengthForm {
    None,       // not a basin type
    Difference, // K·(y2 − y1): rectangular without obstacles, trapezoidal
    Sequent,    // K·y2: the three USBR basins
    Saf,        // 4.5·y2/Fr^0.76, no factor
};

LengthForm lengthForm(float t)
{
    if (t == 1.0f || t == 6.0f)
        return LengthForm::Difference;
    if (t == 2.0f || t == 3.0f || t == 4.0f)
        return LengthForm::Sequent;
    if (t == 5.0f)
        return LengthForm::Saf;
    return LengthForm::None;
}

// The factor K of a type formed with one, as stored in single precision.
float lengthFactor(const Form2Parameters& form2, float t)
{
    if (t == 1.0f)
        return single(form2.BasinLengthFactorRectangular());
    if (t == 2.0f)
        return single(form2.BasinLengthFactorUsbrI());
    if (t == 3.0f)
        return single(form2.BasinLengthFactorUsbrII());
    if (t == 4.0f)
        return single(form2.BasinLengthFactorUsbrIII());
    return single(form2.BasinLengthFactorTrapezoidal());
}

float lengthOf(LengthForm form, double K, const DesignState& state)
{
    const double y1 = state.JumpDepth1;
    const double y2 = state.JumpDepth2;
    if (form == LengthForm::Saf)
        return single(cdiv(4.5 * y2, cpow(state.JumpFroude1, 0.76)));
    return single(form == LengthForm::Difference ? K * (y2 - y1) : K * y2);
}

} // namespace

bool applyBasinLengthRule(DesignState& state, const Form2Parameters& form2, float t)
{
    const LengthForm form = lengthForm(t);
    if (form == LengthForm::None)
        return false;
    // The stored single factor is the one the length is formed with.
    if (form != LengthForm::Saf)
        state.BasinLengthFactor = lengthFactor(form2, t);
    state.BasinLength = lengthOf(form, state.BasinLengthFactor, state);
    return true;
}

std::optional<float> basinLengthOfType(const DesignState& state, const Form2Parameters& form2, float t)
{
    const LengthForm form = lengthForm(t);
    if (form == LengthForm::None)
        return std::nullopt;
    return lengthOf(form, form == LengthForm::Saf ? 0.0f : lengthFactor(form2, t), state);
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
