#include "basins/basin_length.h"

#include "app/checked.h"
#include "basins/basin_type.h"

namespace torlena {

const char* const kChooseBasinTypeMessage = "Seleccione el Tipo de Tanque Amortiguador a utilizar";

namespace {

// The stored single factor is the one the length is formed with; SAF reads none.
float storedFactor(const BasinDesignParameters& basinDesignParameters, GridBasin basin)
{
    return single(basinLengthFactor(basinDesignParameters, basin));
}

float lengthOf(GridBasin basin, double K, const DesignState& state)
{
    return single(basinLength(basinLengthRule(basin), K, state.jump.Depth1, state.jump.Depth2, state.jump.Froude1));
}

} // namespace

bool applyBasinLengthRule(DesignState& state, const BasinDesignParameters& basinDesignParameters, float t)
{
    const std::optional<GridBasin> basin = gridBasinOf(t);
    if (!basin)
        return false;
    if (basinLengthRule(*basin) != BasinLengthRule::Saf)
        state.basin.LengthFactor = storedFactor(basinDesignParameters, *basin);
    state.basin.Length = lengthOf(*basin, state.basin.LengthFactor, state);
    return true;
}

std::optional<float> basinLengthOfType(const DesignState& state, const BasinDesignParameters& basinDesignParameters, float t)
{
    const std::optional<GridBasin> basin = gridBasinOf(t);
    if (!basin)
        return std::nullopt;
    return lengthOf(*basin, basinLengthRule(*basin) == BasinLengthRule::Saf ? 0.0f : storedFactor(basinDesignParameters, *basin),
                    state);
}

bool lengthOfChosenBasin(DesignState& state, const BasinDesignParameters& basinDesignParameters, Messages& messages)
{
    if (applyBasinLengthRule(state, basinDesignParameters, state.basin.Type))
        return true;
    // No basin of this design yet: no length left from an earlier click or design.
    state.basin.Length = 0;
    messages.inform(kChooseBasinTypeMessage);
    return false;
}

} // namespace torlena
