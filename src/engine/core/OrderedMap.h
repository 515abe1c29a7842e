#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that is walked in the order in which its keys were added. Look-ups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    /// Adds the key when it is new. As in a vector, adding moves the other values.
    Value& operator[](const Key& key) {
        Value* present = Find(key);
        return present ? *present : _entries.emplace_back(key, Value()).second;
    }

    /// The value, or null.
    const Value* Find(const Key& key) const {
        for (const value_type& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value GetOr(const Key& key, Value fallback = Value()) const {
        const Value* present = Find(key);
        return present ? *present : fallback;
    }

    const Value& at(const Key& key) const {
        if (const Value* present = Find(key)) return *present;
        throw std::out_of_range("OrderedMap::at");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace engine
