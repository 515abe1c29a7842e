#pragma once

#include <map>

#include "game/foundation/Singleton.h"
#include "game/menus/catalogues/CollectionBadgeRegistrySO.h"

namespace vintral {

struct BadgeData {
    BadgeEntry Asset;
    bool IsUnlocked = false;
};

/// Looks badges up, and keeps the list of those that the card collection has on offer.
class BadgeManager final : public Singleton<BadgeManager> {
public:
    Sprite GetBadgeSprite(std::string_view id) const { return badgeRegistry.GetBadgeSprite(id); }
    const BadgeEntry* GetBadgeEntry(std::string_view id) const { return badgeRegistry.Find(id); }

    void RegisterEntry(const std::string& id, bool isUnlocked);
    void UpdateEntry(const std::string& id, bool isUnlocked);
    void UnregisterAll() { registerDictionary.clear(); }
    /// The unlocked ones first, and each group by id.
    std::vector<BadgeData> GetRegisteredEntries() const;

private:
    CollectionBadgeRegistrySO badgeRegistry = CollectionBadgeRegistrySO::Shipped();
    std::map<std::string, BadgeData> registerDictionary;
};

}  // namespace vintral
