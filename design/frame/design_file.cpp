/*
 * Reads, checks and writes design files, which hold one value per line. readDesignFileLines turns
 * a file into UTF-8 lines after checking its type and size. checkDesignFileKind compares the line
 * count with the expected format and names another format that matches. The numberLine family
 * turns single lines into values and throws DesignFileFormatError with the line number for text
 * that is no number, no option or out of range. openDesignFile and saveDesignFileAs go through a
 * FileChooser dialog, report every failure through Messages, and update the slot and state through
 * takeOver only after success.
 */
#include "design/frame/design_file.h"

#include "app/checked.h"
#include "app/file_systems.h"
#include "app/numtext.h"
#include "basins/basin_type.h"
#include "design/frame/cp1252.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace torlena {

// Begins the message readDesignFileLines gives when nothing exists at the chosen name.
const char* const kDesignFileNotFound = "No se ha encontrado el archivo";

namespace {

const char* const kSaveAsTitle = "Guardar como";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits from `pos`; returns how many.
size_t skipDigits(std::string_view s, size_t& pos)
{
    const size_t start = pos;
    while (pos < s.size() && isDigit(s[pos]))
        ++pos;
    return pos - start;
}

// Line numbers start at 1; at throws std::out_of_range past the end. openDesignFile resizes the
// lines to the format's count before its take callback reads them.
const std::string& lineAt(const DesignFileLines& lines, int lineNumber)
{
    return lines.at(static_cast<size_t>(lineNumber - 1));
}

// Runs a conversion of line `lineNumber`'s number; a value that does not fit is a
// layout problem of that line.
template <typename Convert>
auto fitting(int lineNumber, Convert convert) -> decltype(convert())
{
    // Any CalcError from convert becomes an OutOfRange error carrying lineNumber, which
    // formatMessage turns into the "fuera de rango" text.
    try {
        return convert();
    } catch (const CalcError&) {
        throw DesignFileFormatError(DesignFileFormatError::Problem::OutOfRange, lineNumber);
    }
}

std::string formatMessage(const std::string& title, const DesignFileFormatError& e)
{
    const std::string line = std::to_string(e.line());
    if (e.problem() == DesignFileFormatError::Problem::NotANumber)
        return "El archivo " + title + " no es válido: la línea " + line + " debe contener un número.";
    if (e.problem() == DesignFileFormatError::Problem::NotAnOption)
        return "El archivo " + title + " no es válido: el valor de la línea " + line + " no es una opción.";
    // TooLarge has no line of its own (checkSavedDesignFileSize passes 0), so its message leaves
    // the line out; OutOfRange falls through to the last return.
    if (e.problem() == DesignFileFormatError::Problem::TooLarge)
        return title + " no es un archivo de diseño: es demasiado grande.";
    return "El archivo " + title + " no es válido: el número de la línea " + line + " está fuera de rango.";
}

// Takes over the file after a successful open or save as.
void takeOver(DesignFileSlot& slot, DesignFileState& file, const std::string& fullName)
{
    // Name keeps only the file name, and Folder its parent path, which dialogRequest offers as the
    // start folder next time.
    file.Name = designFileTitle(fullName);
    file.Folder = fs::path(fullName).parent_path().string();
    file.IsUntitled = false;
    slot.fullName = fullName;
}

// A dialog starts from the window's own file's folder, or (untitled) from the folder last
// used, and offers no name.
FileDialogRequest dialogRequest(const DesignFileFormat& format, const DesignFileState& file, const char* title)
{
    // The empty string is the suggested name; the folder is left empty for an untitled window.
    return FileDialogRequest{title, format.filterLabel, format.extension, std::string(),
                             file.IsUntitled ? std::string() : file.Folder};
}

// Builds the lines and writes them; shows the failure and returns false if any.
bool writeLines(Messages& messages, const std::string& fullName, const std::function<DesignFileLines()>& lines)
{
    try {
        // lines() runs inside the try, so a builder that throws UnsavableBoxValue or CalcError
        // stops the save before anything is written.
        writeDesignFileLines(fullName, lines());
        return true;
    } catch (const DesignFileIoError& e) {
        messages.inform(e.what());
    } catch (const UnsavableBoxValue& e) {
        // What opening would refuse is not written.
        messages.inform(saveFailureMessage(fullName, e.what()));
    } catch (const CalcError& e) {
        messages.inform(e.what());
    }
    return false;
}

} // namespace

// what() names only the line; formatMessage builds the user's text from problem and line.
DesignFileFormatError::DesignFileFormatError(Problem problem, int line)
    : std::runtime_error("design file line " + std::to_string(line)), problem_(problem), line_(line)
{
}

double savableBoxNumber(const std::string& text, const char* caption, std::initializer_list<double> scales)
{
    try {
        // Every scaled copy must pass single, not only the value itself, yet the unscaled value is
        // returned. With no scales, only Val's parse is checked. Any failure becomes one
        // UnsavableBoxValue naming caption.
        const double value = Val(text);
        for (double scale : scales)
            single(value * scale);
        return value;
    } catch (const CalcError&) {
        throw UnsavableBoxValue(std::string("el valor de ") + caption +
                                " es demasiado grande y el archivo no se podría volver a abrir");
    }
}

bool readsAsNumber(std::string_view line)
{
    size_t first = 0;
    size_t last = line.size();
    // Blanks at both ends are ignored. Accepted forms are an optional sign, digits with an
    // optional fraction (at least one digit in all), then an optional exponent marked E or D in
    // either case, with at least one digit, and nothing more. So " -.5 " and "1.5D+3" read, while
    // ".", "1e", "1,5" and "" do not.
    while (first < last && isBlank(line[first]))
        ++first;
    while (last > first && isBlank(line[last - 1]))
        --last;
    const std::string_view s = line.substr(first, last - first);
    size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        ++pos;
    size_t digits = skipDigits(s, pos);
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        digits += skipDigits(s, pos);
    }
    if (digits == 0)
        return false;
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            ++pos;
        if (skipDigits(s, pos) == 0)
            return false;
    }
    return pos == s.size();
}

double numberLine(const DesignFileLines& lines, int lineNumber)
{
    const std::string& line = lineAt(lines, lineNumber);
    // The syntax check comes first, so text that is no number reports NotANumber; only a
    // well-formed number that Val cannot hold reports OutOfRange.
    if (!readsAsNumber(line))
        throw DesignFileFormatError(DesignFileFormatError::Problem::NotANumber, lineNumber);
    return fitting(lineNumber, [&] { return Val(line); });
}

float singleNumberLine(const DesignFileLines& lines, int lineNumber)
{
    const double value = numberLine(lines, lineNumber);
    return fitting(lineNumber, [&] { return single(value); });
}

float optionLine(const DesignFileLines& lines, int lineNumber, int lowest, int highest)
{
    const float value = singleNumberLine(lines, lineNumber);
    // The negated range test also rejects NaN. The value must be a whole number from lowest to
    // highest: with 0 and 3, "2" passes, while "2.5" and "4" give NotAnOption.
    if (!(value >= static_cast<float>(lowest) && value <= static_cast<float>(highest)) ||
        value != static_cast<float>(static_cast<int>(value)))
        throw DesignFileFormatError(DesignFileFormatError::Problem::NotAnOption, lineNumber);
    return value;
}

std::optional<GridBasin> gridBasinOfLine(const DesignFileLines& lines, int lineNumber)
{
    // The line must hold a whole number from 0 to kGridBasinTypes before gridBasinOf maps it.
    return gridBasinOf(optionLine(lines, lineNumber, 0, kGridBasinTypes));
}

std::string gridBasinLine(std::optional<GridBasin> basin)
{
    return numText(basinTypeCode(basin));
}

int16_t int16NumberLine(const DesignFileLines& lines, int lineNumber)
{
    const double value = numberLine(lines, lineNumber);
    // A CalcError from toInt16 becomes OutOfRange on this line.
    return fitting(lineNumber, [&] { return toInt16(value); });
}

void appendBasinDesignLines(DesignFileLines& lines, const BasinDesignParameters& basinDesignParameters)
{
    // The nine texts go out in this fixed order, the same one in which basinDesignTextsFromLines
    // reads them from firstLine on, so a saved block reads back member for member.
    for (const std::string* text :
         {&basinDesignParameters.lengthFactorRectangular, &basinDesignParameters.lengthFactorUsbrI, &basinDesignParameters.lengthFactorUsbrII,
          &basinDesignParameters.lengthFactorUsbrIII, &basinDesignParameters.freeboardUpstream, &basinDesignParameters.freeboardSlopingChannel, &basinDesignParameters.freeboardBasin,
          &basinDesignParameters.freeboardDownstream, &basinDesignParameters.lengthFactorTrapezoidal})
        lines.push_back(*text);
}

BasinDesignFileTexts basinDesignTextsFromLines(const DesignFileLines& lines, int firstLine)
{
    BasinDesignFileTexts t;
    int n = firstLine;
    // Reads lines firstLine to firstLine + 8; lineAt throws if the lines end before that.
    for (std::string* text : {&t.lengthFactorRectangular, &t.lengthFactorUsbrI, &t.lengthFactorUsbrII,
                              &t.lengthFactorUsbrIII, &t.freeboardUpstream, &t.freeboardSlopingChannel,
                              &t.freeboardBasin, &t.freeboardDownstream, &t.lengthFactorTrapezoidal})
        *text = lineAt(lines, n++);
    return t;
}

void applyBasinDesignTexts(const BasinDesignFileTexts& texts, BasinDesignParameters& basinDesignParameters)
{
    basinDesignParameters.lengthFactorRectangular = texts.lengthFactorRectangular;
    basinDesignParameters.lengthFactorUsbrI = texts.lengthFactorUsbrI;
    basinDesignParameters.lengthFactorUsbrII = texts.lengthFactorUsbrII;
    basinDesignParameters.lengthFactorUsbrIII = texts.lengthFactorUsbrIII;
    basinDesignParameters.freeboardUpstream = texts.freeboardUpstream;
    basinDesignParameters.freeboardSlopingChannel = texts.freeboardSlopingChannel;
    basinDesignParameters.freeboardBasin = texts.freeboardBasin;
    basinDesignParameters.freeboardDownstream = texts.freeboardDownstream;
    basinDesignParameters.lengthFactorTrapezoidal = texts.lengthFactorTrapezoidal;
}

std::string designFileTitle(const std::string& fullName)
{
    return fs::path(fullName).filename().string();
}

DesignFileLines readDesignFileLines(const std::string& fullName)
{
    const std::string title = designFileTitle(fullName);
    std::error_code ec;
    const fs::file_status status = fs::status(fullName, ec);
    // The not-found case is checked before ec, so a missing file gets its own message; any other
    // status error gives the generic one.
    if (status.type() == fs::file_type::not_found)
        throw DesignFileIoError(std::string(kDesignFileNotFound) + " " + title + ".", true);
    if (ec)
        throw DesignFileIoError("No se puede abrir el archivo " + title + ".");
    if (fs::is_directory(status))
        throw DesignFileIoError("No se puede abrir " + title + ": es una carpeta.");
    // Opening a pipe waits for a writer and a device never ends: only regular files
    // of a design file's size are read, and none of the kernel's (/proc/kmsg is "regular",
    // empty, and its read waits for the kernel's next message).
    if (!fs::is_regular_file(status) || onKernelFileSystem(fullName))
        throw DesignFileIoError(title + " no es un archivo de diseño.");
    const std::uintmax_t size = fs::file_size(fullName, ec);
    if (ec || size > kMaxDesignFileSize)
        throw DesignFileIoError(title + " no es un archivo de diseño: es demasiado grande.");

    std::ifstream file(fullName, std::ios::binary);
    if (!file)
        throw DesignFileIoError("No se puede abrir el archivo " + title + ".");
    // The file may have grown since: read no more than the limit allows.
    std::string content(static_cast<size_t>(kMaxDesignFileSize) + 1, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    // A short read sets eof and fail but not bad, so only bad counts as a read error, and gcount
    // gives how many bytes arrived.
    if (file.bad())
        throw DesignFileIoError("No se puede leer el archivo " + title + ".");
    content.resize(static_cast<size_t>(file.gcount()));
    if (content.size() > kMaxDesignFileSize)
        throw DesignFileIoError(title + " no es un archivo de diseño: es demasiado grande.");

    // Some editors begin a file they save as UTF-8 with a byte-order mark: the mark is no
    // part of the first line, and the lines after it are UTF-8 where they read as such.
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    // Without the mark, every line is decoded as Windows-1252, even one that would be valid UTF-8,
    // so C3 B1 becomes two characters. With the mark, a line that fails isUtf8 still falls back to
    // Windows-1252.
    const bool utf8 = std::string_view(content).substr(0, kUtf8Mark.size()) == kUtf8Mark;
    std::istringstream in(utf8 ? content.substr(kUtf8Mark.size()) : content);
    DesignFileLines lines;
    std::string raw;
    // getline splits at '\n' and the '\r' is dropped, so CRLF and LF files read alike. A last line
    // without an ending still counts, and a final ending adds no empty line.
    while (std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        lines.push_back(utf8 && isUtf8(raw) ? raw : cp1252ToUtf8(raw));
    }
    if (in.bad())
        throw DesignFileIoError("No se puede leer el archivo " + title + ".");
    return lines;
}

size_t designFileLineCount(const DesignFileLines& lines, int lineCount)
{
    // Trailing lines of blanks only, empty ones included, are dropped, but never below lineCount.
    // With lineCount 40, 42 lines whose last two are blank count as 40, while 38 lines stay 38.
    size_t n = lines.size();
    while (n > static_cast<size_t>(lineCount) && std::all_of(lines[n - 1].begin(), lines[n - 1].end(), isBlank))
        --n;
    return n;
}

bool isDesignFileOf(const DesignFileFormat& format, const DesignFileLines& lines)
{
    // The count is checked first, so checkLines sees at least lineCount lines; any format or
    // calculation error it throws means no match.
    if (designFileLineCount(lines, format.lineCount) != static_cast<size_t>(format.lineCount))
        return false;
    try {
        format.checkLines(lines);
    } catch (const DesignFileFormatError&) {
        return false;
    } catch (const CalcError&) {
        return false;
    }
    return true;
}

void checkDesignFileKind(const DesignFileFormat& format, const DesignFileFormats& formats, const DesignFileLines& lines,
                         const std::string& title)
{
    // A matching count ends the check here; the number and option lines are not examined.
    const size_t n = designFileLineCount(lines, format.lineCount);
    if (n == static_cast<size_t>(format.lineCount))
        return;
    // Box lines hold any text, so only the number of lines and the number and option
    // lines tell the kinds apart; no two layouts have the same number of lines.
    for (const DesignFileFormat* other : formats) {
        if (other != &format && isDesignFileOf(*other, lines))
            throw DesignFileIoError(title + " es un archivo de diseño de " + other->structureName
                                    + ": ábralo en esa ventana.");
    }
    // A 38-line file opened as a 40-line format gives "tiene 38 líneas, no 40"; a file with no
    // non-blank lines gives "está vacío".
    const std::string what = n == 0 ? std::string("está vacío")
                                    : "tiene " + std::to_string(n) + (n == 1 ? " línea" : " líneas") + ", no "
                                          + std::to_string(format.lineCount);
    throw DesignFileIoError(title + " no es un archivo de diseño de " + format.structureName + ": " + what + ".");
}

std::string designFileText(const DesignFileLines& lines)
{
    std::string bytes;
    // A decimal comma typed in a box is saved as a point: the file keeps the format
    // every design file has, and the line reads back to the same value.
    for (const std::string& line : lines)
        bytes += utf8ToCp1252(withDecimalPoint(line)) + "\r\n";
    return bytes;
}

void checkSavedDesignFileSize(const DesignFileLines& lines)
{
    if (designFileText(lines).size() > kMaxDesignFileSize)
        throw DesignFileFormatError(DesignFileFormatError::Problem::TooLarge, 0);
}

void writeDesignFileLines(const std::string& fullName, const DesignFileLines& lines)
{
    const std::string bytes = designFileText(lines);
    // What opening would refuse is not written.
    if (bytes.size() > kMaxDesignFileSize)
        throw DesignFileIoError(
            saveFailureMessage(fullName, "tendría más de 64 KB y no se podría volver a abrir"));
    writeFileReplacing(fullName, bytes);
}

SaveTarget confirmSaveTarget(Messages& messages, const std::string& fullName)
{
    const std::string title = designFileTitle(fullName);
    std::error_code ec;
    // status follows links, so a link to a folder is refused as a folder; a missing name makes
    // neither test true.
    const fs::file_status status = fs::status(fullName, ec);
    if (fs::is_directory(status)) {
        messages.inform("No se puede guardar en " + title + ": es una carpeta.");
        return SaveTarget::Folder;
    }
    // A named pipe, a device (/dev/null) or a link to one is no file to replace.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        messages.inform("No se puede guardar en " + title + ": " + kNotARegularFile + ".");
        return SaveTarget::NotAFile;
    }
    // /dev/null typed gets the dialog's extension: /dev/null.tch is no device, but nothing
    // written there opens again.
    if (const std::optional<std::string> refusal = systemFolderRefusal(fullName)) {
        messages.inform("No se puede guardar en " + title + ": " + *refusal + ".");
        return SaveTarget::SystemFolder;
    }
    // Anything at that name counts, hidden files and broken links included.
    if (fs::exists(fs::symlink_status(fullName, ec))
        && !messages.askYesNo("El archivo " + title + " ya existe. ¿Desea reemplazarlo?"))
        return SaveTarget::Declined;
    // Reached for a new name or a confirmed replacement.
    return SaveTarget::Write;
}

bool openDesignFile(const DesignFileFormat& format, const DesignFileFormats& formats, FileChooser& chooser,
                    Messages& messages, DesignFileSlot& slot, DesignFileState& file,
                    const std::function<void(const DesignFileLines&)>& take)
{
    const FileDialogRequest request = dialogRequest(format, file, "");
    const std::string chosen = chooser.chooseFileToOpen(request);
    // With no name chosen, nothing is read and the slot and state stay as they were.
    if (chosen.empty())
        return false;
    try {
        DesignFileLines lines = readDesignFileLines(chosen);
        checkDesignFileKind(format, formats, lines, designFileTitle(chosen));
        lines.resize(static_cast<size_t>(format.lineCount)); // blank lines at the end
        // take may throw any of the caught errors while it reads values; slot and file stay
        // unchanged, because takeOver runs only after success.
        take(lines);
    } catch (const DesignFileIoError& e) {
        messages.warn(e.what());
        return false;
    } catch (const DesignFileFormatError& e) {
        messages.warn(formatMessage(designFileTitle(chosen), e));
        return false;
    } catch (const CalcError& e) {
        messages.warn(e.what());
        return false;
    } catch (const UnsavableBoxValue& e) {
        messages.warn(e.what());
        return false;
    }
    takeOver(slot, file, chosen);
    // The chooser hears of the file only once it has been taken.
    chooser.chosenFileUsed(request, chosen);
    return true;
}

bool saveDesignFile(const DesignFileFormat& format, FileChooser& chooser, Messages& messages,
                    DesignFileSlot& slot, DesignFileState& file,
                    const std::function<DesignFileLines()>& lines)
{
    // A window without a name, or a slot with no path, goes through the dialog. Otherwise the
    // known path is overwritten without the confirmation that save as asks for.
    if (file.IsUntitled || slot.fullName.empty())
        return saveDesignFileAs(format, chooser, messages, slot, file, lines);
    return writeLines(messages, slot.fullName, lines);
}

bool saveDesignFileAs(const DesignFileFormat& format, FileChooser& chooser, Messages& messages,
                      DesignFileSlot& slot, DesignFileState& file,
                      const std::function<DesignFileLines()>& lines)
{
    const FileDialogRequest request = dialogRequest(format, file, kSaveAsTitle);
    const std::string chosen = chooser.chooseFileToSaveAs(request);
    // Any refusal, or a declined replacement, ends here before the lines are built.
    if (chosen.empty() || confirmSaveTarget(messages, chosen) != SaveTarget::Write)
        return false;
    if (!writeLines(messages, chosen, lines))
        return false;
    takeOver(slot, file, chosen);
    chooser.chosenFileUsed(request, chosen);
    return true;
}

std::string designCaption(const DesignFileFormat& format, const DesignFileState& file)
{
    // The file name follows the prefix directly; no separator is added.
    return format.captionPrefix + file.Name;
}

} // namespace torlena
