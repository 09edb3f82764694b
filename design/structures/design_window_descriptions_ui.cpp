/*
 * Gives each structure the description its design window frame reads: the drawing and parameter
 * menu captions, the parameter editor, the copy shortcut, whether the file buttons show tips, the
 * structure's phrase, its file format and whether cancelling forgets the basin type. The chute and
 * the inclined drop share the basin-parameter window Form2, while the vertical drop edits its own
 * parameters in Form25.
 */
#include "design/frame/design_window_description_ui.h"

#include "design/chute/chute_file.h"
#include "design/frame/parameter_windows_ui.h"
#include "design/inclined_drop/inclined_drop_file.h"
#include "design/vertical_drop/vertical_drop_file.h"

namespace torlena {

namespace {

// Whether a value the calculation reads differs once the window is hidden.
bool editForm2(Session& session, QWidget* over)
{
    // The copy is taken before the window opens, since the window edits the session's parameters
    // in place; only a difference in what sameCalculationInputs compares returns true.
    const BasinDesignParameters before = session.basinDesignParameters;
    showForm2(session, over);
    return !sameCalculationInputs(before, session.basinDesignParameters);
}

// As editForm2, for the vertical drop's parameters and the window Form25.
bool editForm25(Session& session, QWidget* over)
{
    const VerticalDropParameters before = session.verticalDropParameters;
    showForm25(session, over);
    return !sameCalculationInputs(before, session.verticalDropParameters);
}

const char* const kChuteDrawingMenu = "Gráfico Perfil Hidráulico de la Rápida";
const char* const kDropDrawingMenu = "Gráfico Perfil Hidráulico de la Caída";
const char* const kBasinParametersMenu = "Bordo Libre, Transición y Tanque Amortiguador";
const char* const kPoolParametersMenu = "Bordo Libre, Transición, Poza y Ventilación";

// Of the three, only the inclined drop has a copy shortcut, only the chute shows file-button tips,
// and only the vertical drop keeps the basin type when its parameter window is cancelled.
const DesignWindowDescription kChute{kChuteDrawingMenu,      kBasinParametersMenu,
                                     editForm2,              /*copyShortcut*/ nullptr,
                                     /*fileButtonTips*/ true, "de la rápida",
                                     kChuteFileFormat,       /*cancelForgetsBasinType*/ true};
const DesignWindowDescription kInclinedDrop{kDropDrawingMenu,         kBasinParametersMenu,
                                            editForm2,                /*copyShortcut*/ "Ctrl+C",
                                            /*fileButtonTips*/ false, "de la caída inclinada",
                                            kInclinedDropFileFormat,  /*cancelForgetsBasinType*/ true};
const DesignWindowDescription kVerticalDrop{kDropDrawingMenu,         kPoolParametersMenu,
                                            editForm25,               /*copyShortcut*/ nullptr,
                                            /*fileButtonTips*/ false, "de la caída vertical",
                                            kVerticalDropFileFormat,  /*cancelForgetsBasinType*/ false};

} // namespace

const DesignWindowDescription& designWindowDescription(Structure structure)
{
    // The three rows are given in the order chute, inclined drop, vertical drop.
    return rowOf(structure, kChute, kInclinedDrop, kVerticalDrop);
}

} // namespace torlena
