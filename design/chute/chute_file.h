#pragma once
// The chute design file (*.tch), 37 lines:
//   1-26  the chute window's boxes but the reach count, in the order of the line table
//   27-35 Form2's length factors of types 1 to 4, its four freeboards and the length
//         factor of type 6
//   36    the chosen basin type's code (0 for none)
//   37    the reach count, as a whole number
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/chute/chute_boxes.h"
#include "design/frame/design_file.h"
#include "design/frame/file_chooser.h"

#include <cstdint>
#include <optional>

namespace torlena {

extern const DesignFileFormat kChuteFileFormat; // 37 lines, "tch", "Rápida - "

// A chute design as read from its file.
struct ChuteDesign {
    ChuteBoxes boxes;             // every box; reachCount holds line 37 as written in the file
    BasinDesignFileTexts parameters;    // lines 27-35
    std::optional<GridBasin> basin; // line 36
    int16_t ChuteReachCount = 0;  // line 37 as a whole number (half-way values to even)
};

// The 37 lines of a save. Throws CalcError when reachCount does not hold a reach count
// that fits (it always does when it was set by the window or by an open).
DesignFileLines chuteFileLines(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                               const BasinState& basin);
// Parses lines read from a file (at least 37). Throws DesignFileFormatError.
ChuteDesign parseChuteFile(const DesignFileLines& lines);
// Puts a read design in place: every box text, the basin design parameters' nine boxes,
// the chosen basin type and chute.ReachCount.
void applyChuteDesign(const ChuteDesign& design, ChuteBoxes& boxes, BasinDesignParameters& basinDesignParameters,
                      BasinState& basin, ChuteState& chute);

// The chute window's file commands. Open returns the design for the window to
// apply; nothing changes when it returns nothing; a design file of another of `formats`
// is named as such. Save and save as return true when the file was written.
std::optional<ChuteDesign> openChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                               DesignFileState& file, const DesignFileFormats& formats);
bool saveChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                         const BasinState& basin, const ChuteBoxes& boxes,
                         const BasinDesignParameters& basinDesignParameters);
bool saveChuteDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                           const BasinState& basin, const ChuteBoxes& boxes,
                           const BasinDesignParameters& basinDesignParameters);

} // namespace torlena
