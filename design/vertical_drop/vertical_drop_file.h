#pragma once
// The vertical-drop design file (*.tdv), 24 lines:
//   1-14  the window's boxes, in the order of the line table
//   15-18 Form25's lateral contraction, length factor and the two freeboards
//   19    Form25's transition angle (number)
//   20    the pipe material, the text of Form25's Combo1
//   21    Form25's pipe length (number, m)
//   22    the pipe diameter of Form25's Combo2 in metres (number)
//   23    the aeration option shown in Form25: 1 pipes (Option4), 0 lateral contraction
//   24    the basin option shown: 1 without obstacles (Option1), 0 with floor blocks
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/frame/design_file.h"
#include "design/frame/file_chooser.h"
#include "design/vertical_drop/vertical_drop_boxes.h"

#include <optional>
#include <string>

namespace torlena {

extern const DesignFileFormat kVerticalDropFileFormat; // 24 lines, "tdv", "Caída Vertical - "

// The vertical drop parameters' boxes the file keeps.
struct VerticalDropFileTexts {
    std::string lateralContraction;      // lateral contraction
    std::string lengthFactorRectangular; // basin-length factor
    std::string freeboardUpstream;       // freeboard upstream
    std::string freeboardDownstream;     // freeboard downstream
};

// A vertical-drop design as read from its file.
struct VerticalDropDesign {
    VerticalDropBoxes boxes;      // lines 1-14, and the pool of line 24
    VerticalDropFileTexts parameters;   // lines 15-18
    double TransitionAngle = 0;   // line 19 (degrees)
    std::string VentPipeMaterial; // line 20
    double VentPipeLength = 0;    // line 21 (m)
    double VentPipeDiameter = 0;  // line 22 (m)
    Aeration AerationMode = Aeration::LateralContraction; // line 23
};

// The pipe diameter in metres as the aeration-pipe routine forms it from the diameter
// box's inches: Val(text)·2.54/100 stored in single precision.
float ventPipeDiameterMetres(const std::string& inchesText);

// The 24 lines of a save: the parameter window's angle and pipe data, and the
// options shown, so that the reopened design is the saved one.
DesignFileLines verticalDropFileLines(const VerticalDropBoxes& boxes, const VerticalDropParameters& verticalDropParameters);
// Parses lines read from a file (at least 24). Throws DesignFileFormatError.
VerticalDropDesign parseVerticalDropFile(const DesignFileLines& lines);
// Puts a read design in place: every box text and the pool; the vertical drop parameters'
// four boxes, their angle box, pipe material, length and diameter (in inches); their
// aeration option with the controls it enables; and the
// variables transitions.Angle, verticalDrop.VentPipeMaterial, verticalDrop.VentPipeLength, verticalDrop.VentPipeDiameter,
// verticalDrop.AerationMode, verticalDrop.VentPipeDiameterText (the diameter text put into the
// diameter box) and the pool.
void applyVerticalDropDesign(const VerticalDropDesign& design, VerticalDropBoxes& boxes, VerticalDropParameters& verticalDropParameters,
                             TransitionState& transitions, VerticalDropState& drop, BasinState& basin);

// The vertical-drop window's file commands (see openChuteDesignFile).
std::optional<VerticalDropDesign> openVerticalDropDesignFile(FileChooser& chooser, Messages& messages,
                                                             DesignFileSlot& slot, DesignFileState& file,
                                                             const DesignFileFormats& formats);
bool saveVerticalDropDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                DesignFileState& file, const VerticalDropBoxes& boxes,
                                const VerticalDropParameters& verticalDropParameters);
bool saveVerticalDropDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                  DesignFileState& file, const VerticalDropBoxes& boxes,
                                  const VerticalDropParameters& verticalDropParameters);

} // namespace torlena
