#pragma once
// Replacing a file whole or not at all, for the design files, the DXF export and the
// PDF of printing without a printer.
// The bytes go to a temporary file beside the target, created under a fresh name,
// exclusively and without following a link, so nothing left in the folder (a file,
// a symbolic link) can redirect the write; the temporary file then takes the
// target's place, or is removed on any failure.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace torlena {

// A file that cannot be read or written; what() is the message for the user.
class FileIoError : public std::runtime_error {
public:
    explicit FileIoError(const std::string& message, bool notFound = false)
        : std::runtime_error(message), notFound_(notFound) {}
    bool notFound() const { return notFound_; }

private:
    bool notFound_;
};

// "No se puede guardar el archivo NAME: REASON."
std::string saveFailureMessage(const std::string& fullName, const std::string& reason);

// Why a named pipe, a device or a link to one is not written: "no es un archivo regular".
extern const char* const kNotARegularFile;

// The file that a save of `fullName` replaces: the file a link to a regular file names,
// followed to its end, so that the link stays; else `fullName` itself (a link to nothing
// is replaced as a name of its own).
std::string fileSavedAs(const std::string& fullName);

// Why nothing is saved as `fullName`: the file it would write lies in a folder of the
// kernel (/dev, /proc, /sys and the like, app/file_systems.h), where no file opens again
// and anything written is gone at the next start. The reason names that folder ("la
// carpeta /dev es del sistema y no guarda archivos"); none anywhere else.
std::optional<std::string> systemFolderRefusal(const std::string& fullName);

// Writes `bytes` as the file `fullName`. On success the file holds exactly them (a
// replaced file keeps its access rights); on any failure the target is left as it
// was, no temporary file remains and FileIoError says why. Only a regular file (or a
// link to one, whose file is written: fileSavedAs) is replaced: a folder, a named pipe
// or a device is refused unopened, and so is any name in a folder of the kernel
// (systemFolderRefusal). A write over the process's file-size limit fails like any
// other once SIGXFSZ is ignored. Once its temporary file was created, a write also
// removes the temporary files (regular files of the target's temporary names) that an
// interrupted write of the same target left.
void writeFileReplacing(const std::string& fullName, const std::string& bytes);

// Takes the file's bytes piece by piece as they are made, each written at once.
using ByteSink = std::function<void(std::string_view piece)>;
// Hands the whole file, in order, to the sink it is given.
using FileContents = std::function<void(const ByteSink&)>;
// The same write with the bytes made while it writes, so that a large file never
// stands whole in memory. Whatever `contents` throws ends the write as a failure does,
// the target left as it was, and goes on to the caller.
void writeFileReplacing(const std::string& fullName, const FileContents& contents);

// The name (without folder) of the temporary file tried at attempt 0, 1, ..., in the
// folder of the file written (fileSavedAs).
using TemporaryNames = std::function<std::string(int attempt)>;
// The same write trying the names given, for tests that plant files at them (none
// given: fresh ones, temporaryFileName).
void writeFileReplacing(const std::string& fullName, const std::string& bytes, const TemporaryNames& names);
void writeFileReplacing(const std::string& fullName, const FileContents& contents, const TemporaryNames& names);

// A hidden name beside the file `fileName`, fresh at every call and never longer
// than `nameMax` bytes: "." + the file's name (cut at a character when too long) +
// "." + 16 random hexadecimal digits + ".torlena-tmp".
std::string temporaryFileName(const std::string& fileName, size_t nameMax = 255);

} // namespace torlena
