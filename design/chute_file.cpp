/*
 * Reads and writes the 37-line chute design file. chuteFileLines lays out the box texts, Form2's
 * parameters, BasinType and the Text17 reach count in the fixed order that kBoxLines and the line
 * constants give. parseChuteFile reads the same positions back into a ChuteDesign, and
 * applyChuteDesign copies that into the boxes, Form2 and the design state. The open, save and
 * save-as commands hand these functions and kChuteFileFormat to the shared design-file routines.
 */
#include "design/chute_file.h"

#include "app/checked.h"
#include "app/numtext.h"

#include <array>

namespace torlena {

// 37 is the number of lines a chute file holds, and tch is its extension.
const DesignFileFormat kChuteFileFormat{37, "tch", "TDI File(*.TCH)", "Rápida - "};

namespace {

// The box lines 1 to 26, in file order.
constexpr std::array<std::string ChuteBoxes::*, 26> kBoxLines = {
    &ChuteBoxes::Text5,  &ChuteBoxes::Text6,  &ChuteBoxes::Text7,  &ChuteBoxes::Text8,  &ChuteBoxes::Text9,
    &ChuteBoxes::Text10, &ChuteBoxes::Text11, &ChuteBoxes::Text12, &ChuteBoxes::Text13, &ChuteBoxes::Text15,
    &ChuteBoxes::Text14, &ChuteBoxes::Text16, &ChuteBoxes::Text18, &ChuteBoxes::Text19, &ChuteBoxes::Text20,
    &ChuteBoxes::Text23, &ChuteBoxes::Text24, &ChuteBoxes::Text1,  &ChuteBoxes::Text3,  &ChuteBoxes::Text27,
    &ChuteBoxes::Text2,  &ChuteBoxes::Text4,  &ChuteBoxes::Text21, &ChuteBoxes::Text22, &ChuteBoxes::Text25,
    &ChuteBoxes::Text26};

// These numbers count from 1. Index i of kBoxLines is file line i + 1, so Form2's block starts
// right after the 26 box lines.
constexpr int kForm2FirstLine = 27;
constexpr int kBasinTypeLine = 36;
constexpr int kReachCountLine = 37;

} // namespace

DesignFileLines chuteFileLines(const ChuteBoxes& boxes, const Form2Parameters& form2, const DesignState& state)
{
    DesignFileLines lines;
    // The order is not numeric: Text15 comes before Text14, and Text17 is left out of this loop
    // and written last.
    for (auto box : kBoxLines)
        lines.push_back(boxes.*box);
    appendForm2Lines(lines, form2);
    lines.push_back(numText(state.BasinType));
    // The count the window shows, so the file always matches its own slope boxes.
    lines.push_back(numText(static_cast<int>(toInt16(Val(boxes.Text17)))));
    return lines;
}

ChuteDesign parseChuteFile(const DesignFileLines& lines)
{
    ChuteDesign design;
    for (size_t i = 0; i < kBoxLines.size(); ++i)
        design.boxes.*kBoxLines[i] = lines.at(i);
    design.parameters = form2TextsFromLines(lines, kForm2FirstLine);
    design.BasinType = optionLine(lines, kBasinTypeLine, 0, 6);
    design.ChuteReachCount = int16NumberLine(lines, kReachCountLine);
    design.boxes.Text17 = lines.at(kReachCountLine - 1);
    return design;
}

void applyChuteDesign(const ChuteDesign& design, ChuteBoxes& boxes, Form2Parameters& form2, DesignState& state)
{
    boxes = design.boxes;
    applyForm2Texts(design.parameters, form2);
    state.BasinType = design.BasinType;
    state.ChuteReachCount = design.ChuteReachCount;
}

std::optional<ChuteDesign> openChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot,
                                               DesignState& state)
{
    return openParsedDesignFile(
        kChuteFileFormat, chooser, messages, slot, state,
        savableDesign<ChuteBoxes, Form2Parameters>(parseChuteFile, applyChuteDesign, chuteFileLines));
}

bool saveChuteDesignFile(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignState& state,
                         const ChuteBoxes& boxes, const Form2Parameters& form2)
{
    // The lambda builds the lines only when saveDesignFile calls it, from the boxes, form2 and
    // state as they are then, so BasinType comes from state at save time.
    return saveDesignFile(kChuteFileFormat, chooser, messages, slot, state,
                          [&] { return chuteFileLines(boxes, form2, state); });
}

bool saveChuteDesignFileAs(FileChooser& chooser, Messages& messages, DesignFileSlot& slot, DesignState& state,
                           const ChuteBoxes& boxes, const Form2Parameters& form2)
{
    return saveDesignFileAs(kChuteFileFormat, chooser, messages, slot, state,
                            [&] { return chuteFileLines(boxes, form2, state); });
}

} // namespace torlena
