/*
 * Wraps an ordered map so that it can be stored as two lists. The map is what lookups and changes
 * work on, while the lists matter only around storage: BeforeStoring fills them from the map, and
 * AfterLoading rebuilds the map from them. Changes made to the map in between don't reach the
 * lists until the next BeforeStoring.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>
#include <vector>

namespace skarvel {

/// A map that is stored as two parallel lists.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    // Keys and Values both walk the map in key order, so equal indices belong to the same entry.
    std::vector<TKey> Keys() const { return Column(&Map::value_type::first); }
    std::vector<TValue> Values() const { return Column(&Map::value_type::second); }
    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    /// Throws for a missing key.
    const TValue& operator[](const TKey& key) const { return dictionary.at(key); }
    bool ContainsKey(const TKey& key) const { return dictionary.contains(key); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }
    void CopyTo(std::span<Pair> array, int index) const {
        // With 3 entries and room for 5, index 2 just fits, while index 3 would need 6 places and
        // throws before anything is copied.
        if (index < 0 || index + Count() > std::ssize(array)) throw std::out_of_range("the array is too short");
        std::ranges::copy(dictionary, array.begin() + index);
    }

    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const {
        const auto entry = dictionary.find(key);
        return entry == dictionary.end() ? nullptr : &entry->second;
    }

    // Overwrites the value of a key that is present, where Add throws.
    void Set(const TKey& key, TValue value) { dictionary.insert_or_assign(key, std::move(value)); }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    void Add(const TKey& key, TValue value) {
        if (!dictionary.emplace(key, std::move(value)).second) throw std::invalid_argument("the key is already there");
    }

    bool Remove(const TKey& key) { return dictionary.erase(key) > 0; }
    // Removes the entry only if its value matches too.
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { dictionary.clear(); }

    void BeforeStoring() {
        keys = Keys();
        values = Values();
    }

    void AfterLoading() {
        // The map is emptied before the lists are compared, so it stays empty if their lengths
        // differ. A repeated key throws from Add, and the entries before it stay.
        Clear();
        if (keys.size() != values.size())
            throw std::length_error(
                fmt::format("there are {} keys and {} values after deserialization. "
                            "Make sure that both key and value types are serializable.",
                            keys.size(), values.size()));
        for (std::size_t index = 0; index < keys.size(); ++index) Add(keys[index], values[index]);
    }

    // The stored form.
    std::vector<TKey> keys;
    std::vector<TValue> values;

private:
    using Map = std::map<TKey, TValue>;

    template <class Part>
    auto Column(Part Map::value_type::*part) const {
        // The map's keys are const, and a vector can't hold const elements.
        std::vector<std::remove_const_t<Part>> column;
        for (const auto& pair : dictionary) column.push_back(pair.*part);
        return column;
    }

    Map dictionary;
};

}  // namespace skarvel
