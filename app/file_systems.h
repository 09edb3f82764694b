#pragma once
// Which file system a file or folder lies on, so that nothing is read from, and no dialog
// opens in, a file system of the kernel or of devices (/proc, /sys, /dev and the like):
// their entries are no files of a user, and reading some of them blocks (/proc/kmsg waits
// for the kernel's next message).
#include <optional>
#include <string>

namespace torlena {

// The type of the file system ("ext4", "proc", …) that holds `path`, an existing file or
// folder (links followed): the mount with the longest mount point that holds it, the
// later of two at the same point. None when the path does not exist or the mounts
// cannot be read.
std::optional<std::string> fileSystemTypeOf(const std::string& path);

// Whether a file-system type is one of the kernel's or of devices.
bool isKernelFileSystemType(const std::string& type);

// Whether `path` exists on a file system of the kernel or of devices.
bool onKernelFileSystem(const std::string& path);

} // namespace torlena
