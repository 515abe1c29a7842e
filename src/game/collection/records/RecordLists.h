#pragma once

#include <iterator>

namespace vintral::CollectionSystem {

/// The first entry whose `member` equals `key`, or null.
template <class List, class Member, class Key>
auto FindBy(List& list, Member member, const Key& key) -> decltype(std::data(list)) {
    for (auto& entry : list) {
        if (entry.*member == key) return &entry;
    }
    return nullptr;
}

/// The same, but a missing entry is appended.
template <class List, class Member, class Key>
auto& FindOrAddBy(List& list, Member member, const Key& key) {
    if (auto* entry = FindBy(list, member, key)) return *entry;
    auto& added = list.emplace_back();
    added.*member = key;
    return added;
}

/// Removes the entries that `keep(entry, index)` turns down. It walks from the end, so that of two duplicates it is
/// the later one that is met first, and stays.
template <class List, class Keep>
void KeepFromLast(List& list, Keep keep) {
    for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
        if (!keep(list[index], index)) list.erase(list.begin() + index);
    }
}

}  // namespace vintral::CollectionSystem
