#pragma once
// A cache that what it keeps cannot grow without bound, such as the drawings' measured
// and realised texts (every zoom step brings new font sizes and ruler texts). A full
// cache gives up the value used longest ago, one at a time, so that what is in hand
// and still used stays: emptying it whole made the next redraw realise and shape
// everything again.
#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace torlena {

// Index is the map that finds a key's entry: std::unordered_map, or std::map for keys
// without a hash.
template <typename Key, typename Value, template <typename...> class Index = std::unordered_map>
class BoundedCache {
public:
    explicit BoundedCache(std::size_t limit) : limit_(limit < 1 ? 1 : limit) {}

    // The value of `key`, made by `make()` when missing. A full cache first gives up
    // its least recently used value; a `make` that throws changes nothing. The value
    // stays where it is until it is given up, so a reference to it outlives later hits.
    template <typename Make>
    Value& get(const Key& key, Make make)
    {
        const auto found = index_.find(key);
        if (found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return found->second->second;
        }
        Value made = make();
        if (entries_.size() >= limit_) {
            // The entry used longest ago takes the new key and value in place: a full cache
            // that keeps missing, as a search's does, allocates nothing more.
            auto node = index_.extract(entries_.back().first);
            entries_.splice(entries_.begin(), entries_, std::prev(entries_.end()));
            entries_.front().first = key;
            entries_.front().second = std::move(made);
            node.key() = key;
            index_.insert(std::move(node));
            return entries_.front().second;
        }
        entries_.emplace_front(key, std::move(made));
        index_.emplace(key, entries_.begin());
        return entries_.front().second;
    }

    std::size_t size() const { return entries_.size(); }
    bool contains(const Key& key) const { return index_.find(key) != index_.end(); }

private:
    // Most recently used first.
    using Entries = std::list<std::pair<Key, Value>>;
    std::size_t limit_;
    Entries entries_;
    Index<Key, typename Entries::iterator> index_;
};

} // namespace torlena
