// The folders stand in one order from the ground up, as the build lists them
// (LAYOUT_ORDER): a file includes headers of its own folder and of folders below it,
// never of one above or of one beside it; and no unit (a header with its source) reaches
// itself again through the headers it includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders from the ground up, one level per entry; folders side by side on one level
// are written "a|b" and include neither each other.
using Levels = std::vector<std::vector<std::string>>;

Levels layoutOrder()
{
    Levels order;
    std::istringstream list(TORLENA_LAYOUT_DIRS);
    for (std::string level; std::getline(list, level, ',');) {
        order.emplace_back();
        std::istringstream peers(level);
        for (std::string folder; std::getline(peers, folder, '|');)
            order.back().push_back(folder);
    }
    return order;
}

struct Place {
    std::string folder; // "" for a path in no folder of the order
    int level = -1;
};

// The deepest folder of the order that holds `path`.
Place placeOf(const std::string& path, const Levels& order)
{
    Place place;
    for (int level = 0; level < int(order.size()); ++level)
        for (const std::string& folder : order[level])
            if (path.compare(0, folder.size() + 1, folder + "/") == 0 && folder.size() > place.folder.size())
                place = {folder, level};
    return place;
}

// The includes of `file` (a path from the source root) that name a folder above its own
// or beside it, or, quoted, no folder of the program, one text each naming the file, line
// and include. An include in angle brackets is the program's when its first folder is.
std::vector<std::string> includesReachingUp(const std::string& file, std::istream& source, const Levels& order)
{
    const auto programsFolder = [&order](const std::string& target) {
        const std::string first = target.substr(0, target.find('/'));
        for (const auto& level : order)
            for (const std::string& folder : level)
                if (folder.substr(0, folder.find('/')) == first && target.find('/') != std::string::npos)
                    return true;
        return false;
    };
    const Place own = placeOf(file, order);
    static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]*)[">])");
    std::vector<std::string> faults;
    int number = 0;
    for (std::string line; std::getline(source, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, include))
            continue;
        const bool quoted = match[1] == "\"";
        const std::string target = match[2];
        if (!quoted && !programsFolder(target))
            continue;
        const Place to = placeOf(target, order);
        const std::string where = file + ":" + std::to_string(number) + ": #include " +
                                  (quoted ? "\"" + target + "\"" : "<" + target + ">");
        if (to.level < 0)
            faults.push_back(where + " names no folder of the program");
        else if (to.level > own.level)
            faults.push_back(where + " reaches up from " + own.folder + "/ to " + to.folder + "/");
        else if (to.level == own.level && to.folder != own.folder)
            faults.push_back(where + " reaches across from " + own.folder + "/ to " + to.folder + "/");
    }
    return faults;
}

TEST(FolderLayering, NoSourceFileIncludesAFolderAboveItsOwn)
{
    const Levels order = layoutOrder();
    std::vector<std::string> faults;
    for (const auto& level : order) {
        for (const std::string& folder : level) {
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
    }
    std::string list;
    for (const std::string& fault : faults)
        list += fault + "\n";
    EXPECT_TRUE(faults.empty()) << list;
}

struct Case {
    const char* file;
    const char* line;
    const char* fault; // "" where the include is allowed
};

template <size_t N>
void expectFaults(const Levels& order, const Case (&cases)[N])
{
    for (const Case& c : cases) {
        std::istringstream source(c.line);
        const std::vector<std::string> faults = includesReachingUp(c.file, source, order);
        const std::vector<std::string> expected = *c.fault ? std::vector<std::string>{c.fault} : std::vector<std::string>{};
        EXPECT_EQ(faults, expected) << c.file << " " << c.line;
    }
}

TEST(FolderLayering, TheCheckNamesEachIncludeThatReachesUp)
{
    const Levels order = {{"app"}, {"basins"}, {"drawing"}, {"sheets"}};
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
    expectFaults(order, cases);
}

TEST(FolderLayering, SubFoldersAndAngleBracketsStandInTheirOrder)
{
    const Levels order = {{"app"},           {"drawing/frame"}, {"drawing/chute", "drawing/drops"}, {"drawing/structures"},
                          {"tests/support"}, {"benchmarks"}};
    const Case cases[] = {
        {"drawing/structures/a.cpp", "#include \"drawing/drops/b.h\"", ""},  // a sub-folder below
        {"drawing/chute/a.cpp", "#include \"drawing/frame/b.h\"", ""},
        {"app/a.cpp", "#include <app/b.h>", ""},
        {"app/a.cpp", "#include <gtest/gtest.h>", ""},                  // a library's folder
        {"benchmarks/a.cpp", "#include \"tests/support/b.h\"", ""},  // the helpers they share
        {"drawing/frame/a.cpp", "#include \"drawing/chute/b.h\"",
         "drawing/frame/a.cpp:1: #include \"drawing/chute/b.h\" reaches up from drawing/frame/ to drawing/chute/"},
        {"drawing/chute/a.cpp", "#include \"drawing/drops/b.h\"",
         "drawing/chute/a.cpp:1: #include \"drawing/drops/b.h\" reaches across from drawing/chute/ to drawing/drops/"},
        {"drawing/frame/a.cpp", "#include <drawing/structures/b.h>",
         "drawing/frame/a.cpp:1: #include <drawing/structures/b.h> reaches up from drawing/frame/ to "
         "drawing/structures/"},
        {"tests/support/a.h", "#  include <benchmarks/b.h>",
         "tests/support/a.h:1: #include <benchmarks/b.h> reaches up from tests/support/ to benchmarks/"},
        {"app/a.cpp", "#include <drawing/b.h>", "app/a.cpp:1: #include <drawing/b.h> names no folder of the program"},
    };
    expectFaults(order, cases);
}

// --- Units that include each other ---------------------------------------------------------

// Each unit (a path from the source root without its extension: a header and its source)
// with the units whose headers its files include.
using Units = std::map<std::string, std::set<std::string>>;

// Each ring of units that include one another, as "a -> b -> a", found by a walk that
// meets a unit it is still inside. Includes of no unit in `units` lead nowhere.
std::vector<std::string> includeRings(const Units& units)
{
    enum class Mark { Inside, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path, rings;
    std::function<void(const std::string&)> walk = [&](const std::string& unit) {
        marks[unit] = Mark::Inside;
        path.push_back(unit);
        for (const std::string& next : units.at(unit)) {
            if (!units.count(next))
                continue;
            const auto mark = marks.find(next);
            if (mark == marks.end()) {
                walk(next);
            } else if (mark->second == Mark::Inside) {
                std::string ring;
                for (auto from = std::find(path.begin(), path.end(), next); from != path.end(); ++from)
                    ring += *from + " -> ";
                rings.push_back(ring + next);
            }
        }
        path.pop_back();
        marks[unit] = Mark::Done;
    };
    for (const auto& unit : units)
        if (!marks.count(unit.first))
            walk(unit.first);
    return rings;
}

TEST(FolderLayering, NoUnitsIncludeEachOther)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]*)\.h")");
    Units units;
    for (const auto& level : layoutOrder()) {
        for (const std::string& folder : level) {
            for (const auto& entry : fs::recursive_directory_iterator(fs::path(TORLENA_SOURCE_DIR) / folder)) {
                const std::string extension = entry.path().extension().string();
                if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                    continue;
                fs::path name = fs::relative(entry.path(), TORLENA_SOURCE_DIR);
                const std::string unit = name.replace_extension().generic_string();
                std::set<std::string>& included = units[unit];
                std::ifstream source(entry.path());
                for (std::string line; std::getline(source, line);) {
                    std::smatch match;
                    if (std::regex_search(line, match, include) && match[1] != unit)
                        included.insert(match[1]);
                }
            }
        }
    }
    ASSERT_GT(units.size(), 100u);
    std::string list;
    for (const std::string& ring : includeRings(units))
        list += ring + "\n";
    EXPECT_TRUE(list.empty()) << list;
}

TEST(FolderLayering, TheRingCheckNamesEachRing)
{
    const struct {
        Units units;
        std::vector<std::string> rings;
    } cases[] = {
        {{{"a", {"b"}}, {"b", {"a"}}}, {"a -> b -> a"}},
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}, {"a -> b -> c -> a"}},
        {{{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}, {"d", {}}}, {}}, // two ways to one unit
        {{{"a", {"b", "app/masks"}}, {"b", {}}}, {}},                     // a header of no unit here
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}, {"b -> c -> b"}},    // a ring below a unit outside it
    };
    for (const auto& c : cases)
        EXPECT_EQ(includeRings(c.units), c.rings);
}

} // namespace
