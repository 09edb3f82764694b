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

float lengthOf(GridBasin basin, double K, const JumpState& jump)
{
    return single(basinLength(basinLengthRule(basin), K, jump.Depth1, jump.Depth2, jump.Froude1));
}

} // namespace

bool applyBasinLengthRule(BasinState& basin, const JumpState& jump, const BasinDesignParameters& basinDesignParameters,
                          std::optional<GridBasin> type)
{
    if (!type)
        return false;
    if (basinLengthRule(*type) != BasinLengthRule::Saf)
        basin.LengthFactor = storedFactor(basinDesignParameters, *type);
    basin.Length = lengthOf(*type, basin.LengthFactor, jump);
    return true;
}

float basinLengthOfType(const JumpState& jump, const BasinDesignParameters& basinDesignParameters, GridBasin basin)
{
    return lengthOf(basin, basinLengthRule(basin) == BasinLengthRule::Saf ? 0.0f : storedFactor(basinDesignParameters, basin),
                    jump);
}

bool lengthOfChosenBasin(BasinState& basin, const JumpState& jump, const BasinDesignParameters& basinDesignParameters,
                         Messages& messages)
{
    if (applyBasinLengthRule(basin, jump, basinDesignParameters, basin.Type.grid))
        return true;
    // No basin of this design yet: no length left from an earlier click or design.
    basin.Length = 0;
    messages.inform(kChooseBasinTypeMessage);
    return false;
}

} // namespace torlena
