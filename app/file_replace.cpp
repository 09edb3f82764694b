#include "app/file_replace.h"

#include "app/file_systems.h"

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace torlena {

namespace {

// Enough fresh names to get past any that happen to be taken.
constexpr int kAttempts = 100;

const char* const kNameTooLong = "el nombre es demasiado largo";

std::uint64_t randomBits()
{
    try {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device();
    } catch (const std::exception&) {
        // No random source: the clock and a counter still differ from call to call.
        static std::uint64_t counter = 0;
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (++counter << 48) ^ static_cast<std::uint64_t>(::getpid());
    }
}

// The longest file name the folder takes.
size_t nameMaxOf(const fs::path& folder)
{
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<size_t>(max) : 255;
}

// The temporary file while it is written: removed unless it took the target's place.
class TemporaryFile {
public:
    TemporaryFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!placed_)
            ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void placed() { placed_ = true; }

private:
    std::string path_;
    int fd_;
    bool placed_ = false;
};

bool writeAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

const char* const kNotARegularFile = "no es un archivo regular";

std::string saveFailureMessage(const std::string& fullName, const std::string& reason)
{
    return "No se puede guardar el archivo " + fs::path(fullName).filename().string() + ": " + reason + ".";
}

namespace {

const char* const kTemporarySuffix = ".torlena-tmp";
constexpr size_t kRandomDigits = 16;

// The part of a temporary name before its random digits: "." + the file's name, cut at a
// character so that the whole name takes at most `nameMax` bytes, + ".".
std::string temporaryPrefix(const std::string& fileName, size_t nameMax)
{
    const size_t suffixSize = 1 + kRandomDigits + std::char_traits<char>::length(kTemporarySuffix);
    std::string stem = fileName;
    const size_t room = nameMax > suffixSize + 1 ? nameMax - suffixSize - 1 : 0;
    if (stem.size() > room) {
        stem.resize(room);
        // Never end in half a UTF-8 character: drop the last one if it lost bytes.
        size_t last = stem.size();
        while (last > 0 && (static_cast<unsigned char>(stem[last - 1]) & 0xC0) == 0x80)
            --last;
        if (last > 0) {
            const unsigned char lead = static_cast<unsigned char>(stem[last - 1]);
            const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (stem.size() - (last - 1) < length)
                stem.resize(last - 1);
        }
    }
    return "." + stem + ".";
}

bool isLowerHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Removes the temporary files that an earlier write of the same target left when it was
// interrupted (the program killed, the machine stopped): regular files whose names are the
// target's temporary names, other than `own`. Nothing else in the folder is touched, links
// included, and a file that cannot be removed is left.
void removeLeftTemporaryFiles(const fs::path& folder, const std::string& fileName, size_t nameMax,
                              const std::string& own)
{
    const std::string prefix = temporaryPrefix(fileName, nameMax);
    const std::string suffix = kTemporarySuffix;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kRandomDigits + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
            || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0 || it->path().string() == own)
            continue;
        const std::string digits = name.substr(prefix.size(), kRandomDigits);
        if (!std::all_of(digits.begin(), digits.end(), isLowerHexDigit))
            continue;
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == fs::file_type::regular)
            ::unlink(it->path().c_str());
    }
}

} // namespace

std::string temporaryFileName(const std::string& fileName, size_t nameMax)
{
    char digits[kRandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(randomBits()));
    return temporaryPrefix(fileName, nameMax) + digits + kTemporarySuffix;
}

namespace {

FileContents wholeBytes(const std::string& bytes)
{
    return [&bytes](const ByteSink& sink) { sink(bytes); };
}

} // namespace

void writeFileReplacing(const std::string& fullName, const std::string& bytes)
{
    writeFileReplacing(fullName, wholeBytes(bytes));
}

void writeFileReplacing(const std::string& fullName, const std::string& bytes, const TemporaryNames& names)
{
    writeFileReplacing(fullName, wholeBytes(bytes), names);
}

void writeFileReplacing(const std::string& fullName, const FileContents& contents)
{
    writeFileReplacing(fullName, contents, TemporaryNames());
}

std::string fileSavedAs(const std::string& fullName)
{
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(fullName, ec)) || !fs::is_regular_file(fs::status(fullName, ec)))
        return fullName;
    const fs::path named = fs::canonical(fullName, ec);
    return ec ? fullName : named.string();
}

std::optional<std::string> systemFolderRefusal(const std::string& fullName)
{
    const fs::path saved(fileSavedAs(fullName));
    const fs::path folder = saved.parent_path().empty() ? fs::path(".") : saved.parent_path();
    if (!onKernelFileSystem(saved.string()) && !onKernelFileSystem(folder.string()))
        return std::nullopt;
    return "la carpeta " + folder.string() + " es del sistema y no guarda archivos";
}

void writeFileReplacing(const std::string& fullName, const FileContents& contents, const TemporaryNames& names)
{
    auto failure = [&](const std::string& reason) { return FileIoError(saveFailureMessage(fullName, reason)); };
    const fs::path given(fullName);
    const fs::path givenFolder = given.parent_path().empty() ? fs::path(".") : given.parent_path();
    std::error_code ec;
    const bool folderExists = fs::is_directory(givenFolder, ec);
    if (ec == std::errc::filename_too_long)
        throw failure(kNameTooLong);
    if (!folderExists)
        throw failure("la carpeta no existe");
    const fs::file_status old = fs::status(given, ec);
    if (ec == std::errc::filename_too_long)
        throw failure(kNameTooLong);
    const bool replacing = fs::exists(old);
    if (fs::is_directory(old))
        throw failure("es una carpeta");
    if (replacing && !fs::is_regular_file(old))
        throw failure(kNotARegularFile);
    // Whatever is written there is gone at the next start, and nothing there opens again.
    if (const std::optional<std::string> refusal = systemFolderRefusal(fullName))
        throw failure(*refusal);
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (replacing && (old.permissions() & anyWrite) == fs::perms::none)
        throw failure("es de solo lectura");

    // Through a link, the file it names takes the new bytes, from a temporary file beside
    // it: the link stays, and a file kept elsewhere through it is updated.
    const fs::path target(fileSavedAs(fullName));
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string name = target.filename().string();
    const size_t nameMax = nameMaxOf(folder);
    const TemporaryNames freshNames = [&](int) { return temporaryFileName(name, nameMax); };
    const TemporaryNames& tried = names ? names : freshNames;

    // O_EXCL never opens what is already there, a link included; O_NOFOLLOW says so twice.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
        temp = (folder / tried(attempt)).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw failure(errno == ENAMETOOLONG ? kNameTooLong : "no se puede escribir en la carpeta");
    // Once a write could begin here, whatever an interrupted write of the same target left
    // goes too, however this one ends.
    const char* failed = nullptr;
    {
        TemporaryFile file(temp, fd);
        // After a piece fails, the rest is made but not written.
        bool whole = true;
        try {
            contents([&](std::string_view piece) { whole = whole && writeAll(file.fd(), piece); });
        } catch (...) {
            removeLeftTemporaryFiles(folder, name, nameMax, temp);
            throw;
        }
        if (!whole) {
            failed = "no se ha podido escribir completo";
        } else {
            if (replacing) // keep the replaced file's access rights
                ::fchmod(file.fd(), static_cast<mode_t>(old.permissions() & fs::perms::mask));
            if (!file.close())
                failed = "no se ha podido escribir completo";
            else if (::rename(file.path().c_str(), target.c_str()) != 0)
                failed = errno == ENAMETOOLONG ? kNameTooLong : "no se ha podido reemplazar el archivo anterior";
            else
                file.placed();
        }
    }
    removeLeftTemporaryFiles(folder, name, nameMax, temp);
    if (failed)
        throw failure(failed);
}

} // namespace torlena
