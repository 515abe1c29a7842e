#pragma once

#include <string>

#include "engine/json/Record.h"

namespace vintral {

/// What the name popup remembers, under "NameInputPlayerDataJson": whether the player has named themselves there, and
/// how often the popup has opened by itself.
struct NameInputPlayerData {
    bool hasChangedName = false;
    int forceShownCount = 0;

    JSON_MEMBERS(hasChangedName, forceShownCount)

    static NameInputPlayerData Default() { return {}; }
    static std::string JsonDefault();
    /// The saved record; a damaged one gives the default record, and `failure` with the reason is logged.
    static NameInputPlayerData Load(std::string_view failure);
    void Save() const;
};

}  // namespace vintral
