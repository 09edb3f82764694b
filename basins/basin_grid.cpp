#include "basins/basin_grid.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_length.h"
#include "basins/basin_type.h"

#include <cmath>

namespace torlena {

namespace {

// A type's name and the Froude range it is meant for, as its row shows them; the
// trapezoidal basin's range is its side slope, which the grid does not show.
struct GridTypeText {
    const char* name;
    const char* froudeRange;
};

GridTypeText gridTypeText(GridBasin basin)
{
    switch (basin) {
    case GridBasin::Rectangular: return {"TANQUE RECTANG. SIN OBSTACULOS", "4.5 < Fr < 15"};
    case GridBasin::UsbrI: return {"USBR - I", "2.5 <= Fr <4.5"};
    case GridBasin::UsbrII: return {"USBR - II", "Fr >= 4.5 y V < 15.24 m/s"};
    case GridBasin::UsbrIII: return {"USBR - III", "Fr >= 4.5 y V > 15.24 m/s"};
    case GridBasin::Saf: return {"TANQUE SAF", "1.7 <= Fr <= 17 y Q < 3 m³/s"};
    case GridBasin::Trapezoidal: break;
    }
    return {"TANQUE SECCION TRAPEZOIDAL", ""};
}

const char* const kFeasible = "Factible";
const char* const kNotFeasible = "No Factible";
// USBR II and USBR III write this one with a leading blank when the Froude number is too low.
const char* const kNotFeasibleBlank = " No Factible";

// The text of Round(x, 3).
std::string R(float x)
{
    return numText(Round(x, 3));
}

void setVerdict(BasinGridContents& grid, int row, const std::string& verdict, const std::string& cause)
{
    grid.at(row, 2).text = verdict;
    grid.at(row, 3).text = cause;
}

void paintTypeRows(BasinGridContents& grid, GridColour colour)
{
    for (int column = 0; column < kBasinGridColumns; ++column)
        for (int row = 1; row < kBasinGridRows; ++row)
            grid.at(row, column).background = colour;
}

void paintRow(BasinGridContents& grid, int row, GridColour colour)
{
    for (int column = 0; column < kBasinGridColumns; ++column)
        grid.at(row, column).background = colour;
}

} // namespace

// The blanks around each header set the column widths.
const char* const kBasinGridFormat =
    "^                   Tipo de Disipador                   "
    "|^        Número de Froude        "
    "|^   Factibilidad   "
    "|^                                      Causas                                       ";
const char* const kShortBasinCause = "Long. de poza < 0.01 m";
const char* const kShortBasinMessage = "La longitud de poza del tipo de tanque elegido sería menor de 0.01 m: "
                                       "elegir otro tipo en la tabla o aumentar su factor de longitud";

namespace {

// What differs between the structures whose basin is chosen in the grid. The vertical
// drop has none; its row is the plain one.
struct GridRow {
    bool lengthTo5cm;         // the basin length is kept to 0.05 m
    const char* usbrIIFroude; // how the USBR II row names the Froude number
};

const GridRow& gridRow(Structure structure)
{
    static const GridRow chute{true, "F= "}, inclinedDrop{false, "Fr= "}, verticalDrop{false, "Fr= "};
    return rowOf(structure, chute, inclinedDrop, verticalDrop);
}

} // namespace

bool basinTooShort(float length, Structure window)
{
    double kept = length;
    if (gridRow(window).lengthTo5cm && std::isfinite(kept))
        kept = round05(kept);
    return !(kept >= kShortestBasin);
}

const char* const kBasinGridToolTip = "Seleccionar el Tipo de Tanque para calcular longitud de la Poza o Tanque";

bool isSystemColour(GridColour colour)
{
    return (colour & 0x80000000u) != 0;
}

Rgb rgbOf(GridColour colour)
{
    return Rgb{static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
               static_cast<int>((colour >> 16) & 0xFF)};
}

std::vector<GridColumnFormat> parseGridFormat(const std::string& format)
{
    std::vector<GridColumnFormat> columns;
    size_t start = 0;
    while (true) {
        const size_t bar = format.find('|', start);
        std::string part = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        GridColumnFormat column;
        if (!part.empty() && (part[0] == '^' || part[0] == '<' || part[0] == '>')) {
            column.alignment = part[0] == '^' ? CellAlignment::Centre
                             : part[0] == '<' ? CellAlignment::Left
                                              : CellAlignment::Right;
            part.erase(0, 1);
        }
        column.header = part;
        columns.push_back(column);
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return columns;
}

BasinGridCell& BasinGridContents::at(int row, int column)
{
    if (row < 0 || row >= kBasinGridRows || column < 0 || column >= kBasinGridColumns)
        throw CalcError(Fault::OutOfRange);
    return cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

const BasinGridCell& BasinGridContents::at(int row, int column) const
{
    return const_cast<BasinGridContents*>(this)->at(row, column);
}

BasinGridContents basinGridAtLoad()
{
    BasinGridContents grid;
    const auto columns = parseGridFormat(kBasinGridFormat);
    for (int column = 0; column < kBasinGridColumns; ++column) {
        grid.at(0, column).text = columns[static_cast<size_t>(column)].header;
        grid.at(0, column).background = kButtonFace;
    }
    for (GridBasin basin : kGridBasins) {
        const GridTypeText text = gridTypeText(basin);
        grid.at(gridRowOf(basin), 0).text = text.name;
        grid.at(gridRowOf(basin), 1).text = text.froudeRange;
    }
    return grid;
}

void clearBasinVerdicts(BasinGridContents& grid)
{
    paintTypeRows(grid, kLightYellow);
    for (int column = 2; column <= 3; ++column)
        for (int row = 1; row <= kGridBasinTypes; ++row)
            grid.at(row, column).text.clear();
}

int gridRowOf(std::optional<GridBasin> basin)
{
    return basin ? static_cast<int>(*basin) : 0;
}

std::optional<GridBasin> gridBasinAtRow(int row)
{
    if (row < 1 || row > kGridBasinTypes)
        return std::nullopt;
    return kGridBasins[row - 1];
}

void highlightBasinRow(BasinGridContents& grid, int row)
{
    paintTypeRows(grid, kLightYellow);
    paintRow(grid, row, kCyan);
}

namespace {

// A row's verdict and its cause.
struct Verdict {
    const char* verdict;
    std::string cause;
};

// The jump a rectangular basin's verdicts read, each value in single precision as the
// comparisons take it against thresholds rounded to single.
struct JumpToJudge {
    float Fr; // Froude number at the toe
    float V1; // velocity at the toe
    float Q;  // discharge
    float y1; // toe depth
};

// A type's verdict by its Froude range in a rectangular basin; none leaves the row empty.
std::optional<Verdict> rectangularVerdict(GridBasin basin, const JumpToJudge& jump, Structure window)
{
    const float Fr = jump.Fr;
    const float V1 = jump.V1;
    // USBR II and USBR III: the velocity at the toe decides between them; at exactly
    // 15.24 m/s neither is written.
    const auto velocityPart = [&] { return ";  V= " + R(V1) + " m/s"; };
    switch (basin) {
    case GridBasin::Rectangular:
        if (4.5f < Fr && Fr < 15.0f)
            return Verdict{kFeasible, "Fr= " + R(Fr) + "; Y1= " + R(jump.y1) + " m"};
        return Verdict{kNotFeasible, Fr < 4.5f ? "Fr < 4.5" : Fr > 15.0f ? "Fr > 15" : ""};
    case GridBasin::UsbrI:
        if (2.5f <= Fr && Fr < 4.5f)
            return Verdict{kFeasible, "Fr= " + R(Fr) + "; se recomienda elevar el Número de Froude"};
        return Verdict{kNotFeasible, Fr < 2.5f ? "Fr < 2.5" : Fr > 4.5f ? "Fr > 4.5" : ""};
    case GridBasin::UsbrII:
        if (Fr >= 4.5f && V1 > 15.24f)
            return Verdict{kNotFeasible, "V > 15.24 m/s"};
        if (Fr >= 4.5f && V1 < 15.24f)
            return Verdict{kFeasible, gridRow(window).usbrIIFroude + R(Fr) + velocityPart()};
        if (Fr < 4.5f)
            return Verdict{kNotFeasibleBlank, "Fr < 4.5"};
        return std::nullopt;
    case GridBasin::UsbrIII:
        if (Fr >= 4.5f && V1 > 15.24f)
            return Verdict{kFeasible, "Fr= " + R(Fr) + velocityPart()};
        if (Fr >= 4.5f && V1 < 15.24f)
            return Verdict{kNotFeasible, "V < 15.24 m/s"};
        if (Fr < 4.5f)
            return Verdict{kNotFeasibleBlank, "Fr < 4.5"};
        return std::nullopt;
    case GridBasin::Saf:
        // Both Froude bounds strict.
        if (1.7f < Fr && Fr < 17.0f && jump.Q < 3.0f)
            return Verdict{kFeasible, "Fr= " + R(Fr)};
        return Verdict{kNotFeasible,
                       Fr < 1.7f ? "Fr < 1.7" : Fr > 17.0f ? "Fr > 17" : jump.Q > 3.0f ? "Q > 3.0 m³/s" : ""};
    case GridBasin::Trapezoidal: break;
    }
    return Verdict{kNotFeasible, "Tanque Rectangular"};
}

// A type's verdict in a basin with sloping sides: only the trapezoidal basin fits one.
Verdict trapezoidalVerdict(GridBasin basin, const BasinDesignParameters& basinDesignParameters)
{
    switch (basin) {
    case GridBasin::Rectangular:
    case GridBasin::UsbrI:
    case GridBasin::UsbrII:
    case GridBasin::UsbrIII:
    case GridBasin::Saf: return Verdict{kNotFeasible, "Tanque Trapezoidal"};
    case GridBasin::Trapezoidal: break;
    }
    return Verdict{kFeasible, "Long. Tanque= " + numText(basinDesignParameters.BasinLengthFactorTrapezoidal()) + "(Y2-Y1)"};
}

// The verdicts by the Froude range of each type.
void judgeBasinTypes(BasinGridContents& grid, float discharge, const JumpState& jumpState, const BasinState& basinState,
                     const BasinDesignParameters& basinDesignParameters, Structure window)
{
    for (int column = 2; column <= 3; ++column)
        for (int row = 1; row <= kGridBasinTypes; ++row)
            grid.at(row, column).text.clear();

    const float Z = basinState.*structureDescription(window).basinSideSlope;
    const JumpToJudge jump{jumpState.Froude1, jumpState.Velocity1, discharge, jumpState.Depth1};
    for (GridBasin basin : kGridBasins) {
        const std::optional<Verdict> verdict =
            Z != 0 ? trapezoidalVerdict(basin, basinDesignParameters) : rectangularVerdict(basin, jump, window);
        if (verdict)
            setVerdict(grid, gridRowOf(basin), verdict->verdict, verdict->cause);
    }
}

// Rows of the types whose basin would be too short to build get that as their verdict.
void markShortBasins(BasinGridContents& grid, const JumpState& jump, const BasinDesignParameters& basinDesignParameters,
                     Structure window)
{
    for (GridBasin basin : kGridBasins) {
        bool tooShort = true;
        try {
            tooShort = basinTooShort(basinLengthOfType(jump, basinDesignParameters, basin), window);
        } catch (const CalcError&) {
        }
        if (tooShort)
            setVerdict(grid, gridRowOf(basin), kNotFeasible, kShortBasinCause);
    }
}

} // namespace

void judgeBasinGrid(BasinGridContents& grid, float discharge, const JumpState& jump, const BasinState& basin,
                    const BasinDesignParameters& basinDesignParameters, Structure window)
{
    judgeBasinTypes(grid, discharge, jump, basin, basinDesignParameters, window);
    markShortBasins(grid, jump, basinDesignParameters, window);
}

std::optional<std::string> chosenTypeNotFeasibleNotice(const BasinGridContents& grid, std::optional<GridBasin> basin)
{
    if (!basin)
        return std::nullopt;
    const int row = gridRowOf(*basin);
    // USBR II and USBR III write theirs with a leading blank.
    const std::string& verdict = grid.text(row, 2);
    if (verdict != kNotFeasible && verdict != kNotFeasibleBlank)
        return std::nullopt;
    const std::string& range = grid.text(row, 1);
    const std::string& cause = grid.text(row, 3);
    return "El tipo de tanque elegido, " + grid.text(row, 0) + (range.empty() ? "" : " (" + range + ")") +
           ", es No Factible para este diseño" + (cause.empty() ? "" : ": " + cause) +
           ". Elija un tipo Factible en la tabla de tipos de tanque.";
}

std::optional<std::string> chosenTypeNotFeasibleNotice(float discharge, const JumpState& jump, const BasinState& basin,
                                                       const BasinDesignParameters& basinDesignParameters,
                                                       Structure window)
{
    BasinGridContents grid = basinGridAtLoad();
    judgeBasinGrid(grid, discharge, jump, basin, basinDesignParameters, window);
    return chosenTypeNotFeasibleNotice(grid, basin.Type.grid);
}

bool hasBasinVerdicts(const BasinGridContents& grid)
{
    for (int row = 1; row <= kGridBasinTypes; ++row)
        if (!grid.text(row, 2).empty() || !grid.text(row, 3).empty())
            return true;
    return false;
}

const char* const kShortBasinClickMessage = "La longitud de poza de este tipo de tanque sería menor de 0.01 m: "
                                           "elegir otro tipo en la tabla o aumentar su factor de longitud";

std::optional<std::string> basinGridRefusal(const BasinGridContents& grid, int row)
{
    if (row >= 1 && row <= kGridBasinTypes && grid.text(row, 3) == kShortBasinCause)
        return std::string(kShortBasinClickMessage);
    return std::nullopt;
}

MenuChange basinGridClick(BasinGridContents& grid, BasinState& basin, const JumpState& jump,
                          const BasinDesignParameters& basinDesignParameters, int row, Structure window)
{
    if (!hasBasinVerdicts(grid) || basinGridRefusal(grid, row))
        return MenuChange::Unchanged;
    // Each step that fails is skipped and the next one runs.
    paintTypeRows(grid, kLightYellow);
    try {
        paintRow(grid, row, kCyan);
    } catch (const CalcError&) {
    }
    paintRow(grid, 0, kButtonFace);

    MenuChange menu = MenuChange::Unchanged;
    const std::optional<GridBasin> type = gridBasinAtRow(row);
    if (type) {
        menu = appurtenancesOf(*type) ? MenuChange::Enable : MenuChange::Disable;
        try {
            applyBasinLengthRule(basin, jump, basinDesignParameters, type);
        } catch (const CalcError&) {
        }
    }
    if (gridRow(window).lengthTo5cm) {
        try {
            basin.Length = single(round05(basin.Length));
        } catch (const CalcError&) {
        }
    }
    basin.Type.grid = type;
    return menu;
}

void basinGridDoubleClick(BasinState& basin, int row)
{
    basin.Type.grid = gridBasinAtRow(row);
}

bool tableMenuEnabledFor(std::optional<GridBasin> basin)
{
    return basin && appurtenancesOf(*basin);
}

void setSheetBasinWidth(BasinState& basin, Structure window)
{
    // The sheets read the width the inclined drop keeps; the chute keeps its own.
    basin.Width = basin.*structureDescription(window).basinWidth;
}

std::optional<AppurtenanceType> basinTypeSheetToShow(const BasinState& basin, Structure window)
{
    return basinBlocksOf(window, basin.Type).appurtenances;
}

} // namespace torlena
