/*
 * Finds the file-system type under a path by canonicalising it, then scanning /proc/self/mountinfo
 * line by line and keeping the mount whose mount point is the longest one that holds the real
 * path. Mount points are unescaped before that test, and the test demands a whole path component,
 * so a mount at /home never claims /homer. The type test matches exact names from a fixed list,
 * and onKernelFileSystem joins the two, answering false whenever no type was found.
 */
#include "app/file_systems.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace torlena {

namespace {

// The kernel writes a blank, tab, newline or backslash in a mount point as \ooo.
std::string unescapedMountPoint(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // An escape needs three more characters after the backslash; a shorter tail or a non-octal
        // digit is copied as is, so "/mnt/my\040disk" becomes "/mnt/my disk".
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool holds(const std::string& mountPoint, const std::string& path)
{
    if (mountPoint == "/")
        return true;
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

} // namespace

std::optional<std::string> fileSystemTypeOf(const std::string& path)
{
    std::error_code ec;
    // canonical follows links and fails for a path that does not exist, which returns none before
    // the mounts are read.
    const std::string real = fs::canonical(path, ec).string();
    if (ec || real.empty())
        return std::nullopt;
    // A line: id, parent, device, root, mount point, options, optional fields, "-",
    // type, source, options of the file system.
    std::ifstream mounts("/proc/self/mountinfo");
    std::optional<std::string> type;
    size_t longest = 0;
    std::string line;
    // A stream that did not open ends this loop at once, leaving none.
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;)
            f.push_back(field);
        if (f.size() < 7)
            continue;
        // Optional fields start at index 6 and end at the lone "-"; the type is the field after
        // it, and a line without one is skipped.
        size_t dash = 6;
        while (dash < f.size() && f[dash] != "-")
            ++dash;
        if (dash + 1 >= f.size())
            continue;
        const std::string mountPoint = unescapedMountPoint(f[4]);
        // Using >= rather than > lets a later line at the same mount point win over an earlier
        // one.
        if (holds(mountPoint, real) && mountPoint.size() >= longest) {
            longest = mountPoint.size();
            type = f[dash + 1];
        }
    }
    return type;
}

bool isKernelFileSystemType(const std::string& type)
{
    static const char* const kTypes[] = {
        "proc",     "sysfs",  "devtmpfs", "devpts",    "debugfs", "tracefs",   "securityfs", "cgroup",
        "cgroup2",  "pstore", "bpf",      "configfs",  "efivarfs", "selinuxfs", "binfmt_misc", "fusectl",
        "mqueue",   "hugetlbfs", "nsfs",  "rpc_pipefs"};
    for (const char* t : kTypes)
        if (type == t)
            return true;
    return false;
}

bool onKernelFileSystem(const std::string& path)
{
    const std::optional<std::string> type = fileSystemTypeOf(path);
    return type && isKernelFileSystemType(*type);
}

} // namespace torlena
