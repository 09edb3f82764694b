#pragma once
// The inclined-drop design file (*.tdi), 28 lines:
//   1-17  the window's boxes, in the order of the line table
//   18-26 Form2's length factors of types 1 to 4, its four freeboards and the length
//         factor of type 6
//   27    Form2's transition angle (number)
//   28    the chosen basin type's code (0 for none)
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/frame/design_file.h"
#include "design/frame/file_chooser.h"
#include "design/inclined_drop/inclined_drop_boxes.h"

#include <optional>

namespace torlena {

extern const DesignFileFormat kInclinedDropFileFormat; // 28 lines, "tdi", "Caída Inclinada - "

// An inclined-drop design as read from its file.
struct InclinedDropDesign {
    InclinedDropBoxes boxes;     // lines 1-17
    BasinDesignFileTexts parameters;   // lines 18-26
    double TransitionAngle = 0;  // line 27 (degrees)
    std::optional<GridBasin> basin; // line 28
};

// The 28 lines of a save; line 27 is Val(basinDesignParameters.transitionAngle), the angle the design uses.
DesignFileLines inclinedDropFileLines(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                      const BasinState& basin);
// Parses lines read from a file (at least 28). Throws DesignFileFormatError.
InclinedDropDesign parseInclinedDropFile(const DesignFileLines& lines);
// Puts a read design in place: every box text, the basin design parameters' nine boxes
// and their angle box, transitions.Angle and the chosen basin type.
void applyInclinedDropDesign(const InclinedDropDesign& design, InclinedDropBoxes& boxes, BasinDesignParameters& basinDesignParameters,
                             TransitionState& transitions, BasinState& basin);

// The inclined-drop window's file commands (see openChuteDesignFile).
std::optional<InclinedDropDesign> openInclinedDropDesignFile(FileChooser& chooser, Messages& messages,
                                                             DesignFileSlot& slot, DesignFileState& file,
                                                             const DesignFileFormats& formats);
bool saveInclinedDropDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                                const BasinState& basin, const InclinedDropBoxes& boxes,
                                const BasinDesignParameters& basinDesignParameters);
bool saveInclinedDropDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                                  const BasinState& basin, const InclinedDropBoxes& boxes,
                                  const BasinDesignParameters& basinDesignParameters);

} // namespace torlena
