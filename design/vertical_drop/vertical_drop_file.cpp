/*
 * Writes the vertical-drop design file, reads it back and puts a read design into the window.
 * verticalDropFileLines builds the 24 lines from the window's boxes and its parameter boxes.
 * parseVerticalDropFile turns lines back into a VerticalDropDesign, checking each number and
 * option line. applyVerticalDropDesign then spreads that design over the boxes, the parameter
 * boxes and the design state. The open and save commands hand these three functions to the shared
 * design-file routines under kVerticalDropFileFormat. The pipe diameter is kept in metres in the
 * file but shown in inches in its box.
 */
#include "design/vertical_drop/vertical_drop_file.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_type.h"

#include <array>

namespace torlena {

namespace {

// Used as the format's check: the design is parsed only so that a bad line throws
// DesignFileFormatError, and the result is dropped.
void checkVerticalDropFileLines(const DesignFileLines& lines)
{
    parseVerticalDropFile(lines);
}

} // namespace

// The header gives the layout these arguments refer to: 24 lines and the "tdv" extension, with the
// check above run on lines that are read.
const DesignFileFormat kVerticalDropFileFormat{24, "tdv", "TDV File(*.TDV)", "Caída Vertical - ", "Caída Vertical",
                                               checkVerticalDropFileLines};

namespace {

// The box lines 1 to 14, in file order.
constexpr std::array<std::string VerticalDropBoxes::*, 14> kBoxLines = {
    &VerticalDropBoxes::discharge,           &VerticalDropBoxes::startStation,
    &VerticalDropBoxes::dropStartElevation,  &VerticalDropBoxes::outletElevation,
    &VerticalDropBoxes::exitRampSlope,       &VerticalDropBoxes::upstreamBottomWidth,
    &VerticalDropBoxes::upstreamSideSlope,   &VerticalDropBoxes::upstreamRoughness,
    &VerticalDropBoxes::upstreamBedSlope,    &VerticalDropBoxes::downstreamBottomWidth,
    &VerticalDropBoxes::downstreamSideSlope, &VerticalDropBoxes::downstreamRoughness,
    &VerticalDropBoxes::downstreamBedSlope,  &VerticalDropBoxes::basinWidth};

// The vertical drop parameters' box lines 15 to 18, in file order.
constexpr std::array<std::string VerticalDropParameters::*, 4> kVerticalDropParameterLines = {
    &VerticalDropParameters::lateralContraction, &VerticalDropParameters::lengthFactorRectangular,
    &VerticalDropParameters::freeboardUpstream, &VerticalDropParameters::freeboardDownstream};
// Same order as kVerticalDropParameterLines, so index i pairs a parameter box with its design
// field; applyVerticalDropDesign relies on that pairing.
constexpr std::array<std::string VerticalDropFileTexts::*, 4> kVerticalDropParameterTexts = {
    &VerticalDropFileTexts::lateralContraction, &VerticalDropFileTexts::lengthFactorRectangular,
    &VerticalDropFileTexts::freeboardUpstream, &VerticalDropFileTexts::freeboardDownstream};

// One-based line numbers, as in the header's table; each one is read from index number minus 1.
constexpr int kForm25FirstLine = 15;
constexpr int kAngleLine = 19;
constexpr int kMaterialLine = 20;
constexpr int kLengthLine = 21;
constexpr int kDiameterLine = 22;
constexpr int kAerationLine = 23;
constexpr int kBasinTypeLine = 24;

// A number line that must also fit a single-precision variable, kept in double.
double checkedNumberLine(const DesignFileLines& lines, int lineNumber)
{
    // Called only for its check that the value fits single precision; its own result is dropped
    // and the double is returned.
    singleNumberLine(lines, lineNumber);
    return numberLine(lines, lineNumber);
}

double inchesOfMetres(double metres)
{
    // For example 0.0254 m gives 0.0254·100/2.54 = 1 inch.
    return metres * 100 / 2.54;
}

} // namespace

float ventPipeDiameterMetres(const std::string& inchesText)
{
    // For example the text "4" gives 4·2.54/100 = 0.1016 m, then rounded to single precision.
    return single(Val(inchesText) * 2.54 / 100);
}

namespace {

// The pool's line holds its basin-type code.
std::string poolLine(PoolBasin pool)
{
    return numText(basinTypeCode(pool));
}

PoolBasin poolOfLine(const DesignFileLines& lines, int lineNumber)
{
    // The option must lie in 0 to kPoolBasinTypes − 1, and poolBasinOf must know it; if
    // poolBasinOf gives nothing, the line is reported as not an option.
    if (const std::optional<PoolBasin> pool = poolBasinOf(optionLine(lines, lineNumber, 0, kPoolBasinTypes - 1)))
        return *pool;
    throw DesignFileFormatError(DesignFileFormatError::Problem::NotAnOption, lineNumber);
}

// The aeration line holds 1 for the ventilation pipes, 0 for the lateral contraction.
Aeration aerationOfLine(const DesignFileLines& lines, int lineNumber)
{
    // optionLine allows only 0 or 1, so every value other than 1 means lateral contraction.
    return optionLine(lines, lineNumber, 0, 1) == 1 ? Aeration::VentilationPipes : Aeration::LateralContraction;
}

std::string aerationLine(Aeration aeration)
{
    // LateralContraction falls through to the shared "0" below, as does any value outside the two
    // cases.
    switch (aeration) {
    case Aeration::LateralContraction: break;
    case Aeration::VentilationPipes: return "1";
    }
    return "0";
}

} // namespace

DesignFileLines verticalDropFileLines(const VerticalDropBoxes& boxes, const VerticalDropParameters& verticalDropParameters)
{
    DesignFileLines lines;
    for (auto box : kBoxLines)
        lines.push_back(boxes.*box);
    for (auto box : kVerticalDropParameterLines)
        lines.push_back(verticalDropParameters.*box);
    // The line holds the checked number re-formatted by numText, not the raw box text.
    lines.push_back(numText(savableBoxNumber(verticalDropParameters.transitionAngle, "Ángulo de la transición (Ø)")));
    lines.push_back(verticalDropParameters.ventPipeMaterial);
    lines.push_back(numText(savableBoxNumber(verticalDropParameters.ventPipeLength, "Long. Tubería")));
    // Kept in metres, read back into inches as well.
    savableBoxNumber(verticalDropParameters.ventPipeDiameter, "Diámetro de Tubería", {1.0, 2.54 / 100});
    lines.push_back(numText(ventPipeDiameterMetres(verticalDropParameters.ventPipeDiameter)));
    lines.push_back(aerationLine(verticalDropParameters.aeration));
    lines.push_back(poolLine(boxes.pool));
    return lines;
}

VerticalDropDesign parseVerticalDropFile(const DesignFileLines& lines)
{
    VerticalDropDesign design;
    // lines.at throws std::out_of_range when fewer lines are given than are read.
    for (size_t i = 0; i < kBoxLines.size(); ++i)
        design.boxes.*kBoxLines[i] = lines.at(i);
    for (size_t i = 0; i < kVerticalDropParameterTexts.size(); ++i)
        design.parameters.*kVerticalDropParameterTexts[i] = lines.at(kForm25FirstLine - 1 + i);
    design.TransitionAngle = checkedNumberLine(lines, kAngleLine);
    design.VentPipeMaterial = lines.at(kMaterialLine - 1);
    design.VentPipeLength = checkedNumberLine(lines, kLengthLine);
    design.VentPipeDiameter = checkedNumberLine(lines, kDiameterLine);
    try {
        single(inchesOfMetres(design.VentPipeDiameter)); // the inches must fit as well
    } catch (const CalcError&) {
        throw DesignFileFormatError(DesignFileFormatError::Problem::OutOfRange, kDiameterLine);
    }
    design.AerationMode = aerationOfLine(lines, kAerationLine);
    design.boxes.pool = poolOfLine(lines, kBasinTypeLine);
    return design;
}

void applyVerticalDropDesign(const VerticalDropDesign& design, VerticalDropBoxes& boxes, VerticalDropParameters& verticalDropParameters,
                             TransitionState& transitions, VerticalDropState& drop, BasinState& basin)
{
    // Replaces every box, the pool included.
    boxes = design.boxes;

    for (size_t i = 0; i < kVerticalDropParameterLines.size(); ++i)
        verticalDropParameters.*kVerticalDropParameterLines[i] = design.parameters.*kVerticalDropParameterTexts[i];
    verticalDropParameters.transitionAngle = numText(design.TransitionAngle);
    verticalDropParameters.ventPipeMaterial = design.VentPipeMaterial;
    verticalDropParameters.ventPipeLength = numText(design.VentPipeLength);
    // The box shows inches again. For example a line of 0.1016 m shows about 4.
    verticalDropParameters.ventPipeDiameter = numText(single(inchesOfMetres(design.VentPipeDiameter)));
    // As a click on the option: it enables its own controls.
    switch (design.AerationMode) {
    case Aeration::LateralContraction:
        verticalDropParameters.selectContraction();
        break;
    case Aeration::VentilationPipes:
        verticalDropParameters.selectPipes();
        break;
    }

    // parseVerticalDropFile has already checked that the angle, length and diameter fit single
    // precision.
    transitions.Angle = single(design.TransitionAngle);
    drop.VentPipeMaterial = design.VentPipeMaterial;
    drop.VentPipeLength = single(design.VentPipeLength);
    drop.VentPipeDiameter = single(design.VentPipeDiameter);
    drop.AerationMode = design.AerationMode;
    // Copies the inches text just written into the diameter box, so it must follow that
    // assignment.
    drop.VentPipeDiameterText = verticalDropParameters.ventPipeDiameter;
    basin.Type.pool = design.boxes.pool;
}

std::optional<VerticalDropDesign> openVerticalDropDesignFile(FileChooser& chooser, Messages& messages,
                                                             DesignFileSlot& slot, DesignFileState& file,
                                                             const DesignFileFormats& formats)
{
    // The applier writes into the DesignState that the shared routine provides, namely its
    // transitions, verticalDrop and basin. The line builder ignores that state and reads only the
    // boxes and parameters.
    return openParsedDesignFile(kVerticalDropFileFormat, formats, chooser, messages, slot, file,
                                savableDesign<VerticalDropBoxes, VerticalDropParameters>(
                                    parseVerticalDropFile,
                                    [](const VerticalDropDesign& design, VerticalDropBoxes& boxes,
                                       VerticalDropParameters& parameters, DesignState& fresh) {
                                        applyVerticalDropDesign(design, boxes, parameters, fresh.transitions,
                                                                fresh.verticalDrop, fresh.basin);
                                    },
                                    [](const VerticalDropBoxes& boxes, const VerticalDropParameters& verticalDropParameters,
                                       const DesignState&) { return verticalDropFileLines(boxes, verticalDropParameters); }));
}

bool saveVerticalDropDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                DesignFileState& file, const VerticalDropBoxes& boxes,
                                const VerticalDropParameters& verticalDropParameters)
{
    // The lines are built only when the shared routine calls the lambda, from the boxes as they
    // are at that moment.
    return saveDesignFile(kVerticalDropFileFormat, chooser, messages, slot, file,
                          [&] { return verticalDropFileLines(boxes, verticalDropParameters); });
}

bool saveVerticalDropDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                  DesignFileState& file, const VerticalDropBoxes& boxes,
                                  const VerticalDropParameters& verticalDropParameters)
{
    // Differs from the plain save only in the shared routine it calls; the lines are built the
    // same way.
    return saveDesignFileAs(kVerticalDropFileFormat, chooser, messages, slot, file,
                            [&] { return verticalDropFileLines(boxes, verticalDropParameters); });
}

} // namespace torlena
