#pragma once
// What tells the three design windows apart, one row per structure, which the frame
// they share (design_window_frame_ui) reads instead of asking which structure it serves.
#include "app/session.h"
#include "app/structure.h"
#include "design/frame/design_file.h"

class QWidget;

namespace torlena {

// Each field is pinned per window by the design frame's and the save question's tests.
struct DesignWindowDescription {
    // Captions of "Resultados/Gráficos" → mngrafico and of "Opciones" → mnparam.
    const char* drawingMenuCaption;
    const char* parametersMenuCaption;
    // Shows the structure's parameter window modally over `over`; true when a value that
    // the calculation reads changed.
    bool (*editParameters)(Session& session, QWidget* over);
    // The shortcut of "Copiar Ventana al Portapales" (mncopiar); nullptr for none.
    const char* copyShortcut;
    // Whether the tool bar's "abrir" and "guardar" have tool tips.
    bool fileButtonTips;
    // The design as the save question names it while it has no file: "de la rápida".
    const char* designName;
    const DesignFileFormat& fileFormat;
    // Whether Cancelar forgets the chosen basin type (basin.Type 0); the vertical drop's
    // 0 is a basin of its own, kept.
    bool cancelForgetsBasinType;
};

const DesignWindowDescription& designWindowDescription(Structure structure);

} // namespace torlena
