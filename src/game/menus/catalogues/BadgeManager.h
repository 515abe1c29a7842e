#pragma once

#include <map>

#include "game/collection/themes/CollectionBadgeRegistrySO.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// The catalogue of badges, and which of them the player has earned or can earn this season.
class BadgeManager final : public Singleton<BadgeManager> {
public:
    using BadgeRegistry = CollectionSystem::CollectionBadgeRegistrySO;

    explicit BadgeManager(const BadgeRegistry& registry) : badgeRegistry(registry) {}

    Sprite GetBadgeSprite(std::string_view id) const { return badgeRegistry.GetBadgeSprite(id); }
    const BadgeRegistry::BadgeEntry* GetBadgeEntry(std::string_view id) const { return badgeRegistry.Find(id); }

    void RegisterEntry(const std::string& id, bool isUnlocked);
    void UpdateEntry(const std::string& id, bool isUnlocked);
    void UnregisterAll() { registerDictionary.clear(); }
    /// The earned ones first, each group by id.
    std::vector<CollectionSystem::BadgeData> GetRegisteredEntries() const;

private:
    const BadgeRegistry& badgeRegistry;
    std::map<std::string, CollectionSystem::BadgeData> registerDictionary;
};

}  // namespace vintral
