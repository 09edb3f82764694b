#pragma once
// Goldens: files under tests/ that pin a whole output (a drawing's recorded primitives,
// an export), each starting with a header that says how it is made again and how a
// difference is reviewed. A run with TORLENA_UPDATE_GOLDENS=1 in the environment
// rewrites them from the program's output instead of comparing; `git diff` then shows
// what changed, line by line, to be read before committing.
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace torlena::testing {

// How a golden writes its header: lines starting with "# " in a text, comment groups
// (999) in a DXF file, which a DXF reader skips.
enum class GoldenHeader { HashLines, DxfComments };

inline bool updatingGoldens()
{
    const char* update = std::getenv("TORLENA_UPDATE_GOLDENS");
    return update && std::string(update) == "1";
}

namespace golden_detail {

inline const char* lineEnd(GoldenHeader kind) { return kind == GoldenHeader::DxfComments ? "\r\n" : "\n"; }

inline std::string headerText(const std::vector<std::string>& lines, GoldenHeader kind)
{
    std::string text;
    for (const std::string& line : lines)
        text += (kind == GoldenHeader::DxfComments ? "999" + std::string(lineEnd(kind)) + line : "# " + line) +
                lineEnd(kind);
    return text;
}

// The text's lines, without their ends.
inline std::vector<std::string> linesOf(const std::string& text, GoldenHeader kind)
{
    const std::string end = lineEnd(kind);
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        size_t next = text.find(end, at);
        if (next == std::string::npos)
            next = text.size();
        lines.push_back(text.substr(at, next - at));
        at = next + end.size();
    }
    return lines;
}

// The number of lines of the header at the top of a golden's lines.
inline size_t headerLines(const std::vector<std::string>& lines, GoldenHeader kind)
{
    size_t n = 0;
    if (kind == GoldenHeader::HashLines)
        while (n < lines.size() && lines[n].rfind("#", 0) == 0)
            ++n;
    else
        while (n + 1 < lines.size() && lines[n] == "999")
            n += 2;
    return n;
}

} // namespace golden_detail

// Compares `actual` with the golden file below its header, or rewrites the file (header
// and `actual`) when updating. A difference names the first line that differs.
inline void expectGolden(const std::filesystem::path& golden, const std::vector<std::string>& header,
                         const std::string& actual, GoldenHeader kind)
{
    using namespace golden_detail;
    if (updatingGoldens()) {
        writeBytes(golden, headerText(header, kind) + actual);
        return;
    }
    const std::string recipe = "If the change is meant, make the golden again with TORLENA_UPDATE_GOLDENS=1 "
                               "and review it with git diff.";
    const std::string file = readBytes(golden);
    if (file.empty()) {
        ADD_FAILURE() << golden.string() << " is missing. " << recipe;
        return;
    }
    const std::vector<std::string> expected = linesOf(file, kind);
    const size_t skip = headerLines(expected, kind);
    const std::vector<std::string> got = linesOf(actual, kind);
    for (size_t i = 0; skip + i < expected.size() || i < got.size(); ++i) {
        const bool hasExpected = skip + i < expected.size();
        const bool hasGot = i < got.size();
        if (hasExpected && hasGot && expected[skip + i] == got[i])
            continue;
        ADD_FAILURE() << golden.string() << " differs first at its line " << skip + i + 1 << ": expected "
                      << (hasExpected ? "'" + expected[skip + i] + "'" : "the end") << ", got "
                      << (hasGot ? "'" + got[i] + "'" : "the end") << ". " << recipe;
        return;
    }
    EXPECT_EQ(file.substr(file.size() - std::min(file.size(), actual.size())), actual)
        << golden.string() << " differs in its line ends. " << recipe;
}

} // namespace torlena::testing
