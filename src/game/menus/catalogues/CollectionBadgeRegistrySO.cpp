/*
 * Builds the three shipped badges and finds them by id with a linear search, which the sprite
 * lookup shares.
 */
#include "game/menus/catalogues/CollectionBadgeRegistrySO.h"

#include "game/Game.h"

namespace vintral {

CollectionBadgeRegistrySO CollectionBadgeRegistrySO::Shipped() {
    const auto badge = [](const std::string& id, std::string name) {
        // The id doubles as the picture's name: "gold" gives "badges/gold", for both sprite and
        // header.
        const Sprite rosette = Sprite::Named("badges/" + id);
        return BadgeEntry{id, std::move(name), rosette, Sprite::Named("badges/locked"), rosette};
    };
    return {{badge("bronze", "Bronze Rosette"), badge("silver", "Silver Rosette"), badge("gold", "Gold Rosette")}};
}

// The pointer leads into entries, so adding or removing badges can invalidate it.
const BadgeEntry* CollectionBadgeRegistrySO::Find(std::string_view badgeId) const {
    const auto entry = std::ranges::find(entries, badgeId, &BadgeEntry::badgeId);
    return entry == entries.end() ? nullptr : &*entry;
}

Sprite CollectionBadgeRegistrySO::GetBadgeSprite(std::string_view badgeId) const {
    const BadgeEntry* entry = Find(badgeId);
    return entry ? entry->sprite : Sprite();
}

}  // namespace vintral
