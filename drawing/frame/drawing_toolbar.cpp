#include "drawing/frame/drawing_toolbar.h"

#include <utility>

namespace torlena {

namespace {

constexpr ToolbarButton kSeparator{nullptr, nullptr};

using Dispatch = std::vector<std::pair<const char*, ToolbarCommand>>;

} // namespace

// "Exportar" says what the export does, as its window's label does: it saves the
// drawing as a DXF file; no CAD program is driven.
const std::vector<ToolbarButton>& drawingToolbarButtons(Structure structure)
{
    static const std::vector<ToolbarButton> chute = {
        kSeparator,
        {"todo", "Ver todo"},
        {"max", "Zoom aumentar"},
        {"min", "Zoom disminuir"},
        kSeparator,
        {"tanque", "Ver perfil tanque"},
        {"planta", "Ver planta"},
        {"scontrol", "Ver sección de control"},
        {"seccion", "Ver secciones transversales"},
        kSeparator,
        {"Trayectoria", "Trayectoria de la rápida"},
        {"Reporte", "Perfil Hidráulico de la rápida"},
        kSeparator,
        {"Imprimir", "Imprimir"},
        {"Copiar", "Copiar Ventana al Portapapeles"},
        kSeparator,
        {"Exportar", "El dibujo se guarda como archivo DXF"},
        kSeparator,
    };
    static const std::vector<ToolbarButton> inclined = {
        kSeparator,
        {"todo", nullptr},
        {"max", nullptr},
        {"min", nullptr},
        {"tanque", "Ver perfil y planta de caída"},
        {"seccion", "Ver secciones transversales"},
        kSeparator,
        {"Imprimir", nullptr},
        {"Copiar", "Copiar Ventana al Portapapeles"},
        kSeparator,
        {"Exportar", "El dibujo se guarda como archivo DXF"},
        kSeparator,
    };
    static const std::vector<ToolbarButton> vertical = {
        kSeparator,
        {"todo", nullptr},
        {"max", nullptr},
        {"min", nullptr},
        {"tanque", "Ver perfil y planta de caída vertical"},
        {"seccion", "Ver secciones transversales"},
        kSeparator,
        {"Imprimir", "Imprimir Ventana"},
        {"Copiar", "Copiar Ventana al Portapapeles"},
        kSeparator,
        {"Exportar", "El dibujo se guarda como archivo DXF"},
        kSeparator,
    };
    switch (structure) {
    case Structure::Chute: return chute;
    case Structure::InclinedDrop: return inclined;
    case Structure::VerticalDrop: break;
    }
    return vertical;
}

ToolbarCommand toolbarCommand(Structure structure, std::string_view key)
{
    static const Dispatch chute = {
        {"todo", ToolbarCommand::ShowWholeDrawing},
        {"max", ToolbarCommand::ZoomIn},
        {"min", ToolbarCommand::ZoomOut},
        {"Reporte", ToolbarCommand::ProfileTable},
        {"tanque", ToolbarCommand::ShowBasinView},
        {"planta", ToolbarCommand::ShowBasinPlanView},
        {"scontrol", ToolbarCommand::ShowControlSectionView},
        {"seccion", ToolbarCommand::CrossSections},
        {"Trayectoria", ToolbarCommand::Trajectory},
        {"Imprimir", ToolbarCommand::Print},
        {"Copiar", ToolbarCommand::Copy},
        {"Exportar", ToolbarCommand::Export},
    };
    static const Dispatch drops = {
        {"todo", ToolbarCommand::ShowWholeDrawing},
        {"max", ToolbarCommand::ZoomIn},
        {"min", ToolbarCommand::ZoomOut},
        {"tanque", ToolbarCommand::ShowBasinView},
        {"seccion", ToolbarCommand::CrossSections},
        {"Imprimir", ToolbarCommand::Print},
        {"Copiar", ToolbarCommand::Copy},
        {"Exportar", ToolbarCommand::Export},
    };
    for (const auto& [k, command] : structure == Structure::Chute ? chute : drops)
        if (key == k)
            return command;
    return ToolbarCommand::None;
}

} // namespace torlena
