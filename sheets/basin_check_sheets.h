#pragma once
// The basin performance sheets of the three structures (Form13 chute, Form7 inclined
// drop, Form26 vertical drop): the table of ten discharges, Q down to Q/10, and the
// verdict, computed from the shared design state when a sheet opens.
//
// A row whose step fails (the solver's message, a zero area or width, a negative root,
// an iteration bound) leaves that step's cells and every cell computed from it empty,
// column 9 included, and the verdict names the discharge; the other rows go on.
// Every opening starts from a fresh row state.
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "app/structure.h"
#include "sheets/basin_check_routines.h"

#include <array>
#include <string>

namespace torlena {

extern const char* const kBasinCheckCaption; // "Verificación del Funcionamiento de la Poza"

// Column widths of Grid1 in twips.
extern const std::array<int, kBasinCheckColumns> kBasinCheckColumnWidths;

struct BasinCheckSheet {
    BasinCheckCells cells; // Grid1, header rows included
    std::string verdict;   // the verdict, lines ending in CR LF
    const std::string& cell(int row, int column) const
    {
        return cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
    }
};

// Rows 0 to 2 (the header) and the numbers 1 to 10 of column 0; the rest empty.
BasinCheckCells basinCheckHeader(Structure structure);

// Form13: the flow followed down the chute to the top of the trajectory, then the jump
// in the basin ChuteBasinWidth / ChuteBasinSideSlope; toe depths rounded to 3 decimals.
BasinCheckSheet chuteBasinCheck(const DesignState& state, const Form2Parameters& form2, Messages& messages);
// Form7: the entry depth at the control section, then the jump in the basin
// BasinWidth / BasinSideSlope from the control-section floor DropStartElevation.
BasinCheckSheet inclinedDropBasinCheck(const DesignState& state, const Form2Parameters& form2,
                                       Messages& messages);
// Form26: the closed-form relations of the basin without obstacles (BasinType 1) or
// with floor blocks and end sill (BasinType 0) in the basin of width
// BasinWidth + 2·LateralContraction.
BasinCheckSheet verticalDropBasinCheck(const DesignState& state);
// Whether Form26's row for discharge Q reads "OK": a jump forms and the energy at its
// end stays strictly below the downstream canal's. The design sizes its pool with it.
bool verticalDropCheckPasses(const DesignState& state, double Q);

// The sheet of a structure.
BasinCheckSheet basinCheck(Structure structure, const DesignState& state, const Form2Parameters& form2,
                           Messages& messages);

} // namespace torlena
