#pragma once
// Names that exist but are no regular file, for the tests of saves, exports and prints
// onto them: a named pipe, a device node, and links to each. Only the test's own folder
// is written: the device node is one of /dev/null's numbers made there (it needs root;
// elsewhere the case is skipped), and a link points at the system's /dev/null itself.
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace torlena::testing {

enum class SpecialFile { NamedPipe, DeviceNode, LinkToPipe, LinkToDevNull };

struct SpecialFileCase {
    const char* name; // the test case's name
    SpecialFile kind;
};

inline constexpr SpecialFileCase kSpecialFiles[] = {
    {"named_pipe", SpecialFile::NamedPipe},
    {"device_node", SpecialFile::DeviceNode},
    {"link_to_a_pipe", SpecialFile::LinkToPipe},
    {"link_to_dev_null", SpecialFile::LinkToDevNull},
};

// Makes `kind` at `at`; false when this process may not make it (a device node without root).
inline bool makeSpecialFile(SpecialFile kind, const std::filesystem::path& at)
{
    namespace fs = std::filesystem;
    switch (kind) {
    case SpecialFile::NamedPipe:
        return ::mkfifo(at.c_str(), 0600) == 0;
    case SpecialFile::DeviceNode:
        return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case SpecialFile::LinkToPipe: {
        const fs::path pipe = at.parent_path() / (".pipe-of-" + at.filename().string());
        if (::mkfifo(pipe.c_str(), 0600) != 0)
            return false;
        fs::create_symlink(pipe, at);
        return true;
    }
    case SpecialFile::LinkToDevNull:
        fs::create_symlink("/dev/null", at);
        return true;
    }
    return false;
}

// What is at `at`, links not followed, and where a link points: "fifo", "character",
// "symlink to /dev/null", …, to see that a refused write left it as it was.
inline std::string specialFileKind(const std::filesystem::path& at)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(at, ec);
    switch (status.type()) {
    case fs::file_type::fifo: return "fifo";
    case fs::file_type::character: return "character";
    case fs::file_type::regular: return "regular";
    case fs::file_type::symlink: {
        const fs::path target = fs::read_symlink(at, ec);
        return "symlink to " + target.string() + " (" +
               specialFileKind(target.is_absolute() ? target : at.parent_path() / target) + ")";
    }
    default: return "other";
    }
}

} // namespace torlena::testing
