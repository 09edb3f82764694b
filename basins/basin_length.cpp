#include "basins/basin_length.h"

#include "app/checked.h"
#include "basins/basin_type.h"

namespace torlena {

const char* const kChooseBasinTypeMessage = "Seleccione el Tipo de Tanque Amortiguador a utilizar";

namespace {

// The stored single factor is the one the length is formed with; SAF reads none.
float storedFactor(const Form2Parameters& form2, GridBasin basin)
{
    return single(basinLengthFactor(form2, basin));
}

float lengthOf(GridBasin basin, double K, const DesignState& state)
{
    return single(basinLength(basinLengthRule(basin), K, state.JumpDepth1, state.JumpDepth2, state.JumpFroude1));
}

} // namespace

bool applyBasinLengthRule(DesignState& state, const Form2Parameters& form2, float t)
{
    const std::optional<GridBasin> basin = gridBasinOf(t);
    if (!basin)
        return false;
    if (basinLengthRule(*basin) != BasinLengthRule::Saf)
        state.BasinLengthFactor = storedFactor(form2, *basin);
    state.BasinLength = lengthOf(*basin, state.BasinLengthFactor, state);
    return true;
}

std::optional<float> basinLengthOfType(const DesignState& state, const Form2Parameters& form2, float t)
{
    const std::optional<GridBasin> basin = gridBasinOf(t);
    if (!basin)
        return std::nullopt;
    return lengthOf(*basin, basinLengthRule(*basin) == BasinLengthRule::Saf ? 0.0f : storedFactor(form2, *basin),
                    state);
}

bool lengthOfChosenBasin(DesignState& state, const Form2Parameters& form2, Messages& messages)
{
    if (applyBasinLengthRule(state, form2, state.BasinType))
        return true;
    // No basin of this design yet: no length left from an earlier click or design.
    state.BasinLength = 0;
    messages.inform(kChooseBasinTypeMessage);
    return false;
}

} // namespace torlena
