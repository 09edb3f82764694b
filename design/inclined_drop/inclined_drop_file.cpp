#include "design/inclined_drop/inclined_drop_file.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_type.h"

#include <array>

namespace torlena {

namespace {

void checkInclinedDropFileLines(const DesignFileLines& lines)
{
    // Runs the whole parse and drops its result, so this check refuses exactly what
    // parseInclinedDropFile refuses.
    parseInclinedDropFile(lines);
}

} // namespace

const DesignFileFormat kInclinedDropFileFormat{28, "tdi", "TDI File(*.TDI)", "Caída Inclinada - ", "Caída Inclinada",
                                               checkInclinedDropFileLines};

namespace {

// The box lines 1 to 17, in file order.
constexpr std::array<std::string InclinedDropBoxes::*, 17> kBoxLines = {
    &InclinedDropBoxes::discharge,           &InclinedDropBoxes::dropStartElevation,
    &InclinedDropBoxes::startStation,        &InclinedDropBoxes::entryRampSlope,
    &InclinedDropBoxes::exitRampSlope,       &InclinedDropBoxes::outletElevation,
    &InclinedDropBoxes::submergencePercent,  &InclinedDropBoxes::upstreamBottomWidth,
    &InclinedDropBoxes::upstreamSideSlope,   &InclinedDropBoxes::upstreamRoughness,
    &InclinedDropBoxes::upstreamBedSlope,    &InclinedDropBoxes::downstreamBottomWidth,
    &InclinedDropBoxes::downstreamSideSlope, &InclinedDropBoxes::downstreamRoughness,
    &InclinedDropBoxes::downstreamBedSlope,  &InclinedDropBoxes::basinWidth,
    &InclinedDropBoxes::basinSideSlope};

const char* const kAngleCaption = "Ángulo de la transición (Ø)";

constexpr int kBasinDesignFirstLine = 18;
constexpr int kAngleLine = 27;
constexpr int kBasinTypeLine = 28;

} // namespace

DesignFileLines inclinedDropFileLines(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                      const BasinState& basin)
{
    DesignFileLines lines;
    // The box texts are written exactly as typed, without being read as numbers.
    for (auto box : kBoxLines)
        lines.push_back(boxes.*box);
    appendBasinDesignLines(lines, basinDesignParameters);
    // The angle of the parameter window, which the reopened design will use.
    lines.push_back(numText(savableBoxNumber(basinDesignParameters.transitionAngle, kAngleCaption)));
    // The basin type is written from the grid's choice held in the basin state, not from a box.
    lines.push_back(gridBasinLine(basin.Type.grid));
    return lines;
}

InclinedDropDesign parseInclinedDropFile(const DesignFileLines& lines)
{
    InclinedDropDesign design;
    for (size_t i = 0; i < kBoxLines.size(); ++i)
        design.boxes.*kBoxLines[i] = lines.at(i);
    design.parameters = basinDesignTextsFromLines(lines, kBasinDesignFirstLine);
    // This is only a check, and its result is dropped. The angle is read again below at full
    // precision and narrowed to single precision only when the design is applied.
    singleNumberLine(lines, kAngleLine); // the angle must also fit its single-precision variable
    design.TransitionAngle = numberLine(lines, kAngleLine);
    design.basin = gridBasinOfLine(lines, kBasinTypeLine);
    return design;
}

void applyInclinedDropDesign(const InclinedDropDesign& design, InclinedDropBoxes& boxes, BasinDesignParameters& basinDesignParameters,
                             TransitionState& transitions, BasinState& basin)
{
    // Every box is replaced, including boxes the file left empty.
    boxes = design.boxes;
    applyBasinDesignTexts(design.parameters, basinDesignParameters);
    // The parameter window shows the angle as numText formats it, which may differ from the file's
    // original text.
    basinDesignParameters.transitionAngle = numText(design.TransitionAngle);
    transitions.Angle = single(design.TransitionAngle);
    basin.Type.grid = design.basin;
}

std::optional<InclinedDropDesign> openInclinedDropDesignFile(FileChooser& chooser, Messages& messages,
                                                             DesignFileSlot& slot, DesignFileState& file,
                                                             const DesignFileFormats& formats)
{
    // savableDesign gets three pieces: the parse, the apply into a fresh DesignState (using only
    // its transitions and basin), and the line builder, which reads the basin from that same fresh
    // state.
    return openParsedDesignFile(
        kInclinedDropFileFormat, formats, chooser, messages, slot, file,
        savableDesign<InclinedDropBoxes, BasinDesignParameters>(
            parseInclinedDropFile,
            [](const InclinedDropDesign& design, InclinedDropBoxes& boxes, BasinDesignParameters& parameters,
               DesignState& fresh) { applyInclinedDropDesign(design, boxes, parameters, fresh.transitions, fresh.basin); },
            [](const InclinedDropBoxes& boxes, const BasinDesignParameters& parameters, const DesignState& fresh) {
                return inclinedDropFileLines(boxes, parameters, fresh.basin);
            }));
}

bool saveInclinedDropDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                                const BasinState& basin, const InclinedDropBoxes& boxes,
                                const BasinDesignParameters& basinDesignParameters)
{
    // The lambda builds the lines from the references passed in at the moment saveDesignFile calls
    // it.
    return saveDesignFile(kInclinedDropFileFormat, chooser, messages, slot, file,
                          [&] { return inclinedDropFileLines(boxes, basinDesignParameters, basin); });
}

bool saveInclinedDropDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                                  const BasinState& basin, const InclinedDropBoxes& boxes,
                                  const BasinDesignParameters& basinDesignParameters)
{
    return saveDesignFileAs(kInclinedDropFileFormat, chooser, messages, slot, file,
                            [&] { return inclinedDropFileLines(boxes, basinDesignParameters, basin); });
}

} // namespace torlena
