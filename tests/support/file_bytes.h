#pragma once
// Files as the tests see them: their bytes, the names in a folder, and a folder of the
// running test's own under the temporary directory (TMPDIR), removed when it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include <unistd.h>

namespace torlena::testing {

// The whole file, or "" where there is none.
inline std::string readBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::set<std::string> folderNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// An empty folder for the running test, named after `prefix`, the process and the test,
// as ctest runs tests side by side; removed with whatever it holds when it goes.
class TestFolder {
public:
    explicit TestFolder(const std::string& prefix)
    {
        static std::atomic<int> counter{0};
        // A parameterised test's name holds a "/", which would nest the folder that is
        // removed inside one that is left behind.
        std::string test;
        if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info())
            test = info->name();
        std::replace(test.begin(), test.end(), '/', '-');
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + test);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace torlena::testing
