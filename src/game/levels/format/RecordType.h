#pragma once

#include "engine/json/Record.h"

namespace vintral {

/// Writes the "$type" that opens every object of a level file. Reading ignores it.
inline void NameRecordType(engine::JsonMembers& members, std::string_view className) {
    if (members.IsReading()) return;
    std::string type = "vintral." + std::string(className) + ", Game";
    members("$type", type);
}

}  // namespace vintral
