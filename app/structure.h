#pragma once
// The three structures the program designs. Every window, sheet, drawing and export
// that differs among them is told which one with this value, and reads what differs
// from the structure's descriptions, one row per structure at each floor: the one
// here for what the computations at the ground tell apart, its drawing
// (drawing/frame/structure_drawing.h) and its design window
// (design/frame/design_window_description_ui.h) above.
namespace torlena {

struct DesignState;
struct BasinState;

enum class Structure { Chute, InclinedDrop, VerticalDrop };

// Every structure, in the order of its value.
inline constexpr Structure kStructures[] = {Structure::Chute, Structure::InclinedDrop, Structure::VerticalDrop};

// How a structure's basin is chosen, and so what its stored basin-type code means
// (basins/basin_type.h).
enum class BasinKind {
    TypeGrid,  // a row of the basin-type grid, with or without appurtenances
    Pool,      // the vertical drop's pool, with or without its row of floor blocks
};

struct StructureDescription {
    BasinKind basin;
    // The basin's bottom width and side slope as the structure's calculation leaves them.
    float BasinState::*basinWidth;
    float BasinState::*basinSideSlope;
};

const StructureDescription& structureDescription(Structure structure);

// Of the rows of one description, the one of `structure`: each table of descriptions
// names its rows here, so a structure without its row does not build.
template <class Row>
const Row& rowOf(Structure structure, const Row& chute, const Row& inclinedDrop, const Row& verticalDrop)
{
    switch (structure) {
    case Structure::Chute: return chute;
    case Structure::InclinedDrop: return inclinedDrop;
    case Structure::VerticalDrop: break;
    }
    return verticalDrop;
}

} // namespace torlena
