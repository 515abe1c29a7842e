#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace playtest {

/// A bad value for one key.
struct Garbage {
    /// The key, the member if it is only one, and the kind of damage.
    std::string name;
    std::string key;
    engine::Store::Value value;
    /// The game cannot take it for a value, so it must do as well as with none.
    bool isUnparsable = false;
    /// An integer that no int holds, which the store never writes and must read all the same; it stands for `value`.
    std::optional<int64_t> wide;
};

/// `good` is the key's present value or its default. If that is JSON, each of its members is spoiled in turn too.
std::vector<Garbage> RemoteGarbage(const std::string& key, const std::string& good);
std::vector<Garbage> SavedGarbage(const std::string& key, const engine::Store::Value& good);

}  // namespace playtest
