// The folders stand in one order from the ground up, as the build lists them: a file
// includes headers of its own folder and of folders below it, never of one above.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> layoutOrder()
{
    std::vector<std::string> order;
    std::istringstream list(TORLENA_LAYOUT_DIRS);
    for (std::string folder; std::getline(list, folder, ',');)
        order.push_back(folder);
    return order;
}

// The quoted includes of `file` (a path from the source root) that name a folder above
// its own, or no folder of the program, one text each naming the file, line and include.
std::vector<std::string> includesReachingUp(const std::string& file, std::istream& source,
                                            const std::vector<std::string>& order)
{
    const auto rank = [&order](const std::string& folder) {
        const auto at = std::find(order.begin(), order.end(), folder);
        return at == order.end() ? -1 : int(at - order.begin());
    };
    const std::string own = file.substr(0, file.find('/'));
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]*)\")");
    std::vector<std::string> faults;
    int number = 0;
    for (std::string line; std::getline(source, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, include))
            continue;
        const std::string target = match[1];
        const std::string folder = target.substr(0, target.find('/'));
        const std::string where = file + ":" + std::to_string(number) + ": #include \"" + target + "\"";
        if (target.find('/') == std::string::npos || rank(folder) < 0)
            faults.push_back(where + " names no folder of the program");
        else if (rank(folder) > rank(own))
            faults.push_back(where + " reaches up from " + own + "/ to " + folder + "/");
    }
    return faults;
}

TEST(FolderLayering, NoSourceFileIncludesAFolderAboveItsOwn)
{
    const std::vector<std::string> order = layoutOrder();
    std::vector<std::string> faults;
    for (const std::string& folder : order) {
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(TORLENA_SOURCE_DIR) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            ++files;
            std::ifstream source(entry.path());
            const std::string file = fs::relative(entry.path(), TORLENA_SOURCE_DIR).generic_string();
            const std::vector<std::string> found = includesReachingUp(file, source, order);
            faults.insert(faults.end(), found.begin(), found.end());
        }
        EXPECT_GT(files, 0) << folder << "/ holds no source";
    }
    std::string list;
    for (const std::string& fault : faults)
        list += fault + "\n";
    EXPECT_TRUE(faults.empty()) << list;
}

TEST(FolderLayering, TheCheckNamesEachIncludeThatReachesUp)
{
    const std::vector<std::string> order = {"app", "basins", "drawing", "sheets"};
    struct Case {
        const char* file;
        const char* line;
        const char* fault; // "" where the include is allowed
    };
    const Case cases[] = {
        {"drawing/frame/a.cpp", "#include \"drawing/chute/b.h\"", ""},  // its own folder
        {"drawing/frame/a.cpp", "#include \"basins/b.h\"", ""},         // one below
        {"sheets/a.h", "  #  include \"app/b.h\"", ""},                  // the ground, spaced out
        {"app/a.cpp", "#include <QWidget>", ""},                         // not the program's
        {"app/a.cpp", "// #include \"sheets/b.h\"", ""},                 // a comment
        {"basins/a.h", "#include \"drawing/frame/shapes.h\"",
         "basins/a.h:1: #include \"drawing/frame/shapes.h\" reaches up from basins/ to drawing/"},
        {"app/a.cpp", "#include \"app/a.h\"\n\n#include \"sheets/b.h\" // why",
         "app/a.cpp:3: #include \"sheets/b.h\" reaches up from app/ to sheets/"},
        {"app/a.cpp", "#include \"tests/support/b.h\"",
         "app/a.cpp:1: #include \"tests/support/b.h\" names no folder of the program"},
        {"app/a.cpp", "#include \"b.h\"", "app/a.cpp:1: #include \"b.h\" names no folder of the program"},
    };
    for (const Case& c : cases) {
        std::istringstream source(c.line);
        const std::vector<std::string> faults = includesReachingUp(c.file, source, order);
        const std::vector<std::string> expected = *c.fault ? std::vector<std::string>{c.fault} : std::vector<std::string>{};
        EXPECT_EQ(faults, expected) << c.file << " " << c.line;
    }
}

} // namespace
