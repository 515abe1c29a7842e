/*
 * Maps a reward's icon id to an art name, with the coin icon as the answer for an unknown id.
 * Initialize copies the entry list into a lookup map and makes that catalog the current instance;
 * GetIcon reads the map, or scans the list while the map is empty.
 */
#include "game/pass/config/RewardIconCatalog.h"

#include "engine/core/Log.h"

namespace vintral {

void RewardIconCatalog::Initialize() {
    _icons.clear();
    // A repeated id keeps its last entry here, whereas the scan in GetIcon returns the first, so
    // ids should be unique. Later changes to the entries need another Initialize.
    for (const Entry& entry : entries) _icons[entry.id] = entry.icon;
    s_instance = this;
}

std::string RewardIconCatalog::GetIcon(const std::string& iconId) const {
    if (const auto found = _icons.find(iconId); found != _icons.end()) return found->second;
    // Before Initialize, the entries answer as they stand.
    if (_icons.empty()) {
        const auto entry = std::ranges::find(entries, iconId, &Entry::id);
        if (entry != entries.end()) return entry->icon;
    }
    engine::Log::Warning("[RewardIconCatalog] Missing icon for '" + iconId + "'");
    return coinFallbackIcon;
}

const RewardIconCatalog& RewardIconCatalog::Shipped() {
    // Built once, on the first call. It is not initialized, so its lookups scan the list and the
    // current instance stays untouched.
    static const RewardIconCatalog shipped = [] {
        RewardIconCatalog catalog;
        catalog.entries = {{"coin", "coin"},
                           {"bobbins_up", "bobbins_up"},
                           {"scissors", "scissors"},
                           {"shuffle", "shuffle"},
                           {"chest", "chest1"},
                           {"endless_heart", "heart_infinite"},
                           {"premium", "key"},
                           {"double_reward", "double_reward"},
                           {"free_scissors", "scissors"},
                           {"free_bobbins_up", "bobbins_up"},
                           {"free_shuffle", "shuffle"},
                           {"pack1", "pack1"},
                           {"pack2", "pack2"},
                           {"pack3", "pack3"},
                           {"pack4", "pack4"},
                           {"pack5", "pack5"},
                           {"pack6", "pack6"}};
        catalog.coinFallbackIcon = "coin";
        return catalog;
    }();
    return shipped;
}

}  // namespace vintral
