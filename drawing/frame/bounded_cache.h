#pragma once
// A cache of measured or realised text values that zooming cannot grow without bound:
// every zoom step brings new font sizes and ruler texts, so a full cache starts afresh.
#include <cstddef>

namespace torlena {

// The value of `key` in `map`, made by `make()` when missing; a map holding `limit`
// values is emptied before a new one goes in.
template <typename Map, typename Key, typename Make>
auto& boundedCached(Map& map, const Key& key, std::size_t limit, Make make)
{
    auto found = map.find(key);
    if (found != map.end())
        return found->second;
    if (map.size() >= limit)
        map.clear();
    return map.emplace(key, make()).first->second;
}

} // namespace torlena
