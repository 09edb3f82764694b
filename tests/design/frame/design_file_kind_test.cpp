// Opening takes only a design file of the window's own structure: a design file of another
// structure is named as such, any other file is refused by name, and neither changes the
// window's design, its file or what a later save writes. Every file the program saves
// opens again, whatever its boxes hold.
#include "design/chute/chute_file.h"
#include "design/frame/design_file.h"
#include "design/inclined_drop/inclined_drop_file.h"
#include "design/structures/design_file_formats.h"
#include "design/vertical_drop/vertical_drop_file.h"

#include "tests/support/fake_messages.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;
using torlena::testing::ScriptedChooser;
using torlena::testing::readBytes;
using torlena::testing::writeBytes;
namespace fs = std::filesystem;

namespace {

// Texts a box may hold when it is saved: typed, pasted or read from a file, none of them
// a number the calculation takes, some of them numbers too large for it.
const std::vector<std::string> kBoxTexts = {"",       "abc", "1e39",         " 2,5 ", "-",   "12 m³/s",
                                            "Tramo í", "\t",  "1E+400",       "0x10",  "1e-400", "99999999999999999999",
                                            "1,2,5",  "NaN", "-0",           "inf"};

// The design a window holds: every box of the window and of its parameter window.
struct Design {
    ChuteBoxes chute;
    InclinedDropBoxes inclined;
    VerticalDropBoxes vertical;
    BasinDesignParameters basinDesignParameters;
    VerticalDropParameters verticalDropParameters;
    DesignState state;
};

// A design whose boxes hold the texts above in turn, starting at `shift`.
Design hostileDesign(size_t shift)
{
    Design d;
    size_t n = shift;
    const auto next = [&] { return kBoxTexts[n++ % kBoxTexts.size()]; };
    for (std::string* box : {&d.chute.discharge, &d.chute.upstreamBottomWidth, &d.chute.upstreamSideSlope,
                             &d.chute.upstreamRoughness, &d.chute.upstreamBedSlope, &d.chute.chuteBottomWidth,
                             &d.chute.chuteSideSlope, &d.chute.chuteRoughness, &d.chute.slopeReach1,
                             &d.chute.slopeReach2, &d.chute.slopeReach3, &d.chute.downstreamBottomWidth,
                             &d.chute.downstreamSideSlope, &d.chute.downstreamRoughness, &d.chute.downstreamBedSlope,
                             &d.chute.basinWidth, &d.chute.basinSideSlope, &d.chute.chuteStartElevation,
                             &d.chute.reach2StartElevation, &d.chute.reach3StartElevation,
                             &d.chute.trajectoryStartElevation, &d.chute.outletElevation, &d.chute.entryRampSlope,
                             &d.chute.exitRampSlope, &d.chute.startStation, &d.chute.submergencePercent})
        *box = next();
    for (std::string* box :
         {&d.inclined.discharge, &d.inclined.dropStartElevation, &d.inclined.startStation, &d.inclined.entryRampSlope,
          &d.inclined.exitRampSlope, &d.inclined.outletElevation, &d.inclined.submergencePercent,
          &d.inclined.upstreamBottomWidth, &d.inclined.upstreamSideSlope, &d.inclined.upstreamRoughness,
          &d.inclined.upstreamBedSlope, &d.inclined.downstreamBottomWidth, &d.inclined.downstreamSideSlope,
          &d.inclined.downstreamRoughness, &d.inclined.downstreamBedSlope, &d.inclined.basinWidth,
          &d.inclined.basinSideSlope})
        *box = next();
    for (std::string* box :
         {&d.vertical.discharge, &d.vertical.startStation, &d.vertical.dropStartElevation, &d.vertical.outletElevation,
          &d.vertical.exitRampSlope, &d.vertical.upstreamBottomWidth, &d.vertical.upstreamSideSlope,
          &d.vertical.upstreamRoughness, &d.vertical.upstreamBedSlope, &d.vertical.downstreamBottomWidth,
          &d.vertical.downstreamSideSlope, &d.vertical.downstreamRoughness, &d.vertical.downstreamBedSlope,
          &d.vertical.basinWidth})
        *box = next();
    for (std::string* box :
         {&d.basinDesignParameters.lengthFactorRectangular, &d.basinDesignParameters.lengthFactorUsbrI, &d.basinDesignParameters.lengthFactorUsbrII,
          &d.basinDesignParameters.lengthFactorUsbrIII, &d.basinDesignParameters.lengthFactorTrapezoidal, &d.basinDesignParameters.freeboardUpstream,
          &d.basinDesignParameters.freeboardSlopingChannel, &d.basinDesignParameters.freeboardBasin, &d.basinDesignParameters.freeboardDownstream,
          &d.basinDesignParameters.transitionAngle, &d.verticalDropParameters.freeboardUpstream, &d.verticalDropParameters.freeboardDownstream,
          &d.verticalDropParameters.transitionAngle, &d.verticalDropParameters.lengthFactorRectangular, &d.verticalDropParameters.lateralContraction,
          &d.verticalDropParameters.ventPipeMaterial, &d.verticalDropParameters.ventPipeLength, &d.verticalDropParameters.ventPipeDiameter})
        *box = next();
    return d;
}

// One window's file commands on a design.
struct Window {
    const char* name;
    const char* extension;
    const char* structure;  // as the messages name it
    int lines;
    // Save as into the chooser's next answer; true when written.
    bool (*saveAs)(ScriptedChooser&, FakeMessages&, DesignFileSlot&, Design&);
    // Open the chooser's next answer into the design; true when taken.
    bool (*open)(ScriptedChooser&, FakeMessages&, DesignFileSlot&, Design&);
    // Save: the window's file, or save as into the chooser's next answer while untitled.
    bool (*save)(ScriptedChooser&, FakeMessages&, DesignFileSlot&, Design&);
};

const Window kWindows[] = {
    {"chute", "tch", "Rápida", 37,
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         return saveChuteDesignFileAs(c, m, slot, d.state.file, d.state.basin, d.chute, d.basinDesignParameters);
     },
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         const auto design = openChuteDesignFile(c, m, slot, d.state.file, allDesignFileFormats());
         if (design)
             applyChuteDesign(*design, d.chute, d.basinDesignParameters, d.state.basin, d.state.chute);
         return design.has_value();
     },
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         return saveChuteDesignFile(c, m, slot, d.state.file, d.state.basin, d.chute, d.basinDesignParameters);
     }},
    {"inclined", "tdi", "Caída Inclinada", 28,
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         return saveInclinedDropDesignFileAs(c, m, slot, d.state.file, d.state.basin, d.inclined, d.basinDesignParameters);
     },
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         const auto design = openInclinedDropDesignFile(c, m, slot, d.state.file, allDesignFileFormats());
         if (design)
             applyInclinedDropDesign(*design, d.inclined, d.basinDesignParameters, d.state.transitions, d.state.basin);
         return design.has_value();
     },
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         return saveInclinedDropDesignFile(c, m, slot, d.state.file, d.state.basin, d.inclined, d.basinDesignParameters);
     }},
    {"vertical", "tdv", "Caída Vertical", 24,
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         return saveVerticalDropDesignFileAs(c, m, slot, d.state.file, d.vertical, d.verticalDropParameters);
     },
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         const auto design = openVerticalDropDesignFile(c, m, slot, d.state.file, allDesignFileFormats());
         if (design)
             applyVerticalDropDesign(*design, d.vertical, d.verticalDropParameters, d.state.transitions, d.state.verticalDrop, d.state.basin);
         return design.has_value();
     },
     [](ScriptedChooser& c, FakeMessages& m, DesignFileSlot& slot, Design& d) {
         return saveVerticalDropDesignFile(c, m, slot, d.state.file, d.vertical, d.verticalDropParameters);
     }},
};

class DesignFileKinds : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (folder / name).string(); }

    // Saves `design` as `name` through `window`; the file's bytes.
    std::string saved(const Window& window, Design design, const std::string& name)
    {
        ScriptedChooser chooser;
        FakeMessages messages;
        DesignFileSlot slot;
        fs::remove(folder / name);
        chooser.answers = {path(name)};
        EXPECT_TRUE(window.saveAs(chooser, messages, slot, design)) << window.name << ": " << ::testing::PrintToString(messages.texts());
        return readBytes(folder / name);
    }

    torlena::testing::TestFolder scratch{"torlena-kinds-"};
    const fs::path folder = scratch.path();
};

std::string numberedLines(int count, int textLine)
{
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += (n == textLine ? std::string("Tipo USBR") : std::string("0")) + "\r\n";
    return text;
}

size_t lineCount(const std::string& bytes)
{
    return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

} // namespace

// A design file of every window, with boxes that hold what no calculation takes, opens
// again in its own window to the same design, saved again byte for byte; in the other
// windows it is named for its structure. The one design not saved is one whose number
// line would not open again: a value of the parameter window too large for its variable,
// named by its box, and nothing is written.
TEST_F(DesignFileKinds, EverySavedFileOpensInItsWindowAndIsNamedInTheOthers)
{
    int refused = 0;
    int reopened = 0;
    for (size_t shift = 0; shift < kBoxTexts.size(); ++shift) {
        for (const Window& window : kWindows) {
            SCOPED_TRACE(std::string(window.name) + " texts from " + std::to_string(shift));
            const std::string name = std::string("diseño.") + window.extension;
            fs::remove(folder / name);
            Design design = hostileDesign(shift);
            {
                ScriptedChooser chooser;
                FakeMessages messages;
                DesignFileSlot slot;
                chooser.answers = {path(name)};
                if (!window.saveAs(chooser, messages, slot, design)) {
                    const std::string texts = ::testing::PrintToString(messages.texts());
                    const std::string& angle = window.lines == 28 ? design.basinDesignParameters.transitionAngle
                                                                  : design.verticalDropParameters.transitionAngle;
                    const bool tooLarge = std::string(window.name) != "chute" &&
                                          (angle == "1e39" || angle == "1E+400" ||
                                           (window.lines == 24 && (design.verticalDropParameters.ventPipeLength == "1e39" ||
                                                                   design.verticalDropParameters.ventPipeLength == "1E+400" ||
                                                                   design.verticalDropParameters.ventPipeDiameter == "1e39" ||
                                                                   design.verticalDropParameters.ventPipeDiameter == "1E+400")));
                    EXPECT_TRUE(tooLarge) << texts;
                    ASSERT_EQ(messages.texts().size(), 1u);
                    EXPECT_EQ(messages.texts()[0].rfind("No se puede guardar el archivo " + name + ": el valor de ", 0),
                              0u)
                        << texts;
                    EXPECT_NE(messages.texts()[0].find(" es demasiado grande y el archivo no se podría volver a abrir."),
                              std::string::npos)
                        << texts;
                    EXPECT_FALSE(fs::exists(folder / name));
                    ++refused;
                    continue;
                }
            }
            const std::string bytes = readBytes(folder / name);
            ASSERT_FALSE(bytes.empty());

            Design again;
            ScriptedChooser chooser;
            FakeMessages messages;
            DesignFileSlot slot;
            chooser.answers = {path(name)};
            ASSERT_TRUE(window.open(chooser, messages, slot, again)) << ::testing::PrintToString(messages.texts());
            EXPECT_EQ(saved(window, again, "otra vez.x"), bytes);
            ++reopened;

            for (const Window& other : kWindows) {
                if (&other == &window)
                    continue;
                Design untouched;
                FakeMessages told;
                chooser.answers = {path(name)};
                EXPECT_FALSE(other.open(chooser, told, slot, untouched));
                EXPECT_EQ(told.texts(), std::vector<std::string>{name + " es un archivo de diseño de " + window.structure +
                                                                 ": ábralo en esa ventana."});
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(reopened, 3 * refused);
}

// In every window, whatever is not its design file is refused by name: the window keeps
// its design and its file, the file opened is left as it was, and the next save writes
// the window's own file.
TEST_F(DesignFileKinds, EveryOtherFileIsRefusedAndNothingChanges)
{
    struct File {
        std::string name;
        std::string bytes;
    };
    std::vector<File> files;
    for (const Window& window : kWindows)
        files.push_back({std::string("otro.") + window.extension,
                         saved(window, Design{}, std::string("otro.") + window.extension)});
    for (const char* drawing : {"chute.dxf", "inclined_drop.dxf", "vertical_blocks_pipes.dxf"})
        files.push_back({drawing, readBytes(fs::path(TORLENA_SOURCE_DIR) / "tests/cadexport/goldens" / drawing)});
    files.push_back({"notas.txt", "Caudal 2.5 m3/s\r\nAncho 1.2\r\n"});
    files.push_back({"vacio.tch", ""});
    for (const File& f : files)
        ASSERT_FALSE(f.bytes.empty() && f.name != "vacio.tch") << f.name;

    for (const Window& window : kWindows) {
        // A file of the window's own length with text in its first number line.
        const int numberLine = window.lines == 37 ? 36 : window.lines == 28 ? 27 : 19;
        std::vector<File> cases = files;
        cases.push_back({std::string("texto.") + window.extension, numberedLines(window.lines, numberLine)});

        for (const File& f : cases) {
            const std::string own = std::string("otro.") + window.extension;
            if (f.name == own)
                continue;
            SCOPED_TRACE(std::string(window.name) + " window, " + f.name);
            std::string expected;
            if (f.name.rfind("otro.", 0) == 0) {
                const Window& other = *std::find_if(std::begin(kWindows), std::end(kWindows), [&](const Window& w) {
                    return f.name == std::string("otro.") + w.extension;
                });
                expected = f.name + " es un archivo de diseño de " + other.structure + ": ábralo en esa ventana.";
            } else if (f.bytes.size() > 65536) {
                expected = f.name + " no es un archivo de diseño: es demasiado grande.";
            } else if (f.bytes.empty()) {
                expected = f.name + " no es un archivo de diseño de " + window.structure + ": está vacío.";
            } else if (lineCount(f.bytes) == static_cast<size_t>(window.lines)) {
                expected = "El archivo " + f.name + " no es válido: la línea " + std::to_string(numberLine) +
                           " debe contener un número.";
            } else {
                expected = f.name + " no es un archivo de diseño de " + window.structure + ": tiene " +
                           std::to_string(lineCount(f.bytes)) + " líneas, no " + std::to_string(window.lines) + ".";
            }
            writeBytes(folder / f.name, f.bytes);

            // The window holds its own design, saved as "anterior".
            Design design;
            design.chute.discharge = design.inclined.discharge = design.vertical.discharge = "7.5";
            DesignFileSlot slot;
            ScriptedChooser chooser;
            FakeMessages messages;
            fs::remove(folder / "anterior");
            chooser.answers = {path("anterior")};
            ASSERT_TRUE(window.saveAs(chooser, messages, slot, design));
            const Design before = design;
            const DesignFileSlot slotBefore = slot;

            chooser.answers = {path(f.name)};
            chooser.used.clear();
            EXPECT_FALSE(window.open(chooser, messages, slot, design));
            EXPECT_EQ(messages.texts(), std::vector<std::string>{expected});
            EXPECT_EQ(design.state.file.Name, "anterior");
            EXPECT_FALSE(design.state.file.IsUntitled);
            EXPECT_EQ(slot.fullName, slotBefore.fullName);
            EXPECT_EQ(design.chute.discharge, before.chute.discharge);
            EXPECT_EQ(design.inclined.discharge, before.inclined.discharge);
            EXPECT_EQ(design.vertical.discharge, before.vertical.discharge);
            EXPECT_TRUE(chooser.used.empty()); // its folder is not remembered

            // Guardar writes the window's own file, never the one refused.
            design.chute.discharge = design.inclined.discharge = design.vertical.discharge = "8";
            EXPECT_TRUE(window.save(chooser, messages, slot, design));
            EXPECT_EQ(readBytes(folder / f.name), f.bytes);
            EXPECT_EQ(readBytes(folder / "anterior").substr(0, 3), "8\r\n");
        }
    }
}

// A file chosen that was refused or could not be written is never offered again: after
// it, every dialog of the window (Abrir, Guardar while untitled, Guardar como) opens in the
// window's own file's folder, or, untitled, where a file was last used, with no name.
TEST_F(DesignFileKinds, FailedOrRefusedPathIsNeverTheNextProposal)
{
    fs::create_directories(folder / "propia");
    fs::create_directories(folder / "ajena" / "planos.x");
    writeBytes(folder / "ajena" / "drawing.dxf", readBytes(fs::path(TORLENA_SOURCE_DIR) / "tests/cadexport/goldens/chute.dxf"));
    writeBytes(folder / "ajena" / "existe.x", "viejo\r\n");

    enum class Command { Open, SaveAs };
    struct Failure {
        const char* name;
        Command command;
        std::string chosen;
        bool replace; // the answer to the overwrite question, if asked
    };
    const Failure failures[] = {
        {"refused open", Command::Open, path("ajena/drawing.dxf"), false},
        {"missing file", Command::Open, path("ajena/falta.x"), false},
        {"missing folder", Command::SaveAs, path("no-existe/caso.x"), false},
        {"folder chosen", Command::SaveAs, path("ajena/planos.x"), false},
        {"overwrite declined", Command::SaveAs, path("ajena/existe.x"), false},
        {"unwritable folder", Command::SaveAs, "/proc/caso.x", true},
    };
    for (const Window& window : kWindows) {
        for (const Failure& failure : failures) {
            for (const bool titled : {false, true}) {
                SCOPED_TRACE(std::string(window.name) + ", " + failure.name + (titled ? ", titled" : ", untitled"));
                Design design;
                design.state.file.IsUntitled = true;
                DesignFileSlot slot;
                ScriptedChooser chooser;
                FakeMessages messages;
                const std::string own = path(std::string("propia/caso.") + window.extension);
                if (titled) {
                    chooser.answers = {own};
                    messages.answers = {true};
                    ASSERT_TRUE(window.saveAs(chooser, messages, slot, design));
                }
                const DesignFileSlot slotBefore = slot;
                chooser.used.clear();
                messages.log.clear();

                chooser.answers = {failure.chosen};
                messages.answers = {failure.replace};
                EXPECT_FALSE(failure.command == Command::Open ? window.open(chooser, messages, slot, design)
                                                              : window.saveAs(chooser, messages, slot, design));
                EXPECT_FALSE(messages.log.empty());
                EXPECT_TRUE(chooser.used.empty());
                EXPECT_EQ(slot.fullName, slotBefore.fullName);
                EXPECT_EQ(design.state.file.IsUntitled, !titled);

                // Each dialog of the window, cancelled; a titled Guardar asks nothing.
                chooser.requests.clear();
                chooser.answers = {"", "", ""};
                EXPECT_FALSE(window.open(chooser, messages, slot, design));
                EXPECT_EQ(window.save(chooser, messages, slot, design), titled);
                EXPECT_FALSE(window.saveAs(chooser, messages, slot, design));
                ASSERT_EQ(chooser.requests.size(), titled ? 2u : 3u);
                for (const FileDialogRequest& request : chooser.requests) {
                    EXPECT_EQ(request.fileName, "");
                    EXPECT_EQ(request.folder, titled ? path("propia") : "");
                }
                if (titled) {
                    EXPECT_TRUE(fs::exists(own));
                }
            }
        }
    }
}

// Blank lines an editor leaves after the last line are no part of the design; any other
// line past the layout's is.
TEST_F(DesignFileKinds, OnlyBlankLinesMayFollowTheLayout)
{
    const Window& window = kWindows[0];
    const std::string bytes = saved(window, Design{}, "canal.tch");
    struct Case {
        const char* after;
        bool opens;
    };
    for (const Case& c : {Case{"\r\n", true}, Case{"\r\n \t\r\n\n", true}, Case{"1\r\n", false},
                          Case{"\r\nnotas\r\n", false}}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.after)));
        writeBytes(folder / "largo.tch", bytes + c.after);
        Design design;
        ScriptedChooser chooser;
        FakeMessages messages;
        DesignFileSlot slot;
        chooser.answers = {path("largo.tch")};
        EXPECT_EQ(window.open(chooser, messages, slot, design), c.opens) << ::testing::PrintToString(messages.texts());
        if (!c.opens) {
            EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                            "largo.tch no es un archivo de diseño de Rápida: tiene " +
                                            std::to_string(lineCount(bytes + c.after)) + " líneas, no 37."});
        }
    }
}
