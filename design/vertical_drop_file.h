#pragma once
// The vertical-drop design file (*.tdv), 24 lines:
//   1-14  the window's boxes Text5, Text25, Text2, Text4, Text22, Text6, Text7, Text8,
//         Text9, Text16, Text18, Text19, Text20, Text23
//   15-18 Form25's boxes Text2 (lateral contraction), Text1, Text5, Text8
//   19    the transition angle of Form25's Text9 (number)
//   20    the pipe material, the text of Form25's Combo1
//   21    the pipe length of Form25's Text10 (number, m)
//   22    the pipe diameter of Form25's Combo2 in metres (number)
//   23    the aeration option shown in Form25: 1 pipes (Option4), 0 lateral contraction
//   24    the basin option shown: 1 without obstacles (Option1), 0 with floor blocks
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/design_file.h"
#include "design/file_chooser.h"
#include "design/vertical_drop_boxes.h"

#include <optional>
#include <string>

namespace torlena {

extern const DesignFileFormat kVerticalDropFileFormat; // 24 lines, "tdv", "Caída Vertical - "

// The Form25 boxes the file keeps.
struct Form25FileTexts {
    std::string Text2; // lateral contraction
    std::string Text1; // basin-length factor
    std::string Text5; // freeboard upstream
    std::string Text8; // freeboard downstream
};

// A vertical-drop design as read from its file.
struct VerticalDropDesign {
    VerticalDropBoxes boxes;       // lines 1-14 (Option1 stays at its default here)
    Form25FileTexts parameters;    // lines 15-18
    double TransitionAngle = 0;    // line 19 (degrees)
    std::string VentPipeMaterial;  // line 20
    double VentPipeLength = 0;     // line 21 (m)
    double VentPipeDiameter = 0;   // line 22 (m)
    float AerationMode = 0;        // line 23
    float BasinType = 0;           // line 24
};

// The pipe diameter in metres as the aeration-pipe routine forms it from Combo2's
// inches: Val(text)·2.54/100 stored in single precision.
float ventPipeDiameterMetres(const std::string& inchesText);

// The 24 lines of a save: the parameter window's angle and pipe data, and the
// options shown, so that the reopened design is the saved one.
DesignFileLines verticalDropFileLines(const VerticalDropBoxes& boxes, const Form25Parameters& form25);
// Parses lines read from a file (at least 24). Throws DesignFileFormatError.
VerticalDropDesign parseVerticalDropFile(const DesignFileLines& lines);
// Puts a read design in place: every box text; the basin option (Option1) when
// BasinType is exactly 1 or 0, else it stays; Form25's four boxes, its angle box,
// pipe material, length and diameter (in inches); its aeration option with the
// controls it enables when AerationMode is exactly 0 or 1, else it stays; and the
// variables TransitionAngle, VentPipeMaterial, VentPipeLength, VentPipeDiameter,
// AerationMode, VentPipeDiameterText (the diameter text put into Combo2) and BasinType.
void applyVerticalDropDesign(const VerticalDropDesign& design, VerticalDropBoxes& boxes, Form25Parameters& form25,
                             DesignState& state);

// The vertical-drop window's file commands (see openChuteDesignFile).
std::optional<VerticalDropDesign> openVerticalDropDesignFile(FileChooser& chooser, Messages& messages,
                                                             DesignFileSlot& slot, DesignState& state);
bool saveVerticalDropDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                DesignState& state, const VerticalDropBoxes& boxes,
                                const Form25Parameters& form25);
bool saveVerticalDropDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                  DesignState& state, const VerticalDropBoxes& boxes,
                                  const Form25Parameters& form25);

} // namespace torlena
