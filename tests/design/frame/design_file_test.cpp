#include "app/file_systems.h"
#include "design/chute/chute_file.h"
#include "design/frame/design_file.h"
#include "design/inclined_drop/inclined_drop_file.h"
#include "design/structures/design_file_formats.h"
#include "design/vertical_drop/vertical_drop_file.h"

#include "tests/support/case_names.h"
#include "tests/support/fake_messages.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_chooser.h"
#include "tests/support/non_regular_files.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;
namespace fs = std::filesystem;

namespace {

using FakeChooser = torlena::testing::ScriptedChooser;

using torlena::testing::folderNames;
using torlena::testing::readBytes;
using torlena::testing::writeBytes;

// The lines as they are written (ASCII texts only).
std::string joined(const DesignFileLines& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// `count` CR LF lines of a chute file: boxes "1" .. "35", basin type 2, one reach.
std::string chuteFileText(int count)
{
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += (n == 36 ? "2" : n == 37 ? "1" : std::to_string(n)) + "\r\n";
    return text;
}

// A chute window's file state, in a folder of its own.
class DesignFileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.file.IsUntitled = true;
        state.file.Name = "anterior.tch";
        state.basin.Type.grid = GridBasin::UsbrIII;
        boxes.discharge = "2.5";
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    std::optional<ChuteDesign> open()
    {
        return openChuteDesignFile(chooser, messages, slot, state.file, allDesignFileFormats());
    }
    bool save() { return saveChuteDesignFile(chooser, messages, slot, state.file, state.basin, boxes, basinDesignParameters); }
    bool saveAs() { return saveChuteDesignFileAs(chooser, messages, slot, state.file, state.basin, boxes, basinDesignParameters); }

    // Nothing of the window's file state has changed.
    void expectUntouched()
    {
        EXPECT_EQ(state.file.Name, "anterior.tch");
        EXPECT_TRUE(state.file.IsUntitled);
        EXPECT_EQ(slot.fullName, "");
        EXPECT_EQ(state.basin.Type.grid, std::optional(GridBasin::UsbrIII));
    }

    torlena::testing::TestFolder scratch{"torlena-files-"};
    const fs::path folder = scratch.path();
    FakeChooser chooser;
    FakeMessages messages;
    DesignFileSlot slot;
    DesignState state;
    ChuteBoxes boxes;
    BasinDesignParameters basinDesignParameters;
};

} // namespace

TEST(DesignFileNumbers, WholeLineMustBeANumber)
{
    for (const char* yes : {"3", " 3 ", "\t-1.5E-03", "1E+05", "1D2", ".5", "5.", "+0"})
        EXPECT_TRUE(readsAsNumber(yes)) << yes;
    for (const char* no : {"", " ", "1,5", "12abc", "1 2", "E5", "1E", "1E+", ".", "+", "--1", "0x10", "inf"})
        EXPECT_FALSE(readsAsNumber(no)) << no;
}

TEST_F(DesignFileCommands, SavedChuteFileHasTheseExactBytes)
{
    boxes.startStation = "Progresiva í"; // "í" is the single byte 0xED
    boxes.chuteRoughness = "n ≈ 0.014";  // "≈" has no Windows-1252 byte
    state.basin.Type.grid = GridBasin::UsbrII;
    chooser.answers = {path("canal.tch")};
    ASSERT_TRUE(saveAs());

    // Box lines verbatim (defaults "2", "1.5", "10" and Form2's "5" ... "6"), the basin type,
    // reach count "1", every line with CR LF.
    const std::string expected = "2.5\r\n\r\n\r\n\r\n\r\n\r\n\r\nn ? 0.014\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                 "\r\n\r\n\r\n\r\n\r\n\r\n2\r\n1.5\r\nProgresiva \xED\r\n10\r\n"
                                 "5\r\n6.1\r\n2.8\r\n4.4\r\n0.20\r\n0.30\r\n0.30\r\n0.20\r\n6\r\n3\r\n1\r\n";
    EXPECT_EQ(readBytes(folder / "canal.tch"), expected);
    EXPECT_TRUE(messages.log.empty());
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(DesignFileCommands, OpenTakesOverTheFile)
{
    writeBytes(folder / "canal.tch", chuteFileText(37));
    chooser.answers = {path("canal.tch")};
    const auto design = open();

    ASSERT_TRUE(design.has_value());
    EXPECT_EQ(design->boxes.discharge, "1");
    EXPECT_EQ(design->boxes.submergencePercent, "26");
    EXPECT_EQ(design->parameters.lengthFactorTrapezoidal, "35");
    EXPECT_EQ(design->basin, GridBasin::UsbrI);
    EXPECT_EQ(design->ChuteReachCount, 1);
    EXPECT_EQ(state.file.Name, "canal.tch");
    EXPECT_FALSE(state.file.IsUntitled);
    EXPECT_EQ(slot.fullName, path("canal.tch"));
    EXPECT_EQ(designCaption(kChuteFileFormat, state.file), "Rápida - canal.tch");
    // The open dialog: the usual title, the chute filter and extension, no name offered.
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "");
    EXPECT_EQ(chooser.requests[0].filterLabel, "TDI File(*.TCH)");
    EXPECT_EQ(chooser.requests[0].extension, "tch");
    EXPECT_EQ(chooser.requests[0].fileName, "");
    EXPECT_TRUE(messages.log.empty());
    // Only now is its folder one to offer again.
    EXPECT_EQ(chooser.used, std::vector<std::string>{path("canal.tch")});
}

// Lines past the layout's are no part of a chute file: a save would drop them.
TEST_F(DesignFileCommands, LongerFileIsNotOpened)
{
    writeBytes(folder / "largo.tch", chuteFileText(37) + "basura\r\nmás\r\n");
    chooser.answers = {path("largo.tch")};
    ASSERT_FALSE(open().has_value());
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"largo.tch no es un archivo de diseño de Rápida: tiene 39 líneas, no 37."});
    expectUntouched();
}

TEST_F(DesignFileCommands, LastLineWithoutLineEndStillCounts)
{
    std::string text = chuteFileText(37);
    text.erase(text.size() - 2);
    writeBytes(folder / "canal.tch", text);
    chooser.answers = {path("canal.tch")};
    EXPECT_TRUE(open().has_value());
}

// A file some editor saved as UTF-8 with a byte-order mark opens with the mark dropped
// and its lines read as UTF-8, each that is not read as Windows-1252; without the mark
// the file is Windows-1252 throughout.
struct MarkedFileCase {
    const char* name;
    std::string mark;
    std::string station; // the bytes of line 25, "Progresiva(m)"
    std::string shown;   // the box's text
};

class DesignFileMark : public DesignFileCommands, public ::testing::WithParamInterface<MarkedFileCase> {};

TEST_P(DesignFileMark, OpensWithTheMarkDropped)
{
    const MarkedFileCase& c = GetParam();
    std::string text = chuteFileText(37);
    const size_t line25 = text.find("\r\n25\r\n") + 2;
    text.replace(line25, 2, c.station);
    writeBytes(folder / "marca.tch", c.mark + text);
    chooser.answers = {path("marca.tch")};
    const auto design = open();
    ASSERT_TRUE(design.has_value());
    EXPECT_EQ(design->boxes.discharge, "1");
    EXPECT_EQ(design->boxes.startStation, c.shown);
    EXPECT_TRUE(messages.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DesignFileMark,
    ::testing::Values(MarkedFileCase{"MarkAsciiLine", "\xEF\xBB\xBF", "25", "25"},
                      MarkedFileCase{"MarkUtf8Line", "\xEF\xBB\xBF", "Progresiva \xC3\xAD", "Progresiva í"},
                      // A byte that is no UTF-8 after the mark: the line is the code page's.
                      MarkedFileCase{"MarkCp1252Line", "\xEF\xBB\xBF", "Progresiva \xED", "Progresiva í"},
                      MarkedFileCase{"NoMarkUtf8Bytes", "", "Progresiva \xC3\xAD", "Progresiva \xC3\x83\xC2\xAD"}),
    ::torlena::testing::CaseName());

struct OpenFailureCase {
    const char* name;
    std::string content;  // written as the file unless `folder` or `missing`
    bool folder;
    bool missing;
    const char* message;
};

class DesignFileOpenFailure : public DesignFileCommands, public ::testing::WithParamInterface<OpenFailureCase> {};

// Every failure shows its message with the exclamation icon and changes nothing.
TEST_P(DesignFileOpenFailure, ChangesNothing)
{
    const OpenFailureCase& c = GetParam();
    if (c.folder)
        fs::create_directory(folder / c.name);
    else if (!c.missing)
        writeBytes(folder / c.name, c.content);
    chooser.answers = {path(c.name)};

    EXPECT_FALSE(open().has_value());
    expectUntouched();
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Warn);
    EXPECT_EQ(messages.log[0].text, c.message);
    // Its folder is not remembered.
    EXPECT_TRUE(chooser.used.empty());
}

std::string withLine(int line, const std::string& text)
{
    std::string out;
    for (int n = 1; n <= 37; ++n)
        out += (n == line ? text : n == 36 ? "2" : n == 37 ? "1" : std::to_string(n)) + "\r\n";
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DesignFileOpenFailure,
    ::testing::Values(
        OpenFailureCase{"falta.tch", "", false, true, "No se ha encontrado el archivo falta.tch."},
        OpenFailureCase{"corto.tch", chuteFileText(36), false, false,
                        "corto.tch no es un archivo de diseño de Rápida: tiene 36 líneas, no 37."},
        OpenFailureCase{"uno.tch", "Q\r\n", false, false,
                        "uno.tch no es un archivo de diseño de Rápida: tiene 1 línea, no 37."},
        OpenFailureCase{"vacio.tch", "", false, false, "vacio.tch no es un archivo de diseño de Rápida: está vacío."},
        OpenFailureCase{"tipo.tch", withLine(36, "USBR"), false, false,
                        "El archivo tipo.tch no es válido: la línea 36 debe contener un número."},
        OpenFailureCase{"tramos.tch", withLine(37, ""), false, false,
                        "El archivo tramos.tch no es válido: la línea 37 debe contener un número."},
        OpenFailureCase{"enorme.tch", withLine(37, "1E6"), false, false,
                        "El archivo enorme.tch no es válido: el número de la línea 37 está fuera de rango."},
        OpenFailureCase{"carpeta.tch", "", true, false, "No se puede abrir carpeta.tch: es una carpeta."}), ::torlena::testing::CaseName());

TEST_F(DesignFileCommands, CancelledOpenChangesNothing)
{
    chooser.answers = {""};
    EXPECT_FALSE(open().has_value());
    expectUntouched();
    EXPECT_TRUE(messages.log.empty());
}

TEST_F(DesignFileCommands, FailedOpenKeepsTheEarlierFileForSave)
{
    writeBytes(folder / "a.tch", chuteFileText(37));
    writeBytes(folder / "b.tch", chuteFileText(20));
    chooser.answers = {path("a.tch"), path("b.tch")};
    ASSERT_TRUE(open().has_value());
    EXPECT_FALSE(open().has_value());
    EXPECT_EQ(state.file.Name, "a.tch");
    EXPECT_EQ(slot.fullName, path("a.tch"));

    ASSERT_TRUE(save()); // titled: no dialog
    EXPECT_EQ(readBytes(folder / "b.tch"), chuteFileText(20));
    EXPECT_EQ(readBytes(folder / "a.tch").substr(0, 5), "2.5\r\n");
}

// The dialogs open in the folder of the design's file: none while the design is untitled
// (the window then opens where a file was chosen last), that of the file opened or saved
// as afterwards, none again after New.
TEST_F(DesignFileCommands, DialogsOpenInTheDesignFilesFolder)
{
    fs::create_directory(folder / "otra");
    writeBytes(folder / "otra" / "canal.tch", chuteFileText(37));
    chooser.answers = {(folder / "otra" / "canal.tch").string(), path("copia.tch"), path("otra.tch")};
    ASSERT_TRUE(open().has_value());
    EXPECT_EQ(chooser.requests[0].folder, "");
    EXPECT_EQ(state.file.Folder, (folder / "otra").string());
    ASSERT_TRUE(saveAs());
    EXPECT_EQ(chooser.requests[1].folder, (folder / "otra").string());
    EXPECT_EQ(state.file.Folder, folder.string());
    state.file.IsUntitled = true; // New
    ASSERT_TRUE(saveAs());
    EXPECT_EQ(chooser.requests[2].folder, "");
}

TEST_F(DesignFileCommands, SaveOnUntitledDesignIsSaveAs)
{
    chooser.answers = {path("nuevo")}; // the dialog adds the extension; here it is taken as given
    ASSERT_TRUE(save());
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Guardar como");
    EXPECT_EQ(state.file.Name, "nuevo");
    EXPECT_FALSE(state.file.IsUntitled);
    EXPECT_TRUE(fs::exists(folder / "nuevo"));
}

TEST_F(DesignFileCommands, SaveOnTitledDesignReplacesTheWholeFileWithoutAsking)
{
    writeBytes(folder / "canal.tch", chuteFileText(37) + "sobra\r\n");
    slot.fullName = path("canal.tch");
    state.file.IsUntitled = false;
    state.file.Name = "canal.tch";
    ASSERT_TRUE(save());
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(messages.log.empty());
    EXPECT_EQ(readBytes(folder / "canal.tch"), joined(chuteFileLines(boxes, basinDesignParameters, state.basin)));
}

TEST_F(DesignFileCommands, OverwriteAnsweredYesReplacesTheFile)
{
    writeBytes(folder / "canal.tch", "viejo\r\n");
    chooser.answers = {path("canal.tch")};
    messages.answers = {true};
    ASSERT_TRUE(saveAs());
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Ask);
    EXPECT_EQ(messages.log[0].text, "El archivo canal.tch ya existe. ¿Desea reemplazarlo?");
    EXPECT_EQ(readBytes(folder / "canal.tch"), joined(chuteFileLines(boxes, basinDesignParameters, state.basin)));
    EXPECT_EQ(state.file.Name, "canal.tch");
    EXPECT_FALSE(state.file.IsUntitled);
    EXPECT_EQ(slot.fullName, path("canal.tch"));
    EXPECT_EQ(chooser.used, std::vector<std::string>{path("canal.tch")});
}

TEST_F(DesignFileCommands, OverwriteAnsweredNoWritesNothing)
{
    writeBytes(folder / "canal.tch", "viejo\r\n");
    chooser.answers = {path("canal.tch")};
    messages.answers = {false};
    EXPECT_FALSE(saveAs());
    EXPECT_EQ(readBytes(folder / "canal.tch"), "viejo\r\n");
    expectUntouched();
    EXPECT_TRUE(chooser.used.empty());
}

TEST_F(DesignFileCommands, HiddenFileAlsoAsksBeforeReplacing)
{
    writeBytes(folder / ".oculto.tch", "viejo\r\n");
    chooser.answers = {path(".oculto.tch")};
    messages.answers = {false};
    EXPECT_FALSE(saveAs());
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].text, "El archivo .oculto.tch ya existe. ¿Desea reemplazarlo?");
}

TEST_F(DesignFileCommands, FolderChosenForSaveAsIsRefused)
{
    fs::create_directory(folder / "planos.tch");
    chooser.answers = {path("planos.tch")};
    EXPECT_FALSE(saveAs());
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(messages.log[0].text, "No se puede guardar en planos.tch: es una carpeta.");
    EXPECT_TRUE(fs::is_directory(folder / "planos.tch"));
    expectUntouched();
}

class DesignFileSaveAsSpecialFile : public DesignFileCommands,
                                    public ::testing::WithParamInterface<torlena::testing::SpecialFileCase> {};

// A named pipe, a device or a link to one is refused by name, as a folder is: no question
// whether to replace it, nothing written, the window's file as it was.
TEST_P(DesignFileSaveAsSpecialFile, IsRefusedWithoutAQuestion)
{
    if (!torlena::testing::makeSpecialFile(GetParam().kind, folder / "canal.tch"))
        GTEST_SKIP() << "this process may not make a device node";
    const std::string kind = torlena::testing::specialFileKind(folder / "canal.tch");
    chooser.answers = {path("canal.tch")};
    messages.answers = {true}; // a question would be answered Sí
    EXPECT_FALSE(saveAs());
    ASSERT_EQ(messages.texts(), std::vector<std::string>{"No se puede guardar en canal.tch: no es un archivo regular."});
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(torlena::testing::specialFileKind(folder / "canal.tch"), kind);
    expectUntouched();
    EXPECT_TRUE(chooser.used.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DesignFileSaveAsSpecialFile, ::testing::ValuesIn(torlena::testing::kSpecialFiles),
                         ::torlena::testing::CaseName());

// The system's own /dev/null is refused the same way, and so is the name the dialog makes
// of it, /dev/null.tch, which is no device but lies where nothing opens again; likewise a
// file of /proc. The test only asks: the refusal comes before the question (which would be
// answered Sí) and before any write.
TEST_F(DesignFileCommands, DevNullIsRefusedAsASaveTarget)
{
    struct Case {
        const char* name;
        SaveTarget target;
        const char* message;
    };
    const Case cases[] = {
        {"/dev/null", SaveTarget::NotAFile, "No se puede guardar en null: no es un archivo regular."},
        {"/dev/null.tch", SaveTarget::SystemFolder,
         "No se puede guardar en null.tch: la carpeta /dev es del sistema y no guarda archivos."},
        {"/proc/version", SaveTarget::SystemFolder,
         "No se puede guardar en version: la carpeta /proc es del sistema y no guarda archivos."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.target == SaveTarget::SystemFolder && !onKernelFileSystem(fs::path(c.name).parent_path().string()))
            continue; // /dev of a container may be an ordinary tmpfs
        messages.log.clear();
        messages.answers = {true};
        EXPECT_EQ(confirmSaveTarget(messages, c.name), c.target);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    }
    EXPECT_FALSE(fs::exists("/dev/null.tch"));
}

// Nothing is read from a file system of the kernel: /proc/kmsg is "regular" and empty,
// and its read waits for the kernel's next message. These files read at once, so a read
// would show as another message rather than hang.
TEST_F(DesignFileCommands, FilesOfTheKernelAreNotRead)
{
    fs::create_symlink("/proc/version", folder / "version.tch");
    const std::pair<std::string, std::string> cases[] = {
        {"/proc/version", "version no es un archivo de diseño."},
        {"/proc/self/status", "status no es un archivo de diseño."},
        {path("version.tch"), "version.tch no es un archivo de diseño."},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        messages.log.clear();
        chooser.answers = {file};
        EXPECT_FALSE(open().has_value());
        EXPECT_EQ(messages.texts(), std::vector<std::string>{message});
        expectUntouched();
    }
}

TEST_F(DesignFileCommands, CancelledSaveAsChangesNothing)
{
    chooser.answers = {""};
    EXPECT_FALSE(saveAs());
    expectUntouched();
    EXPECT_TRUE(messages.log.empty());
}

struct SaveFailureCase {
    const char* what;
    const char* message;
};

class DesignFileSaveFailure : public DesignFileCommands, public ::testing::WithParamInterface<SaveFailureCase> {};

// The failures are forced in ways that hold for every user, root included.
TEST_P(DesignFileSaveFailure, LeavesTheOldFileAndTheStateAsTheyWere)
{
    const std::string what = GetParam().what;
    const std::string old = chuteFileText(37);
    std::string target = path("canal.tch");
    std::optional<torlena::testing::FileSizeLimit> limit;
    if (what == "file-size limit") {
        writeBytes(target, old);
        limit.emplace(16); // the save cannot write its temporary file whole
        ASSERT_TRUE(limit->applied());
    } else if (what == "read-only file") {
        writeBytes(target, old);
        fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    } else {
        target = path("no-existe/canal.tch");
    }
    chooser.answers = {target};
    messages.answers = {true};

    EXPECT_FALSE(saveAs());
    limit.reset();
    ASSERT_FALSE(messages.log.empty());
    EXPECT_EQ(messages.log.back().kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(messages.log.back().text, GetParam().message);
    expectUntouched();
    EXPECT_TRUE(chooser.used.empty()); // its folder is not remembered
    if (what == "missing folder")
        EXPECT_FALSE(fs::exists(target));
    else
        EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(folderNames(folder), what == "missing folder" ? std::set<std::string>{} : std::set<std::string>{"canal.tch"});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DesignFileSaveFailure,
    ::testing::Values(
        SaveFailureCase{"file-size limit", "No se puede guardar el archivo canal.tch: no se ha podido escribir completo."},
        SaveFailureCase{"read-only file", "No se puede guardar el archivo canal.tch: es de solo lectura."},
        SaveFailureCase{"missing folder", "No se puede guardar el archivo canal.tch: la carpeta no existe."}));

TEST_F(DesignFileCommands, FailedSaveOfTitledDesignKeepsTheFile)
{
    const std::string old = chuteFileText(37);
    writeBytes(folder / "canal.tch", old);
    slot.fullName = path("canal.tch");
    state.file.IsUntitled = false;
    {
        const torlena::testing::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.applied());
        EXPECT_FALSE(save());
    }
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(readBytes(folder / "canal.tch"), old);
}

TEST_F(DesignFileCommands, InclinedDropDesignSurvivesSaveAndOpen)
{
    InclinedDropBoxes drop;
    drop.discharge = "3";
    drop.outletElevation = "98.765"; // an outlet the supercritical mode computed
    basinDesignParameters.transitionAngle = "14";
    basinDesignParameters.freeboardSlopingChannel = "0.35";
    state.basin.Type.grid = GridBasin::Trapezoidal;
    chooser.answers = {path("caida.tdi"), path("caida.tdi")};
    ASSERT_TRUE(saveInclinedDropDesignFileAs(chooser, messages, slot, state.file, state.basin, drop, basinDesignParameters));
    EXPECT_EQ(designCaption(kInclinedDropFileFormat, state.file), "Caída Inclinada - caida.tdi");
    EXPECT_EQ(chooser.requests[0].filterLabel, "TDI File(*.TDI)");
    EXPECT_EQ(chooser.requests[0].extension, "tdi");

    DesignState later;
    const auto design = openInclinedDropDesignFile(chooser, messages, slot, later.file, allDesignFileFormats());
    ASSERT_TRUE(design.has_value());
    InclinedDropBoxes shown;
    BasinDesignParameters params;
    applyInclinedDropDesign(*design, shown, params, later.transitions, later.basin);
    EXPECT_EQ(inclinedDropFileLines(shown, params, later.basin), inclinedDropFileLines(drop, basinDesignParameters, state.basin));
    EXPECT_EQ(params.transitionAngle, "14");
    EXPECT_EQ(later.file.Name, "caida.tdi");
}

TEST_F(DesignFileCommands, VerticalDropDesignSurvivesSaveAndOpen)
{
    VerticalDropBoxes drop;
    drop.discharge = "1.2";
    drop.pool = PoolBasin::FloorBlocks;
    VerticalDropParameters verticalDropParameters;
    verticalDropParameters.aeration = Aeration::VentilationPipes;
    verticalDropParameters.ventPipeMaterial = "Tubería de PVC";
    verticalDropParameters.ventPipeDiameter = "3";
    chooser.answers = {path("caida.tdv"), path("caida.tdv")};
    ASSERT_TRUE(saveVerticalDropDesignFileAs(chooser, messages, slot, state.file, drop, verticalDropParameters));
    EXPECT_EQ(designCaption(kVerticalDropFileFormat, state.file), "Caída Vertical - caida.tdv");
    EXPECT_EQ(chooser.requests[0].filterLabel, "TDV File(*.TDV)");
    EXPECT_EQ(chooser.requests[0].extension, "tdv");
    // The material is written in Windows-1252: "Tuber" 0xED "a de PVC".
    EXPECT_NE(readBytes(folder / "caida.tdv").find("Tuber\xED" "a de PVC\r\n"), std::string::npos);

    DesignState later;
    const auto design = openVerticalDropDesignFile(chooser, messages, slot, later.file, allDesignFileFormats());
    ASSERT_TRUE(design.has_value());
    VerticalDropBoxes shown;
    VerticalDropParameters params;
    applyVerticalDropDesign(*design, shown, params, later.transitions, later.verticalDrop, later.basin);
    EXPECT_EQ(verticalDropFileLines(shown, params), verticalDropFileLines(drop, verticalDropParameters));
    EXPECT_EQ(params.ventPipeDiameter, "3");
    EXPECT_EQ(later.verticalDrop.VentPipeMaterial, "Tubería de PVC");
}

TEST_F(DesignFileCommands, ReplacedFileKeepsItsAccessRights)
{
    // A writable file that is replaced keeps its access rights.
    writeBytes(folder / "canal.tch", "viejo\r\n");
    fs::permissions(folder / "canal.tch", fs::perms::owner_read | fs::perms::owner_write);
    slot.fullName = path("canal.tch");
    state.file.IsUntitled = false;
    ASSERT_TRUE(save());
    EXPECT_EQ(fs::status(folder / "canal.tch").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A chute file whose lines (those of chuteFileText, line 1 padded) end in `end`, and
// whose CR LF form, the one a save writes, is `savedBytes` long.
std::string chuteFileSavedAs(size_t savedBytes, const std::string& end)
{
    std::string rest;
    for (int n = 2; n <= 37; ++n)
        rest += (n == 36 ? "2" : n == 37 ? "1" : std::to_string(n)) + end;
    const size_t endsGrowth = 37 * (2 - end.size());
    return std::string(savedBytes - endsGrowth - rest.size() - end.size(), 'Q') + end + rest;
}

struct SizeEdgeCase {
    const char* name;
    size_t savedBytes; // the file as a save writes it, CR LF line ends
    const char* end;   // the line ends of the file opened
    bool opens;
};

class DesignFileSizeEdge : public DesignFileCommands, public ::testing::WithParamInterface<SizeEdgeCase> {};

// Opening and saving agree on 64 KiB = 65536 bytes: a design that opens saves that
// same file and opens again; one whose saved file would be larger does not open,
// even when its LF line ends keep the file itself under the limit.
TEST_P(DesignFileSizeEdge, DesignThatOpensSavesAndOpensAgain)
{
    const SizeEdgeCase& c = GetParam();
    writeBytes(folder / "x.tch", chuteFileSavedAs(c.savedBytes, c.end));
    chooser.answers = {path("x.tch")};
    const std::optional<ChuteDesign> design = open();
    if (!c.opens) {
        EXPECT_FALSE(design.has_value());
        ASSERT_EQ(messages.texts(), std::vector<std::string>{"x.tch no es un archivo de diseño: es demasiado grande."});
        return;
    }
    ASSERT_TRUE(design.has_value());
    applyChuteDesign(*design, boxes, basinDesignParameters, state.basin, state.chute);
    chooser.answers = {path("copia.tch"), path("copia.tch")};
    ASSERT_TRUE(saveAs());
    EXPECT_EQ(readBytes(folder / "copia.tch"), chuteFileSavedAs(c.savedBytes, "\r\n"));
    EXPECT_EQ(readBytes(folder / "copia.tch").size(), 65536u);
    EXPECT_TRUE(open().has_value());
    EXPECT_TRUE(messages.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DesignFileSizeEdge,
    ::testing::Values(SizeEdgeCase{"crlf_at_the_limit", 65536, "\r\n", true},
                      SizeEdgeCase{"crlf_one_byte_over", 65537, "\r\n", false},
                      SizeEdgeCase{"lf_saved_at_the_limit", 65536, "\n", true},
                      SizeEdgeCase{"lf_saved_one_byte_over", 65537, "\n", false}),
    ::torlena::testing::CaseName());

TEST_F(DesignFileCommands, DesignOverTheLimitIsNotSaved)
{
    boxes.discharge = std::string(65536, '1'); // the box lines alone pass 64 KiB
    chooser.answers = {path("canal.tch")};
    EXPECT_FALSE(saveAs());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"No se puede guardar el archivo canal.tch: tendría más de 64 KB "
                                                         "y no se podría volver a abrir."});
    EXPECT_TRUE(folderNames(folder).empty());
    expectUntouched();
}
