#pragma once
// What the two drops' drawings share: the last layers of their redraws, their tool
// bars and the places of their drawing windows' cursor read-out and close button.
#include "drawing/frame/structure_drawing.h"

#include <vector>

namespace torlena::drops {

// The profile's dimension chain first in order A, last in order B.
inline const std::vector<LayerCall> kLastLayersA{&DrawingLayers::sectionDimensions, &DrawingLayers::slopedTexts,
                                                 &DrawingLayers::profileLines, &DrawingLayers::horizontalLabels};
inline const std::vector<LayerCall> kLastLayersB{&DrawingLayers::horizontalLabels, &DrawingLayers::slopedTexts,
                                                 &DrawingLayers::profileLines, &DrawingLayers::sectionDimensions};

// The drops' tool bar, with the tool tips of their basin view and print buttons.
inline std::vector<ToolbarButton> toolbar(const char* basinViewTip, const char* printTip)
{
    return {
        kToolbarSeparator,
        {"todo", nullptr, ToolbarCommand::ShowWholeDrawing},
        {"max", nullptr, ToolbarCommand::ZoomIn},
        {"min", nullptr, ToolbarCommand::ZoomOut},
        {"tanque", basinViewTip, ToolbarCommand::ShowBasinView},
        {"seccion", "Ver secciones transversales", ToolbarCommand::CrossSections},
        kToolbarSeparator,
        {"Imprimir", printTip, ToolbarCommand::Print},
        {"Copiar", "Copiar Ventana al Portapapeles", ToolbarCommand::Copy},
        kToolbarSeparator,
        {"Exportar", kSavedAsDxf, ToolbarCommand::Export},
        kToolbarSeparator,
    };
}

constexpr DrawingWindowPlaces windowPlaces(const char* name)
{
    return {name, 960, 7305, false, 7620};
}

} // namespace torlena::drops
