#pragma once
// What tells the three design windows apart, which the frame they share
// (design_window_frame_ui) reads instead of asking which structure it serves. Each
// structure's window defines its row beside it and hands it to the frame it builds.
#include "app/structure.h"
#include "design/frame/design_file.h"
#include "design/frame/parameter_windows_ui.h"

namespace torlena {

// Each field is pinned per window by the design frame's and the save question's tests.
struct DesignWindowDescription {
    Structure structure;
    // Caption of "Resultados/Gráficos" → mngrafico.
    const char* drawingMenuCaption;
    // The parameter window that "Opciones" → mnparam opens, with its caption.
    const ParameterWindowItem& parameterWindow;
    // The shortcut of "Copiar Ventana al Portapales" (mncopiar); nullptr for none.
    const char* copyShortcut;
    // Whether the tool bar's "abrir" and "guardar" have tool tips.
    bool fileButtonTips;
    // The design as the save question names it while it has no file: "de la rápida".
    const char* designName;
    const DesignFileFormat& fileFormat;
    // Whether Cancelar forgets the chosen basin type (none chosen); the vertical drop's
    // pool is kept.
    bool cancelForgetsBasinType;
};

// The drawing menu's caption of both drops.
inline constexpr const char* kDropDrawingMenuCaption = "Gráfico Perfil Hidráulico de la Caída";

} // namespace torlena
