// A cache bounded in size, giving up the value used longest ago: the drawings keep their
// texts and fonts in it.
#include "app/bounded_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

using namespace torlena;

namespace {

struct AccessCase {
    const char* name;
    std::size_t limit;
    const char* accessed;  // one key a character, in order
    const char* made;      // the keys whose values had to be made, in order
};

class BoundedCacheAccess : public ::testing::TestWithParam<AccessCase> {};

// Each access of `c` to a cache of its limit, the keys found by `Index`: the values made.
template <template <typename...> class Index>
std::string madeOnAccess(const AccessCase& c)
{
    BoundedCache<char, int, Index> cache(c.limit);
    std::string made;
    for (const char* key = c.accessed; *key; ++key) {
        const int value = cache.get(*key, [&] {
            made += *key;
            return int(*key);
        });
        EXPECT_EQ(value, int(*key)) << "key " << *key;
        EXPECT_TRUE(cache.contains(*key)) << "key " << *key;
        EXPECT_LE(cache.size(), c.limit < 1 ? 1 : c.limit);
    }
    return made;
}

TEST_P(BoundedCacheAccess, MakesOnlyWhatWasNeverKeptOrWasGivenUp)
{
    const AccessCase& c = GetParam();
    EXPECT_EQ(madeOnAccess<std::unordered_map>(c), c.made);
    EXPECT_EQ(madeOnAccess<std::map>(c), c.made);
}

INSTANTIATE_TEST_SUITE_P(
    Accesses, BoundedCacheAccess,
    ::testing::Values(
        // A cache emptied whole when full would make b and c again.
        AccessCase{"FullGivesUpOneValueNotAll", 3, "abcdbc", "abcd"},
        // a was used after b: c gives up b, and b then gives up a.
        AccessCase{"HitRenewsTheValue", 2, "abacba", "abcba"},
        AccessCase{"OldestGoesFirst", 2, "abcab", "abcab"},
        AccessCase{"HoldsOneAtLimitOne", 1, "aabba", "aba"},
        AccessCase{"ZeroLimitHoldsOne", 0, "aab", "ab"},
        AccessCase{"BelowLimitMakesEachOnce", 4, "abcdabcd", "abcd"},
        // Full and missing again and again, as a search that moves on: each key given up
        // is found no more, each kept one still is.
        AccessCase{"KeepsMissingWhenFull", 2, "abcdeedcbaab", "abcdecba"}),
    [](const ::testing::TestParamInfo<AccessCase>& info) { return std::string(info.param.name); });

TEST(BoundedCache, AFailedMakeGivesUpNothing)
{
    BoundedCache<std::string, int> cache(2);
    cache.get("a", [] { return 1; });
    cache.get("b", [] { return 2; });
    EXPECT_THROW(cache.get("c", []() -> int { throw std::runtime_error("no font"); }), std::runtime_error);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.contains("a"));
    EXPECT_TRUE(cache.contains("b"));
    EXPECT_FALSE(cache.contains("c"));
}

TEST(BoundedCache, AKeptValueStaysInPlaceWhileOthersComeAndGo)
{
    // A redraw holds a font's entry while it shapes texts into others.
    BoundedCache<std::string, std::string> cache(3);
    const std::string& kept = cache.get("kept", [] { return std::string("value"); });
    cache.get("b", [] { return std::string("b"); });
    cache.get("kept", [] { return std::string("made again"); });
    cache.get("c", [] { return std::string("c"); });
    EXPECT_EQ(&cache.get("kept", [] { return std::string("made again"); }), &kept);
    EXPECT_EQ(kept, "value");
}

} // namespace
