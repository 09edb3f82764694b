#pragma once
// The chute design file (*.tch), 37 lines:
//   1-26  the chute window's boxes Text5, Text6, Text7, Text8, Text9, Text10, Text11,
//         Text12, Text13, Text15, Text14, Text16, Text18, Text19, Text20, Text23,
//         Text24, Text1, Text3, Text27, Text2, Text4, Text21, Text22, Text25, Text26
//   27-35 Form2's boxes Text1 to Text8 and Text10
//   36    BasinType (number)
//   37    the reach count shown in Text17, as a whole number
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/chute_boxes.h"
#include "design/design_file.h"
#include "design/file_chooser.h"

#include <cstdint>
#include <optional>

namespace torlena {

extern const DesignFileFormat kChuteFileFormat; // 37 lines, "tch", "Rápida - "

// A chute design as read from its file.
struct ChuteDesign {
    ChuteBoxes boxes;             // every box; Text17 holds line 37 as written in the file
    Form2FileTexts parameters;    // lines 27-35
    float BasinType = 0;          // line 36
    int16_t ChuteReachCount = 0;  // line 37 as a whole number (half-way values to even)
};

// The 37 lines of a save. Throws CalcError when Text17 does not hold a reach count
// that fits (it always does when it was set by the window or by an open).
DesignFileLines chuteFileLines(const ChuteBoxes& boxes, const Form2Parameters& form2, const DesignState& state);
// Parses lines read from a file (at least 37). Throws DesignFileFormatError.
ChuteDesign parseChuteFile(const DesignFileLines& lines);
// Puts a read design in place: every box text, Form2's nine boxes, BasinType and
// ChuteReachCount.
void applyChuteDesign(const ChuteDesign& design, ChuteBoxes& boxes, Form2Parameters& form2, DesignState& state);

// The chute window's file commands. Open returns the design for the window to
// apply; nothing changes when it returns nothing. Save and save as return true
// when the file was written.
std::optional<ChuteDesign> openChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                               DesignState& state);
bool saveChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignState& state,
                         const ChuteBoxes& boxes, const Form2Parameters& form2);
bool saveChuteDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignState& state,
                           const ChuteBoxes& boxes, const Form2Parameters& form2);

} // namespace torlena
