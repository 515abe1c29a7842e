#include "game/menus/catalogues/BadgeManager.h"

namespace vintral {

void BadgeManager::RegisterEntry(const std::string& id, bool isUnlocked) {
    const BadgeEntry* entry = GetBadgeEntry(id);
    if (!entry) return Log::Warning("[BadgeManager]: Register couldn't find entry with id: {}", id);
    if (!registerDictionary.emplace(id, BadgeData{*entry, isUnlocked}).second) {
        Log::Warning("[BadgeManager]: Register already has a entry with id: {}", id);
    }
}

void BadgeManager::UpdateEntry(const std::string& id, bool isUnlocked) {
    if (!registerDictionary.contains(id)) {
        return Log::Warning("[BadgeManager]: Update couldn't find entry with id: {}", id);
    }
    registerDictionary.at(id).IsUnlocked = isUnlocked;
}

std::vector<BadgeData> BadgeManager::GetRegisteredEntries() const {
    std::vector<BadgeData> badges;
    for (const auto& [id, badge] : registerDictionary) badges.push_back(badge);
    std::ranges::stable_partition(badges, &BadgeData::IsUnlocked);
    return badges;
}

}  // namespace vintral
