// Replacing a file through a temporary file that nothing planted in the folder can
// redirect, and that no failure leaves behind.
#include "app/file_replace.h"

#include "app/file_systems.h"

#include "tests/support/case_names.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/non_regular_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace torlena;
namespace fs = std::filesystem;

namespace {

using torlena::testing::folderNames;
using torlena::testing::readBytes;
using torlena::testing::writeBytes;

// A folder for the target and, beside it, one for an unrelated file that a planted
// link points at.
class FileReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(root / "planos");
        fs::create_directories(root / "otro");
        writeBytes(unrelated, "no tocar\n");
    }

    torlena::testing::TestFolder scratch{"torlena-replace-"};
    const fs::path root = scratch.path();
    const fs::path folder = root / "planos";
    const fs::path unrelated = root / "otro" / "ajeno.txt";
};

TEST_F(FileReplace, WritesTheBytesAndLeavesOnlyTheFile)
{
    writeBytes(folder / "canal.dxf", "viejo");
    writeFileReplacing((folder / "canal.dxf").string(), "nuevo\r\n");
    EXPECT_EQ(readBytes(folder / "canal.dxf"), "nuevo\r\n");
    EXPECT_EQ(folderNames(folder), std::set<std::string>{"canal.dxf"});
}

// A link waiting at the name the save tries first is neither followed nor removed:
// the save goes on under the next name.
TEST_F(FileReplace, LinkAtTheTemporaryNameIsNotFollowed)
{
    fs::create_symlink(unrelated, folder / ".canal.dxf.trampa");
    fs::create_symlink(root / "otro" / "nuevo.txt", folder / ".canal.dxf.colgante"); // to nothing yet
    std::vector<std::string> tried;
    const std::string names[] = {".canal.dxf.trampa", ".canal.dxf.colgante", ".canal.dxf.libre"};
    writeFileReplacing((folder / "canal.dxf").string(), "dibujo", [&](int attempt) {
        tried.push_back(names[std::min(attempt, 2)]);
        return tried.back();
    });
    EXPECT_EQ(tried, (std::vector<std::string>{".canal.dxf.trampa", ".canal.dxf.colgante", ".canal.dxf.libre"}));
    EXPECT_EQ(readBytes(folder / "canal.dxf"), "dibujo");
    EXPECT_EQ(readBytes(unrelated), "no tocar\n");
    EXPECT_FALSE(fs::exists(root / "otro" / "nuevo.txt"));
    EXPECT_TRUE(fs::is_symlink(folder / ".canal.dxf.trampa"));
    EXPECT_EQ(folderNames(folder), (std::set<std::string>{"canal.dxf", ".canal.dxf.trampa", ".canal.dxf.colgante"}));
}

// The name the saves once always used, now taken by a link, changes nothing either.
TEST_F(FileReplace, LinkAtTheOldFixedNameIsNotFollowed)
{
    fs::create_symlink(unrelated, folder / ".canal.tch.torlena-tmp");
    writeFileReplacing((folder / "canal.tch").string(), "diseño");
    EXPECT_EQ(readBytes(folder / "canal.tch"), "diseño");
    EXPECT_EQ(readBytes(unrelated), "no tocar\n");
    EXPECT_EQ(folderNames(folder), (std::set<std::string>{"canal.tch", ".canal.tch.torlena-tmp"}));
}

TEST_F(FileReplace, EveryNameTakenFailsAndWritesNothing)
{
    writeBytes(folder / "canal.dxf", "viejo");
    fs::create_symlink(unrelated, folder / ".tomado");
    try {
        writeFileReplacing((folder / "canal.dxf").string(), "nuevo", [](int) { return std::string(".tomado"); });
        FAIL() << "the save went through";
    } catch (const FileIoError& e) {
        EXPECT_STREQ(e.what(), "No se puede guardar el archivo canal.dxf: no se puede escribir en la carpeta.");
    }
    EXPECT_EQ(readBytes(folder / "canal.dxf"), "viejo");
    EXPECT_EQ(readBytes(unrelated), "no tocar\n");
    EXPECT_EQ(folderNames(folder), (std::set<std::string>{"canal.dxf", ".tomado"}));
}

// Under a file-size limit the write fails part-way: the message, the old file as it
// was and no temporary file, and the process goes on (SIGXFSZ ignored).
TEST_F(FileReplace, WriteOverTheFileSizeLimitFailsCleanly)
{
    writeBytes(folder / "canal.dxf", "viejo");
    {
        const torlena::testing::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.applied());
        try {
            writeFileReplacing((folder / "canal.dxf").string(), std::string(1000, 'x'));
            ADD_FAILURE() << "the save went through";
        } catch (const FileIoError& e) {
            EXPECT_STREQ(e.what(), "No se puede guardar el archivo canal.dxf: no se ha podido escribir completo.");
        }
    }
    EXPECT_EQ(readBytes(folder / "canal.dxf"), "viejo");
    EXPECT_EQ(folderNames(folder), std::set<std::string>{"canal.dxf"});
}

// Bytes made while the file is written: the pieces in order, whole; a piece that fails
// (the size limit reached in the second) fails the write, the rest made but not written;
// a failure of what makes them ends the write with that failure. Either leaves the old
// file as it was and no temporary file.
TEST_F(FileReplace, BytesMadeWhileWritingArriveWholeOrNotAtAll)
{
    const std::string target = (folder / "canal.dxf").string();
    writeBytes(target, "viejo");
    std::vector<std::string> pieces = {"  0\r\nSECTION\r\n", std::string(20, 'x'), "", "  0\r\nEOF\r\n"};
    const FileContents inPieces = [&](const ByteSink& sink) {
        for (const std::string& piece : pieces)
            sink(piece);
    };
    writeFileReplacing(target, inPieces);
    EXPECT_EQ(readBytes(target), pieces[0] + pieces[1] + pieces[3]);
    EXPECT_EQ(folderNames(folder), std::set<std::string>{"canal.dxf"});

    writeBytes(target, "viejo");
    {
        const torlena::testing::FileSizeLimit limit(24);
        ASSERT_TRUE(limit.applied());
        EXPECT_THROW(writeFileReplacing(target, inPieces), FileIoError);
    }
    EXPECT_EQ(readBytes(target), "viejo");
    EXPECT_EQ(folderNames(folder), std::set<std::string>{"canal.dxf"});

    const FileContents failing = [](const ByteSink& sink) {
        sink("  0\r\nSECTION\r\n");
        throw std::length_error("sin memoria");
    };
    EXPECT_THROW(writeFileReplacing(target, failing), std::length_error);
    EXPECT_EQ(readBytes(target), "viejo");
    EXPECT_EQ(folderNames(folder), std::set<std::string>{"canal.dxf"});
}

class FileReplaceSpecialTarget : public FileReplace,
                                 public ::testing::WithParamInterface<torlena::testing::SpecialFileCase> {};

// A named pipe, a device or a link to one is refused by name and left as it was: never
// opened (a pipe would wait for a reader), never replaced by a regular file.
TEST_P(FileReplaceSpecialTarget, IsRefusedAndLeftAsItWas)
{
    const fs::path target = folder / "canal.pdf";
    if (!torlena::testing::makeSpecialFile(GetParam().kind, target))
        GTEST_SKIP() << "this process may not make a device node";
    const std::string kind = torlena::testing::specialFileKind(target);
    const std::set<std::string> names = folderNames(folder);
    try {
        writeFileReplacing(target.string(), "%PDF-1.4");
        FAIL() << "the write went through";
    } catch (const FileIoError& e) {
        EXPECT_STREQ(e.what(), "No se puede guardar el archivo canal.pdf: no es un archivo regular.");
    }
    EXPECT_EQ(torlena::testing::specialFileKind(target), kind);
    EXPECT_EQ(folderNames(folder), names);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileReplaceSpecialTarget, ::testing::ValuesIn(torlena::testing::kSpecialFiles),
                         ::torlena::testing::CaseName());

struct LinkCase {
    const char* name;
    std::vector<std::string> chain; // the links from the saved name on, each to the next
};

class FileReplaceThroughLink : public FileReplace, public ::testing::WithParamInterface<LinkCase> {};

// A design kept in a shared folder through a link: the save writes the file the link
// names, from a temporary file beside that file, and the link stays. While the new bytes
// are written the old file is still whole; the rename that replaces it comes after.
TEST_P(FileReplaceThroughLink, WritesTheFileTheLinkNames)
{
    const fs::path shared = root / "otro" / "compartido.tch";
    writeBytes(shared, "viejo\r\n");
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path saved = folder / "canal.tch";
    const std::vector<std::string>& chain = GetParam().chain;
    for (size_t i = 0; i < chain.size(); ++i)
        fs::create_symlink(i + 1 < chain.size() ? fs::path(chain[i + 1]) : fs::path("../otro/compartido.tch"),
                           folder / chain[i]);
    const std::set<std::string> linkFolder = folderNames(folder);

    std::string oldWhileWriting;
    std::set<std::string> besideWhileWriting;
    writeFileReplacing(saved.string(), [&](const ByteSink& sink) {
        sink("nue");
        oldWhileWriting = readBytes(shared);
        besideWhileWriting = folderNames(root / "otro");
        sink("vo\r\n");
    });

    EXPECT_EQ(oldWhileWriting, "viejo\r\n");
    ASSERT_EQ(besideWhileWriting.size(), 3u); // ajeno.txt, compartido.tch and the temporary file
    EXPECT_EQ(besideWhileWriting.count("compartido.tch"), 1u);
    EXPECT_EQ(folderNames(folder), linkFolder); // the links as they were, nothing beside them
    for (size_t i = 0; i < chain.size(); ++i)
        EXPECT_TRUE(fs::is_symlink(folder / chain[i])) << chain[i];
    EXPECT_EQ(readBytes(shared), "nuevo\r\n");
    EXPECT_EQ(readBytes(saved), "nuevo\r\n");
    EXPECT_EQ(folderNames(root / "otro"), (std::set<std::string>{"ajeno.txt", "compartido.tch"}));
    EXPECT_EQ(fs::status(shared).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

INSTANTIATE_TEST_SUITE_P(Links, FileReplaceThroughLink,
                         ::testing::Values(LinkCase{"one_link", {"canal.tch"}},
                                           LinkCase{"link_to_a_link", {"canal.tch", "intermedio.tch"}}),
                         ::torlena::testing::CaseName());

// A write through a link that fails part-way leaves the file it names, the link and both
// folders as they were.
TEST_F(FileReplace, FailedWriteThroughALinkLeavesTheFileItNames)
{
    const fs::path shared = root / "otro" / "compartido.tch";
    writeBytes(shared, "viejo\r\n");
    fs::create_symlink(shared, folder / "canal.tch");
    {
        const torlena::testing::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.applied());
        try {
            writeFileReplacing((folder / "canal.tch").string(), std::string(1000, 'x'));
            ADD_FAILURE() << "the save went through";
        } catch (const FileIoError& e) {
            EXPECT_STREQ(e.what(), "No se puede guardar el archivo canal.tch: no se ha podido escribir completo.");
        }
    }
    EXPECT_EQ(readBytes(shared), "viejo\r\n");
    EXPECT_EQ(fs::read_symlink(folder / "canal.tch"), shared);
    EXPECT_EQ(folderNames(folder), std::set<std::string>{"canal.tch"});
    EXPECT_EQ(folderNames(root / "otro"), (std::set<std::string>{"ajeno.txt", "compartido.tch"}));
}

// A link to nothing names no file to write: it is replaced as a name of its own, and
// nothing is made where it points.
TEST_F(FileReplace, LinkToNothingIsReplaced)
{
    fs::create_symlink(root / "otro" / "nuevo.pdf", folder / "canal.pdf");
    writeFileReplacing((folder / "canal.pdf").string(), "%PDF-1.4");
    EXPECT_EQ(fs::symlink_status(folder / "canal.pdf").type(), fs::file_type::regular);
    EXPECT_EQ(readBytes(folder / "canal.pdf"), "%PDF-1.4");
    EXPECT_EQ(folderNames(root / "otro"), std::set<std::string>{"ajeno.txt"});
}

struct SystemFolderCase {
    const char* name;
    const char* target;  // a name, or a link of the test's folder to it ("link:")
    const char* saved;   // the name the message names
    const char* folder;  // the folder it names
};

class FileReplaceSystemFolder : public FileReplace, public ::testing::WithParamInterface<SystemFolderCase> {};

// Nothing is written into a file system of the kernel: what goes there is gone at the next
// start, and no file there opens again. /dev/null typed into a dialog arrives with the
// dialog's extension, a name that is no device; it is refused as well, by name.
TEST_P(FileReplaceSystemFolder, IsRefusedAndNothingIsWritten)
{
    const SystemFolderCase& c = GetParam();
    std::string target = c.target;
    const bool link = target.rfind("link:", 0) == 0;
    if (link) {
        target = target.substr(5);
        fs::create_symlink(target, folder / c.saved);
    }
    if (!onKernelFileSystem(fs::path(target).parent_path().string()))
        GTEST_SKIP() << fs::path(target).parent_path() << " is no file system of the kernel here";
    const std::string saved = link ? (folder / c.saved).string() : target;
    const bool existed = fs::exists(fs::symlink_status(target));
    const std::string before = existed ? readBytes(target) : std::string();
    try {
        writeFileReplacing(saved, "%PDF-1.4");
        ADD_FAILURE() << "the write went through";
    } catch (const FileIoError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("No se puede guardar el archivo ") + c.saved + ": la carpeta " +
                                             c.folder + " es del sistema y no guarda archivos.");
    }
    EXPECT_EQ(fs::exists(fs::symlink_status(target)), existed);
    if (!existed) // as root a write would have gone through: take it back
        fs::remove(target);
    else
        EXPECT_EQ(readBytes(target), before);
    if (link) {
        EXPECT_EQ(fs::read_symlink(saved), target);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FileReplaceSystemFolder,
    ::testing::Values(SystemFolderCase{"dev_null_with_its_extension", "/dev/null.pdf", "null.pdf", "/dev"},
                      SystemFolderCase{"new_name_in_proc", "/proc/canal.pdf", "canal.pdf", "/proc"},
                      SystemFolderCase{"file_of_proc", "/proc/version", "version", "/proc"},
                      SystemFolderCase{"link_to_a_file_of_proc", "link:/proc/version", "canal.pdf", "/proc"}),
    ::torlena::testing::CaseName());

struct NameLengthCase {
    const char* name;
    size_t bytes;     // of the file's name; a name takes at most 255 on Linux file systems
    bool saved;
};

class FileReplaceNameLength : public FileReplace, public ::testing::WithParamInterface<NameLengthCase> {};

// A name that fits is saved, however little room its temporary name leaves; one too
// long for the file system is named as such.
TEST_P(FileReplaceNameLength, SavedOrToldTheNameIsTooLong)
{
    const std::string name = std::string(GetParam().bytes - 4, 'a') + ".tch";
    const std::string path = (folder / name).string();
    if (GetParam().saved) {
        writeFileReplacing(path, "diseño");
        EXPECT_EQ(readBytes(path), "diseño");
        EXPECT_EQ(folderNames(folder), std::set<std::string>{name});
    } else {
        try {
            writeFileReplacing(path, "diseño");
            FAIL() << "the save went through";
        } catch (const FileIoError& e) {
            EXPECT_EQ(std::string(e.what()), "No se puede guardar el archivo " + name + ": el nombre es demasiado largo.");
        }
        EXPECT_TRUE(folderNames(folder).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, FileReplaceNameLength,
                         ::testing::Values(NameLengthCase{"bytes250", 250, true}, NameLengthCase{"bytes255", 255, true},
                                           NameLengthCase{"bytes256", 256, false},
                                           NameLengthCase{"bytes300", 300, false}),
                         ::torlena::testing::CaseName());

// What an interrupted write of the same target left (the program killed between creating
// its temporary file and renaming it) goes with the next write, failed or not; anything
// else that only looks alike stays.
TEST_F(FileReplace, LeftTemporaryFilesOfTheTargetGo)
{
    const std::string left = ".canal.dxf.0123456789abcdef.torlena-tmp";
    const std::set<std::string> others = {
        ".otro.dxf.0123456789abcdef.torlena-tmp", // another target's
        ".canal.dxf.0123456789ABCDEF.torlena-tmp", // not a name the program makes
        ".canal.dxf.0123456789abcde.torlena-tmp",
        ".canal.dxf.torlena-tmp",
        ".canal.dxf.fedcba9876543210.torlena-tmp", // a link: never followed nor removed
        ".canal.dxf.00000000000000aa.torlena-tmp", // a folder
    };
    for (const std::string& name : others)
        if (name.find("fedcba") != std::string::npos)
            fs::create_symlink(unrelated, folder / name);
        else if (name.find("00000000") != std::string::npos)
            fs::create_directory(folder / name);
        else
            writeBytes(folder / name, "x");
    writeBytes(folder / left, std::string(1000, 'x'));
    writeFileReplacing((folder / "canal.dxf").string(), "dibujo");
    std::set<std::string> expected = others;
    expected.insert("canal.dxf");
    EXPECT_EQ(folderNames(folder), expected);
    EXPECT_EQ(readBytes(unrelated), "no tocar\n");

    // A write that fails after its temporary file was created removes them as well.
    writeBytes(folder / left, "x");
    {
        const torlena::testing::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.applied());
        EXPECT_THROW(writeFileReplacing((folder / "canal.dxf").string(), std::string(1000, 'x')), FileIoError);
    }
    EXPECT_EQ(folderNames(folder), expected);
    EXPECT_EQ(readBytes(folder / "canal.dxf"), "dibujo");
}

// A name cut to fit the file system is matched as it was cut.
TEST_F(FileReplace, LeftTemporaryFileOfALongNameGoes)
{
    const std::string name = std::string(246, 'a') + ".tch"; // 250 bytes
    // "." + 225 bytes of the name + "." + 16 digits + ".torlena-tmp" = 255 bytes
    const std::string left = "." + name.substr(0, 225) + ".0000111122223333.torlena-tmp";
    writeBytes(folder / left, "x");
    writeFileReplacing((folder / name).string(), "diseño");
    EXPECT_EQ(folderNames(folder), std::set<std::string>{name});
}

TEST(TemporaryFileName, HiddenFreshAndNeverTooLong)
{
    const std::string a = temporaryFileName("canal.tch");
    const std::string b = temporaryFileName("canal.tch");
    EXPECT_NE(a, b);
    // "." + "canal.tch" + "." + 16 digits + ".torlena-tmp"
    EXPECT_EQ(a.size(), 1 + 9 + 1 + 16 + 12);
    EXPECT_EQ(a.rfind(".canal.tch.", 0), 0u);
    EXPECT_EQ(a.substr(a.size() - 12), ".torlena-tmp");

    // 200 "ñ" (2 bytes each) cut to fit 255 bytes: 255 - 30 = 225 bytes of room, so 112
    // whole characters, never half of one.
    std::string spanish;
    for (int i = 0; i < 200; ++i)
        spanish += "ñ";
    const std::string cut = temporaryFileName(spanish);
    EXPECT_LE(cut.size(), 255u);
    EXPECT_EQ(cut.substr(1, 224), spanish.substr(0, 224));
    EXPECT_EQ(cut[225], '.');
    EXPECT_LE(temporaryFileName(spanish, 100).size(), 100u);
}

} // namespace
