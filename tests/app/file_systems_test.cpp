// Which file system holds a path, told from the kernel's own list of mounts: /proc and
// /sys are the kernel's, the tests' temporary folder is not, and a link counts where it
// leads.
#include "app/file_systems.h"

#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace torlena;
namespace fs = std::filesystem;

TEST(FileSystems, KernelFileSystemsAreToldByWhereThePathLeads)
{
    const torlena::testing::TestFolder scratch("torlena-mounts-");
    const fs::path here = scratch.path();
    torlena::testing::writeBytes(here / "canal.tch", "1\r\n");
    fs::create_symlink("/proc/version", here / "version.tch");
    fs::create_symlink("/sys", here / "sistema");

    struct Case {
        fs::path path;
        const char* type; // "": an ordinary file system's; nullptr: none (the path does not exist)
        bool kernel;
    };
    const Case cases[] = {
        {"/proc/version", "proc", true},
        {"/proc/self/status", "proc", true}, // through /proc/self, a link
        {"/sys", "sysfs", true},
        {here / "version.tch", "proc", true},
        {here / "sistema", "sysfs", true},
        {here, "", false},
        {here / "canal.tch", "", false},
        {here / "falta.tch", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const std::optional<std::string> type = fileSystemTypeOf(c.path.string());
        if (!c.type)
            EXPECT_EQ(type, std::nullopt);
        else if (*c.type)
            EXPECT_EQ(type, std::optional<std::string>(c.type));
        else
            EXPECT_TRUE(type && !type->empty() && !isKernelFileSystemType(*type)) << type.value_or("none");
        EXPECT_EQ(onKernelFileSystem(c.path.string()), c.kernel);
    }
}

TEST(FileSystems, OnlyTheKernelsAndDevicesTypesCount)
{
    for (const char* type : {"proc", "sysfs", "devtmpfs", "devpts", "debugfs", "cgroup2", "mqueue"})
        EXPECT_TRUE(isKernelFileSystemType(type)) << type;
    for (const char* type : {"ext4", "tmpfs", "overlay", "xfs", "btrfs", "nfs", "fuse.sshfs", ""})
        EXPECT_FALSE(isKernelFileSystemType(type)) << type;
}
