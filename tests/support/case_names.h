#pragma once
// Readable names for the cases of a parametrised test: the case's `name` with every
// run of other characters than letters and digits turned into one "_", so that test
// listings and ctest show "Suite/Test/Discharge_empty" instead of "/0".
#include <gtest/gtest.h>

#include <string>

namespace torlena::testing {

inline std::string readableName(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out.empty() ? "case" : out;
}

// Name generator for INSTANTIATE_TEST_SUITE_P over cases with a `name` member.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return readableName(info.param.name);
    }
};

} // namespace torlena::testing
