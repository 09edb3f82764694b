/*
 * Tests the toolbar each structure's drawing lists. The button order, separators and tool tips are
 * checked by rendering the list as one line of text. Key dispatch through toolbarCommand is
 * checked with parameterised cases. A key runs a command only when it exactly matches a button of
 * that structure; otherwise the result is ToolbarCommand::None.
 */
#include "drawing/frame/drawing_toolbar.h"
#include "drawing/structures/structure_drawings.h"

#include <gtest/gtest.h>

#include <string>

using namespace torlena;

namespace {

// A structure's buttons, as its drawing lists them.
const std::vector<ToolbarButton>& buttonsOf(Structure structure)
{
    // Dereferences the toolbar pointer, so each structure tested here needs a list.
    return *structureDrawing(structure).toolbar;
}

// name becomes the generated test name through the lambda at the end of the instantiation, so it
// must be unique and a valid identifier.
struct KeyCase {
    const char* name;
    Structure structure;
    const char* key;
    ToolbarCommand command;
};

class ToolbarKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ToolbarKeys, RunTheirCommand)
{
    EXPECT_EQ(toolbarCommand(buttonsOf(GetParam().structure), GetParam().key), GetParam().command);
}

constexpr Structure kChute = Structure::Chute;
constexpr Structure kInclined = Structure::InclinedDrop;
constexpr Structure kVertical = Structure::VerticalDrop;

// The cases cover every chute key and some drop keys. The misses show that matching is exact and
// case-sensitive: a trailing blank fails, and the empty key of a separator runs nothing.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, ToolbarKeys,
    ::testing::Values(KeyCase{"chute_todo", kChute, "todo", ToolbarCommand::ShowWholeDrawing},
                      KeyCase{"chute_max", kChute, "max", ToolbarCommand::ZoomIn},
                      KeyCase{"chute_min", kChute, "min", ToolbarCommand::ZoomOut},
                      KeyCase{"chute_Reporte", kChute, "Reporte", ToolbarCommand::ProfileTable},
                      KeyCase{"chute_tanque", kChute, "tanque", ToolbarCommand::ShowBasinView},
                      KeyCase{"chute_planta", kChute, "planta", ToolbarCommand::ShowBasinPlanView},
                      KeyCase{"chute_scontrol", kChute, "scontrol", ToolbarCommand::ShowControlSectionView},
                      KeyCase{"chute_seccion", kChute, "seccion", ToolbarCommand::CrossSections},
                      KeyCase{"chute_Trayectoria", kChute, "Trayectoria", ToolbarCommand::Trajectory},
                      KeyCase{"chute_Imprimir", kChute, "Imprimir", ToolbarCommand::Print},
                      KeyCase{"chute_Copiar", kChute, "Copiar", ToolbarCommand::Copy},
                      KeyCase{"chute_Exportar", kChute, "Exportar", ToolbarCommand::Export},
                      KeyCase{"drop_tanque", kInclined, "tanque", ToolbarCommand::ShowBasinView},
                      KeyCase{"drop_seccion", kVertical, "seccion", ToolbarCommand::CrossSections},
                      KeyCase{"drop_Exportar", kVertical, "Exportar", ToolbarCommand::Export},
                      // Keys the drops do not have, a separator and wrong letter case run nothing.
                      KeyCase{"drop_planta", kInclined, "planta", ToolbarCommand::None},
                      KeyCase{"drop_Reporte", kVertical, "Reporte", ToolbarCommand::None},
                      KeyCase{"drop_Trayectoria", kInclined, "Trayectoria", ToolbarCommand::None},
                      KeyCase{"separator", kChute, "", ToolbarCommand::None},
                      KeyCase{"Todo", kChute, "Todo", ToolbarCommand::None},
                      KeyCase{"reporte", kChute, "reporte", ToolbarCommand::None},
                      KeyCase{"IMPRIMIR", kVertical, "IMPRIMIR", ToolbarCommand::None},
                      KeyCase{"blank_after", kChute, "todo ", ToolbarCommand::None}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons as "key:tip", "key" without a tip, "|" for a separator.
std::string layout(Structure structure)
{
    std::string out;
    for (const ToolbarButton& b : buttonsOf(structure)) {
        // Blanks go only between buttons, so the text neither starts nor ends with one.
        if (!out.empty())
            out += " ";
        out += !b.key ? std::string("|") : b.toolTip ? std::string(b.key) + ":" + b.toolTip : std::string(b.key);
    }
    return out;
}

TEST(ToolbarButtons, ChuteEighteen)
{
    // The 18 buttons are 12 keyed buttons plus six separators, counted from the layout below.
    EXPECT_EQ(buttonsOf(kChute).size(), 18u);
    EXPECT_EQ(layout(kChute),
              "| todo:Ver todo max:Zoom aumentar min:Zoom disminuir | tanque:Ver perfil tanque planta:Ver planta "
              "scontrol:Ver sección de control seccion:Ver secciones transversales | Trayectoria:Trayectoria de la "
              "rápida Reporte:Perfil Hidráulico de la rápida | Imprimir:Imprimir Copiar:Copiar Ventana al "
              "Portapapeles | Exportar:El dibujo se guarda como archivo DXF |");
}

TEST(ToolbarButtons, DropsTwelveWithTheirOwnTips)
{
    EXPECT_EQ(layout(kInclined),
              "| todo max min tanque:Ver perfil y planta de caída seccion:Ver secciones transversales | Imprimir "
              "Copiar:Copiar Ventana al Portapapeles | Exportar:El dibujo se guarda como archivo DXF |");
    // The vertical drop has the same keys but its own tanque tip and a tip on Imprimir.
    EXPECT_EQ(layout(kVertical),
              "| todo max min tanque:Ver perfil y planta de caída vertical seccion:Ver secciones transversales | "
              "Imprimir:Imprimir Ventana Copiar:Copiar Ventana al Portapapeles | Exportar:El dibujo se guarda "
              "como archivo DXF |");
}

} // namespace
