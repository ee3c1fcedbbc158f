/*
 * Stores key-value pairs in one vector in the order they were added and finds a key by comparing
 * from the front. Lookups go through IndexOf, whose result for a missing key is the entry count,
 * so that find gives end(). This suits few keys, since each lookup may visit every entry.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its keys in insertion order, as stored documents do.
/// Inserting or erasing invalidates references to its values.
template <class Key, class Value, class Allocator = std::allocator<std::pair<Key, Value>>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const Key& key) { return begin() + IndexOf(key); }
    auto find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return find(key) != end(); }

    // A missing key gives the index size(), which the vector's own bounds check turns into
    // std::out_of_range.
    Value& at(const Key& key) { return entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return entries.at(IndexOf(key)).second; }
    Value value_or(const Key& key, Value fallback) const {
        const auto found = find(key);
        return found == end() ? fallback : found->second;
    }

    // A missing key is appended with a value-initialized value, so even a read through this
    // operator can grow the map.
    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found == end() ? entries.emplace_back(key, Value{}).second : found->second;
    }

    /// Adds a key that the map does not hold yet, without looking for it.
    template <class K, class V> Value& AppendNew(K&& key, V&& value) {
        // The caller vouches that the key is new: a second entry with the same key would stay
        // hidden behind the first.
        return entries.emplace_back(std::forward<K>(key), std::forward<V>(value)).second;
    }
    void reserve(size_t count) { entries.reserve(count); }

    size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        entries.erase(found);
        return 1;
    }

    // Order counts: the same pairs added in a different order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    size_t IndexOf(const Key& key) const {
        size_t index = 0;
        while (index < entries.size() && !(entries[index].first == key)) {
            ++index;
        }
        return index;
    }

    std::vector<value_type, Allocator> entries;
};

} // namespace engine
