/*
 * Keeps the badges on show in a map from id to badge data. Registering looks the id up in the
 * badge registry first, so an unknown id never enters the map, and updates touch only ids already
 * there.
 */
#include "game/menus/catalogues/BadgeManager.h"

namespace vintral {

using CollectionSystem::BadgeData;

void BadgeManager::RegisterEntry(const std::string& id, bool isUnlocked) {
    const BadgeRegistry::BadgeEntry* entry = GetBadgeEntry(id);
    if (!entry) {
        // emplace leaves an existing entry as it was, so a second registration only logs;
        // UpdateEntry changes the unlocked state.
        Log::Warning("[BadgeManager]: Register couldn't find entry with id: {}", id);
    } else if (!registerDictionary.emplace(id, BadgeData{entry, isUnlocked}).second) {
        Log::Warning("[BadgeManager]: Register already has a entry with id: {}", id);
    }
}

void BadgeManager::UpdateEntry(const std::string& id, bool isUnlocked) {
    const auto registered = registerDictionary.find(id);
    if (registered == registerDictionary.end()) {
        return Log::Warning("[BadgeManager]: Update couldn't find entry with id: {}", id);
    }
    registered->second.IsUnlocked = isUnlocked;
}

std::vector<BadgeData> BadgeManager::GetRegisteredEntries() const {
    std::vector<BadgeData> entries;
    entries.reserve(registerDictionary.size());
    for (const auto& [id, badge] : registerDictionary) entries.push_back(badge);
    // False orders before true, hence the negated key.
    SortBy(entries, [](const BadgeData& badge) { return !badge.IsUnlocked; });
    return entries;
}

}  // namespace vintral
