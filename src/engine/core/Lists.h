#pragma once

#include <algorithm>
#include <iterator>

/// Everyday list operations. Index with `at()` where the index comes from outside: it throws, which ends only the
/// running callback, while `[]` out of range aborts.
namespace engine {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, long long index) {
    return index >= 0 && index < Count(list);
}

/// The first place of `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    int index = 0;
    for (const auto& item : list) {
        if (item == value) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first occurrence, and says whether there was one.
template <class List, class Value>
bool Remove(List& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(std::next(list.begin(), index));
    return index >= 0;
}

/// Appends `value` unless it is there already, and says whether it did.
template <class List, class Value>
bool AddUnique(List& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Removes and returns the item at `index`.
template <class List>
auto TakeAt(List& list, int index) {
    auto item = std::move(list.at(index));
    list.erase(list.begin() + index);
    return item;
}

/// A copy to walk while callbacks may change the list.
template <class List>
List Snapshot(const List& list) {
    return list;
}

/// A stable sort by ascending key.
template <class List, class Key>
void SortBy(List& list, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

}  // namespace engine
