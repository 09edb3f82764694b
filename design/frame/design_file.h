#pragma once
// Design files: what the three kinds share. A design file is plain Windows-1252
// text, one value per line, every line ending in CR LF, no header. Box lines hold
// a box's text verbatim; number lines hold a number written by numText and must
// read back, as a whole line, as a number.
//
// The commands read and check a whole file before anything changes, and a save
// writes a temporary file beside the target and puts it in place only once it is
// complete, so a failure never leaves a half-read design or a half-written file.
#include "app/chosen_basin.h"
#include "app/design_state.h"
#include "app/file_replace.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/frame/file_chooser.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torlena {

// The lines of a design file, as UTF-8 texts without their line ends; line n of
// the file is element n - 1.
using DesignFileLines = std::vector<std::string>;

// What tells the three kinds of design file apart.
struct DesignFileFormat {
    int lineCount;              // lines the layout reads and writes
    const char* extension;      // default extension, without the dot
    const char* filterLabel;    // the file dialog's one filter entry
    const char* captionPrefix;  // window caption before the file name
    const char* structureName;  // the structure, as the messages name it ("Rápida")
    // Checks the number and option lines of `lineCount` lines as the layout's parser
    // does; throws DesignFileFormatError (or CalcError) where one does not fit.
    void (*checkLines)(const DesignFileLines& lines);
};

// The design file formats that an opened file is compared with, so that a design file
// of another structure is named as such: every structure's, handed down from above
// (the frame knows none of the structures).
using DesignFileFormats = std::vector<const DesignFileFormat*>;

// What a design window keeps about its file (one per window). Its file dialogs offer no
// name: a name chosen before is kept only once its file was opened or written (then it
// is the window's file), so a file that was refused or failed is never offered again.
struct DesignFileSlot {
    std::string fullName;        // folder and name of the file last opened or saved as
};

// A line that the layout cannot take, found while a file is read.
class DesignFileFormatError : public std::runtime_error {
public:
    enum class Problem {
        NotANumber,  // a number line that does not read as a number
        OutOfRange,  // a number too large for the value it goes into
        NotAnOption, // an option line whose value is none of its options
        TooLarge,    // the design, saved again, would not open (line() is 0)
    };
    DesignFileFormatError(Problem problem, int line);
    Problem problem() const { return problem_; }
    int line() const { return line_; }

private:
    Problem problem_;
    int line_;
};

// A file that cannot be read or written; what() is the message for the user.
using DesignFileIoError = FileIoError;

// A box whose value a number line cannot keep so that the file opens again: too large
// for a number, or for the single-precision variable an open stores it in. what() says
// which box, as the reason of a failed save.
class UnsavableBoxValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of box `text` (Val) for a number line read back into a single-precision
// variable: it, and it times each of `scales`, must fit one; else UnsavableBoxValue names
// the box by `caption`.
double savableBoxNumber(const std::string& text, const char* caption, std::initializer_list<double> scales = {1.0});

// "No se ha encontrado el archivo": followed by the name looked for, as the dialog
// completed it ("No se ha encontrado el archivo canal.tch.").
extern const char* const kDesignFileNotFound;

// --- Number lines ---------------------------------------------------------------

// Whether a whole line, apart from blanks and tabs around it, is one number: an
// optional sign, digits with at most one ".", and an optional exponent (E or D).
bool readsAsNumber(std::string_view line);
// Line `lineNumber` (1-based) of `lines` read as a number line; throws
// DesignFileFormatError when it is not one or does not fit the target.
double numberLine(const DesignFileLines& lines, int lineNumber);
float singleNumberLine(const DesignFileLines& lines, int lineNumber);
// Converted to a whole number, half-way values to the even one.
int16_t int16NumberLine(const DesignFileLines& lines, int lineNumber);
// An option line (a basin type, an aeration mode): a whole number from `lowest` to
// `highest`; anything else has no meaning and makes the file invalid.
float optionLine(const DesignFileLines& lines, int lineNumber, int lowest, int highest);
// The line of the chute's and the inclined drop's chosen grid type: its code, 0 for none.
std::optional<GridBasin> gridBasinOfLine(const DesignFileLines& lines, int lineNumber);
std::string gridBasinLine(std::optional<GridBasin> basin);

// A design file is a few hundred bytes; anything larger, and anything that is not a
// regular file (a pipe, a device), is refused before it is read. A save never writes
// more, and an open takes only a design whose saved file would not be more, so a
// design that opens can be saved and opened again.
constexpr std::uintmax_t kMaxDesignFileSize = 64 * 1024;
// The bytes of the file that the lines are saved as.
std::string designFileText(const DesignFileLines& lines);
// Throws DesignFileFormatError (TooLarge) when the lines' file would be over the limit.
void checkSavedDesignFileSize(const DesignFileLines& lines);

// --- The basin design parameters that the chute and inclined-drop files keep ----------

struct BasinDesignFileTexts {
    // Basin-length factors of types 1 to 4
    std::string lengthFactorRectangular, lengthFactorUsbrI, lengthFactorUsbrII, lengthFactorUsbrIII;
    std::string freeboardUpstream, freeboardSlopingChannel, freeboardBasin, freeboardDownstream;
    std::string lengthFactorTrapezoidal; // basin-length factor of type 6
};
// Appends the nine lines in the order of BasinDesignFileTexts.
void appendBasinDesignLines(DesignFileLines& lines, const BasinDesignParameters& basinDesignParameters);
// Takes those nine lines, starting at line `firstLine`.
BasinDesignFileTexts basinDesignTextsFromLines(const DesignFileLines& lines, int firstLine);
void applyBasinDesignTexts(const BasinDesignFileTexts& texts, BasinDesignParameters& basinDesignParameters);

// --- Whole files -----------------------------------------------------------------

// Reads every line of a file. Throws DesignFileIoError when the file is missing
// (notFound()), is no regular file, lies on a file system of the kernel
// (onKernelFileSystem), is larger than kMaxDesignFileSize or cannot be read.
DesignFileLines readDesignFileLines(const std::string& fullName);
// The lines of a file that count for a layout of `lineCount` lines: blank lines past that
// count at the end of the file are left out (an editor may add one), nothing else.
size_t designFileLineCount(const DesignFileLines& lines, int lineCount);
// Whether the lines are a design file of `format`: exactly its lines (designFileLineCount),
// and its number and option lines fit.
bool isDesignFileOf(const DesignFileFormat& format, const DesignFileLines& lines);
// Checks that the lines read from the file `title` are a design file of `format`, before
// anything takes them; else throws DesignFileIoError naming what the file is: a design
// file of another of `formats` ("… es un archivo de diseño de Rápida: ábralo en esa
// ventana."), or no design file of this one. A file of the layout's lines whose number or
// option lines do not fit is left to the layout's parser, which names the line.
void checkDesignFileKind(const DesignFileFormat& format, const DesignFileFormats& formats, const DesignFileLines& lines,
                         const std::string& title);
// Writes the lines, each followed by CR LF, in Windows-1252, through
// writeFileReplacing; on any failure, a file over kMaxDesignFileSize included, the
// target is left as it was and DesignFileIoError is thrown.
void writeDesignFileLines(const std::string& fullName, const DesignFileLines& lines);
// What a save as may do with the file chosen: write it, or not, because it is a
// folder, no regular file (a named pipe, a device, a link to one) or a name in a folder
// of the kernel (systemFolderRefusal), each already told before any question, or
// because the user would not replace the existing file.
enum class SaveTarget { Write, Folder, NotAFile, SystemFolder, Declined };
SaveTarget confirmSaveTarget(Messages& messages, const std::string& fullName);
// The file's name without its folder.
std::string designFileTitle(const std::string& fullName);

// --- Commands ----------------------------------------------------------------------

// Open: asks for a file, reads it, checks that it is a design file of `format`
// (checkDesignFileKind, which names a file of another of `formats`) and then checks it whole with `take` (which parses the layout's
// lines and may throw DesignFileFormatError or CalcError). On success the design
// belongs to the file (file.Name, file.IsUntitled false, slot), the chooser is told
// that the file was used, and true is returned; the window then applies what `take`
// kept and runs its steps after reading. Cancel and every failure change nothing and
// return false; failures are shown with Messages::warn.
bool openDesignFile(const DesignFileFormat& format, const DesignFileFormats& formats, FileChooser& chooser,
                    Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                    const std::function<void(const DesignFileLines&)>& take);
// Open with a layout's parser: the parsed design, or nothing when the open was
// cancelled or failed.
template <typename Parse>
auto openParsedDesignFile(const DesignFileFormat& format, const DesignFileFormats& formats, FileChooser& chooser,
                          Messages& messages, DesignFileSlot& slot, DesignFileState& file, Parse parse)
    -> std::optional<decltype(parse(DesignFileLines{}))>
{
    std::optional<decltype(parse(DesignFileLines{}))> design;
    if (!openDesignFile(format, formats, chooser, messages, slot, file,
                        [&](const DesignFileLines& lines) { design = parse(lines); }))
        return std::nullopt;
    return design;
}
// A layout's parser that also refuses (TooLarge) a design whose file would be over
// the size that opening reads when it is saved again: the design is applied to fresh
// boxes, parameters and state, and `fileLines` gives the lines saved from them.
template <typename Boxes, typename Parameters, typename Parse, typename Apply, typename FileLines>
auto savableDesign(Parse parse, Apply apply, FileLines fileLines)
{
    return [parse, apply, fileLines](const DesignFileLines& lines) {
        auto design = parse(lines);
        Boxes boxes;
        Parameters parameters;
        DesignState state;
        apply(design, boxes, parameters, state);
        checkSavedDesignFileSize(fileLines(boxes, parameters, state));
        return design;
    };
}
// Save: save as while the design is untitled, else writes the window's file.
// Returns true when a file was written. Failures are shown with Messages::inform; a
// box that the file could not keep (UnsavableBoxValue) writes nothing.
bool saveDesignFile(const DesignFileFormat& format, FileChooser& chooser, Messages& messages,
                    DesignFileSlot& slot, DesignFileState& file,
                    const std::function<DesignFileLines()>& lines);
// Save as: asks for a file, asks before replacing whatever exists at that name,
// refuses a folder, writes; on success the design belongs to the new file and the
// chooser is told that the file was used.
bool saveDesignFileAs(const DesignFileFormat& format, FileChooser& chooser, Messages& messages,
                      DesignFileSlot& slot, DesignFileState& file,
                      const std::function<DesignFileLines()>& lines);

// The window caption of a titled design: the prefix followed by file.Name.
std::string designCaption(const DesignFileFormat& format, const DesignFileState& file);

} // namespace torlena
