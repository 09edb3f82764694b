/*
 * Reads and writes the chute design file in a fixed 37-line layout. A save writes the 26 box texts
 * in the order of a member-pointer table, then the basin design lines, the chosen basin type's
 * grid line and the reach count. Parsing reads the same positions back. kChuteFileFormat ties this
 * layout, the extension and the titles to the shared open and save helpers. Opening parses the
 * lines and applies the design to fresh boxes, parameters and state, while save and save as pass
 * the shared helpers a callback that builds the lines.
 */
#include "design/chute/chute_file.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_type.h"

#include <array>

namespace torlena {

namespace {

// Serves as the format's line check: a file passes only when parseChuteFile does not throw, and
// the parsed design is discarded.
void checkChuteFileLines(const DesignFileLines& lines)
{
    parseChuteFile(lines);
}

} // namespace

// The 37 is the line count and has to match kReachCountLine, the last line read or written.
const DesignFileFormat kChuteFileFormat{37, "tch", "TDI File(*.TCH)", "Rápida - ", "Rápida", checkChuteFileLines};

namespace {

// The box lines 1 to 26, in file order.
constexpr std::array<std::string ChuteBoxes::*, 26> kBoxLines = {&ChuteBoxes::discharge,
                                                                 &ChuteBoxes::upstreamBottomWidth,
                                                                 &ChuteBoxes::upstreamSideSlope,
                                                                 &ChuteBoxes::upstreamRoughness,
                                                                 &ChuteBoxes::upstreamBedSlope,
                                                                 &ChuteBoxes::chuteBottomWidth,
                                                                 &ChuteBoxes::chuteSideSlope,
                                                                 &ChuteBoxes::chuteRoughness,
                                                                 &ChuteBoxes::slopeReach1,
                                                                 &ChuteBoxes::slopeReach2,
                                                                 &ChuteBoxes::slopeReach3,
                                                                 &ChuteBoxes::downstreamBottomWidth,
                                                                 &ChuteBoxes::downstreamSideSlope,
                                                                 &ChuteBoxes::downstreamRoughness,
                                                                 &ChuteBoxes::downstreamBedSlope,
                                                                 &ChuteBoxes::basinWidth,
                                                                 &ChuteBoxes::basinSideSlope,
                                                                 &ChuteBoxes::chuteStartElevation,
                                                                 &ChuteBoxes::reach2StartElevation,
                                                                 &ChuteBoxes::reach3StartElevation,
                                                                 &ChuteBoxes::trajectoryStartElevation,
                                                                 &ChuteBoxes::outletElevation,
                                                                 &ChuteBoxes::entryRampSlope,
                                                                 &ChuteBoxes::exitRampSlope,
                                                                 &ChuteBoxes::startStation,
                                                                 &ChuteBoxes::submergencePercent};

constexpr int kBasinDesignFirstLine = 27;
constexpr int kBasinTypeLine = 36;
constexpr int kReachCountLine = 37;

} // namespace

DesignFileLines chuteFileLines(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                               const BasinState& basin)
{
    DesignFileLines lines;
    for (auto box : kBoxLines)
        lines.push_back(boxes.*box);
    appendBasinDesignLines(lines, basinDesignParameters);
    // Writes the chosen basin type as its grid code, 0 when no type is chosen.
    lines.push_back(gridBasinLine(basin.Type.grid));
    // The count the window shows, so the file always matches its own slope boxes.
    lines.push_back(numText(static_cast<int>(toInt16(Val(boxes.reachCount)))));
    return lines;
}

ChuteDesign parseChuteFile(const DesignFileLines& lines)
{
    ChuteDesign design;
    for (size_t i = 0; i < kBoxLines.size(); ++i)
        design.boxes.*kBoxLines[i] = lines.at(i);
    // The basin design texts are kept as text and only turned into parameter values when
    // applyChuteDesign runs.
    design.parameters = basinDesignTextsFromLines(lines, kBasinDesignFirstLine);
    design.basin = gridBasinOfLine(lines, kBasinTypeLine);
    // The reach count is kept twice: as a whole number for chute.ReachCount, and on the next line
    // as the file's exact text for the reach-count box.
    design.ChuteReachCount = int16NumberLine(lines, kReachCountLine);
    design.boxes.reachCount = lines.at(kReachCountLine - 1);
    return design;
}

void applyChuteDesign(const ChuteDesign& design, ChuteBoxes& boxes, BasinDesignParameters& basinDesignParameters,
                      BasinState& basin, ChuteState& chute)
{
    boxes = design.boxes;
    applyBasinDesignTexts(design.parameters, basinDesignParameters);
    basin.Type.grid = design.basin;
    chute.ReachCount = design.ChuteReachCount;
}

std::optional<ChuteDesign> openChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                               DesignFileState& file, const DesignFileFormats& formats)
{
    return openParsedDesignFile(
        kChuteFileFormat, formats, chooser, messages, slot, file,
        savableDesign<ChuteBoxes, BasinDesignParameters>(
            parseChuteFile,
            [](const ChuteDesign& design, ChuteBoxes& boxes, BasinDesignParameters& parameters, DesignState& fresh) {
                // The design is applied to `fresh` state rather than to the live design state.
                applyChuteDesign(design, boxes, parameters, fresh.basin, fresh.chute);
            },
            [](const ChuteBoxes& boxes, const BasinDesignParameters& parameters, const DesignState& fresh) {
                return chuteFileLines(boxes, parameters, fresh.basin);
            }));
}

bool saveChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                         const BasinState& basin, const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters)
{
    // The lambda captures by reference and only builds the lines when the helper calls it, and
    // chuteFileLines throws CalcError if the reach-count text does not fit.
    return saveDesignFile(kChuteFileFormat, chooser, messages, slot, file,
                          [&] { return chuteFileLines(boxes, basinDesignParameters, basin); });
}

bool saveChuteDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                           const BasinState& basin, const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters)
{
    // Builds the lines the same way as a plain save, so both commands write identical files.
    return saveDesignFileAs(kChuteFileFormat, chooser, messages, slot, file,
                            [&] { return chuteFileLines(boxes, basinDesignParameters, basin); });
}

} // namespace torlena
